#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputAction.h"
#include "platform/input/InputEvent.h"

namespace ll {

class InputActionAsset;

/// Actions that belong together.
class InputActionMap : public Tracked {
public:
    InputActionMap(InputActionAsset& ownerAsset, std::string mapName);

    const std::string& Name() const { return name; }
    InputActionAsset& Asset() const { return asset; }
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions; }
    /// By name or by id; null when there is none.
    InputAction* FindAction(std::string_view nameOrId) const;

    /// While any of its actions is.
    bool IsEnabled() const;
    void Enable();
    void Disable();

private:
    friend class InputActionAsset;

    InputActionAsset& asset;
    std::string name;
    std::vector<std::unique_ptr<InputAction>> actions;
};

struct ControlScheme {
    struct Device {
        std::string devicePath;
        bool isOptional = false;
        bool isOR = false;
    };

    std::string name;
    std::string bindingGroup;
    std::vector<Device> devices;
};

/// Action maps and control schemes, read from JSON. Enabled actions follow the devices at the start of every frame.
class InputActionAsset : public Tracked {
public:
    /// Throws std::runtime_error when the text is no action asset.
    explicit InputActionAsset(std::string_view json);

    const std::string& Name() const { return name; }
    /// Every action, map by map.
    const std::vector<InputAction*>& Actions() const { return actions; }
    const std::vector<ControlScheme>& ControlSchemes() const { return controlSchemes; }

    /// Null when there is none. An action goes by its name, by "Map/Name" or by its id.
    InputActionMap* FindActionMap(std::string_view mapName) const;
    InputAction* FindAction(std::string_view nameOrId) const;
    /// -1 when there is none.
    int FindControlSchemeIndex(std::string_view schemeName) const;

    /// While any of its actions is.
    bool IsEnabled() const;
    void Enable();
    void Disable();

    /// Only bindings of this group count; empty for all.
    const std::string& BindingMask() const { return bindingMask; }
    void SetBindingMask(std::string group);
    /// Only these devices count; none given for all.
    const std::optional<std::vector<DeviceId>>& Devices() const { return devices; }
    void SetDevices(std::optional<std::vector<DeviceId>> allowed);

    /// {"bindings": [{"action", "id", "path", "interactions", "processors"}]}, an entry for each overridden binding.
    std::string SaveBindingOverrides() const;
    /// Replaces all overrides. False, with nothing changed, when the text is unreadable.
    [[nodiscard]] bool LoadBindingOverrides(std::string_view json);

    /// Raised when an override, a mask or a device that came or went changes which controls the actions listen to.
    static inline Event<const InputActionAsset&> OnBoundControlsChanged;

private:
    friend class ActionSystem;

    void Resolve();
    void Update();

    std::string name;
    std::vector<std::unique_ptr<InputActionMap>> maps;
    std::vector<InputAction*> actions;
    std::vector<ControlScheme> controlSchemes;
    std::string bindingMask;
    std::optional<std::vector<DeviceId>> devices;
};

}  // namespace ll
