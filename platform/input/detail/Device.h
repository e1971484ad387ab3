#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"

namespace ll {

/// How far a control must be actuated to count as pressed.
inline constexpr float kPressPoint = 0.5f;

/// One thing on a device that a binding can name. A Button or an Axis holds a value; the others are views of those.
struct Control {
    enum class Kind { Button, Axis, PositiveHalf, NegativeHalf, EitherButton, Vector };

    Kind kind = Kind::Button;
    std::string path;
    std::string longName;
    std::string shortName;
    float rest = 0;
    /// For a view: the indices of the controls it reads.
    int first = -1;
    int second = -1;
};

struct DeviceLayout {
    std::string name;
    std::string base;  ///< the layout whose bindings apply to this one too
    std::string displayName;
    std::string usage;  ///< tells apart two devices of one layout
    std::vector<Control> controls;

    static const DeviceLayout& Of(DeviceKind kind);
    /// -1 when there is none.
    int IndexOf(std::string_view controlPath) const;
};

/// "<Layout>{Usage}/control" taken apart. The usage may be left out; any other text gives an empty path.
struct ControlPath {
    std::string_view layout;
    std::string_view usage;
    std::string_view control;

    static ControlPath Parse(std::string_view text);
    bool Matches(const DeviceLayout& candidate) const;
    /// The first layout that it matches, connected or not; null when there is none.
    const DeviceLayout* FindLayout() const;
};

class Device {
public:
    Device(DeviceId deviceId, DeviceKind deviceKind);

    const DeviceId id;
    const DeviceKind kind;
    const DeviceLayout& layout;

    /// A control of one dimension reads in x.
    Vec2 Read(int control) const;
    void Write(int control, float value);
    /// Whether this write would take back a press or a release that no frame has seen yet.
    bool WouldHideChange(int control, float value) const;
    void BeginFrame();

    /// What a binding names to get this control.
    std::string PathOf(int control) const;

private:
    struct State {
        float value = 0;
        bool flipped = false;
    };

    std::vector<State> states;
};

}  // namespace ll
