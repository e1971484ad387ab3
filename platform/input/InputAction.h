#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Vector.h"

namespace ll {

class InputActionMap;
class ResolvedBindings;

/// Ties an action to a control, or is the head or a part of a composite. A head is followed directly by its parts.
struct InputBinding {
    std::string name;
    std::string id;    ///< a GUID, by which saved overrides find the binding
    std::string path;  ///< "<Gamepad>/leftStick/left"; for a head the composite, such as "1DAxis(minValue=0)"
    std::string interactions;
    std::string processors;
    std::string groups;  ///< the binding groups of its control schemes, separated by ';'
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    std::optional<std::string> overridePath;
    std::optional<std::string> overrideInteractions;
    std::optional<std::string> overrideProcessors;

    const std::string& EffectivePath() const { return overridePath ? *overridePath : path; }
    const std::string& EffectiveProcessors() const { return overrideProcessors ? *overrideProcessors : processors; }
    bool HasOverride() const { return overridePath || overrideInteractions || overrideProcessors; }
    void ClearOverride() { overridePath = overrideInteractions = overrideProcessors = std::nullopt; }
};

struct DisplayStringOptions {
    bool longNames = false;   ///< "Right Trigger" in place of "RT"
    bool withDevice = false;  ///< "W [Keyboard]"
    bool ignoreOverrides = false;
};

/// A binding as the player reads it. A composite lists its parts, "A/D", and names no device or control.
struct BindingDisplay {
    std::string text;
    std::string deviceLayout;  ///< of the connected device when there is one: "DualSenseGamepadHID"
    std::string controlPath;   ///< on the device: "dpad/up"
};

/// Something the player can do, whichever device it is done with. The binding that is actuated most gives the value.
class InputAction : public Tracked {
public:
    enum class Type { Value, Button };

    struct Definition {
        std::string name;
        std::string id;
        Type type = Type::Button;
        std::string expectedControlType;  ///< "Axis", "Button", "Vector2" or empty
        std::string processors;
        std::string interactions;
        /// Whether a control that is already actuated when the action is enabled counts at once.
        bool initialStateCheck = false;
        std::vector<InputBinding> bindings;
    };

    InputAction(InputActionMap& ownerMap, Definition actionDefinition);
    ~InputAction() override;

    const std::string& Name() const { return definition.name; }
    const std::string& Id() const { return definition.id; }
    const std::string& ExpectedControlType() const { return definition.expectedControlType; }
    InputActionMap& Map() const { return map; }

    bool IsEnabled() const { return enabled; }
    void Enable();
    /// Cancels an action that is under way.
    void Disable();

    /// Zero while the action is disabled or none of its controls is actuated.
    float ReadFloat() const { return value.x; }
    Vec2 ReadVector() const { return value; }

    /// A button, or an action with the "Press" interaction, starts and performs once at a press and cancels at the
    /// release. Any other performs at each change of its value and cancels back at rest.
    Event<const InputAction&> started;
    Event<const InputAction&> performed;
    Event<const InputAction&> canceled;

    const std::vector<InputBinding>& Bindings() const { return definition.bindings; }
    /// -1 when no binding has this id.
    int FindBinding(std::string_view id) const;
    BindingDisplay DisplayOf(int bindingIndex, DisplayStringOptions options = {}) const;

    void ApplyBindingOverride(int bindingIndex, std::string path);
    void RemoveBindingOverride(int bindingIndex);

private:
    friend class InputActionAsset;

    void Resolve();
    void Update();
    void Cancel();

    InputActionMap& map;
    Definition definition;
    std::unique_ptr<ResolvedBindings> resolved;
    Vec2 value;
    bool enabled = false;
    bool underWay = false;
    bool awaitsRelease = false;
};

}  // namespace ll
