#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace ll {

/// Named axes and buttons fed by the on-screen controls (platform/ui/touch), which take keys and the mouse as well as
/// fingers. A control counts only while it is shown, so hiding the controls silences every device.
namespace VirtualInput {

/// The sum over the controls, times the rig's scale for this axis.
float Axis(std::string_view name);
bool IsHeld(std::string_view name);
bool WasPressed(std::string_view name);

}  // namespace VirtualInput

/// A source of virtual axes or buttons. An override of OnEnable or OnDisable must call this one's.
class VirtualControl : public Component {
public:
    struct ButtonState {
        bool held = false;
        bool pressed = false;  ///< in this frame
    };

    virtual float ReadAxis(std::string_view /*name*/) const { return 0; }
    virtual ButtonState ReadButton(std::string_view /*name*/) const { return {}; }

    void OnEnable() override;
    void OnDisable() override;
};

/// Holds the scales of the virtual axes that the controls on and below its object feed.
class TouchRig : public Component {
public:
    /// 1 until it is set.
    float AxisScale(std::string_view axis) const;
    void SetAxisScale(std::string axis, float scale);

private:
    std::map<std::string, float, std::less<>> scales;
};

}  // namespace ll
