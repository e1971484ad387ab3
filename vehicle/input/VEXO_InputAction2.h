/*
 * Gives code a C++ member for each map and action of an asset, in place of lookups by string. The
 * asset is built first from the JSON text, then each view finds its map in it, and the view's
 * reference members find their actions while they are initialised. A name that does not match
 * therefore shows up as an exception during construction, not at first use. A receiver implements
 * one of the action interfaces and is handed to the view of that map, where each action is paired
 * with its own handler. Enabling, the binding mask and the device filter are passed on to the
 * asset.
 */
#pragma once

#include <string_view>

#include "platform/input/InputActionAsset.h"

namespace ll {

/// The default driving controls with a name in code for every map and action. It builds an asset of its own, so
/// overrides made through it do not reach the input hub's.
class VEXO_InputAction2 {
public:
    using Context = const InputAction&;

    // A receiver is a component, or anything else that is Tracked.

    class IVehicleActions {
    public:
        // One method hears every phase of its action, and nothing in the signature says which
        // phase it is; the context is the action itself.
        virtual void OnThrottle(Context context) = 0;
        virtual void OnBrake(Context context) = 0;
        virtual void OnSteering(Context context) = 0;
        virtual void OnHandbrake(Context context) = 0;
        virtual void OnStartStopEngine(Context context) = 0;
        virtual void OnLowBeamLights(Context context) = 0;
        virtual void OnHighBeamLights(Context context) = 0;
        virtual void OnIndicatorRight(Context context) = 0;
        virtual void OnIndicatorLeft(Context context) = 0;
        virtual void OnIndicatorHazard(Context context) = 0;
        virtual void OnGearShiftUp(Context context) = 0;
        virtual void OnGearShiftDown(Context context) = 0;
        virtual void OnNOS(Context context) = 0;
        virtual void OnTrailerDetach(Context context) = 0;
        virtual void OnGear_N(Context context) = 0;
        virtual void OnGear_1(Context context) = 0;
        virtual void OnGear_2(Context context) = 0;
        virtual void OnGear_3(Context context) = 0;
        virtual void OnGear_4(Context context) = 0;
        virtual void OnGear_5(Context context) = 0;
        virtual void OnGear_6(Context context) = 0;
        virtual void OnGear_R(Context context) = 0;
        virtual void OnClutch(Context context) = 0;

    protected:
        // Protected and not virtual, so a receiver cannot be deleted through this interface;
        // whoever owns the concrete object destroys it.
        ~IVehicleActions() = default;
    };

    // Each method is pure virtual, so a receiver has to define them all, with an empty body for an
    // action it does not care about.
    class ICameraActions {
    public:
        virtual void OnOrbit(Context context) = 0;
        virtual void OnChangeCamera(Context context) = 0;
        virtual void OnLookBack(Context context) = 0;
        virtual void OnZoom(Context context) = 0;
        virtual void OnHold(Context context) = 0;

    protected:
        ~ICameraActions() = default;
    };

    class IOptionalActions {
    public:
        virtual void OnRecord(Context context) = 0;
        virtual void OnReplay(Context context) = 0;

    protected:
        ~IOptionalActions() = default;
    };

    /// One map, and the receivers that hear its actions start, perform and cancel.
    template <class Receiver>
    class MapView {
    public:
        // Dereferences without a check, relying on the constructor, which throws when the map is
        // missing.
        InputActionMap& Get() const { return *map; }
        operator InputActionMap&() const { return Get(); }
        bool IsEnabled() const { return map->IsEnabled(); }
        void Enable() const { map->Enable(); }
        void Disable() const { map->Disable(); }

        /// Nothing for null, or for a receiver that is listening already.
        void AddCallbacks(Receiver* instance);
        void RemoveCallbacks(Receiver* instance);
        /// Makes this the only receiver; null leaves none.
        void SetCallbacks(Receiver* instance);

    protected:
        using Callback = void (Receiver::*)(Context);

        /// Both throw std::runtime_error when the asset has nothing of that name.
        MapView(const InputActionAsset& asset, std::string_view mapName);
        // Called from the member initialisers of the derived views. Those run after this base is
        // complete, so the map has been found and the callback list exists by then.
        InputAction& Bind(std::string_view actionName, Callback callback);

    private:
        Ref<InputActionMap> map;
        std::vector<std::pair<InputAction*, Callback>> callbacks;
        std::vector<Ref<Receiver>> receivers;
    };

    // The base finds the map first, then the initialisers run in declaration order. The string has
    // to match the action's name in the asset, and the member pointer names the handler it is
    // paired with. A new action needs a method in the interface as well as a line here. The
    // reference members also mean that a view cannot be assigned to.
    struct VehicleActions : MapView<IVehicleActions> {
        explicit VehicleActions(const InputActionAsset& asset) : MapView(asset, "Vehicle") {}

        InputAction& Throttle = Bind("Throttle", &IVehicleActions::OnThrottle);
        InputAction& Brake = Bind("Brake", &IVehicleActions::OnBrake);
        InputAction& Steering = Bind("Steering", &IVehicleActions::OnSteering);
        InputAction& Handbrake = Bind("Handbrake", &IVehicleActions::OnHandbrake);
        // The lookup goes by the string, and the member name is free to differ: here the asset's
        // name has a slash and a space that an identifier cannot hold.
        InputAction& StartStopEngine = Bind("Start/Stop Engine", &IVehicleActions::OnStartStopEngine);
        InputAction& LowBeamLights = Bind("Low Beam Lights", &IVehicleActions::OnLowBeamLights);
        InputAction& HighBeamLights = Bind("High Beam Lights", &IVehicleActions::OnHighBeamLights);
        InputAction& IndicatorRight = Bind("Indicator Right", &IVehicleActions::OnIndicatorRight);
        InputAction& IndicatorLeft = Bind("Indicator Left", &IVehicleActions::OnIndicatorLeft);
        InputAction& IndicatorHazard = Bind("Indicator Hazard", &IVehicleActions::OnIndicatorHazard);
        InputAction& GearShiftUp = Bind("Gear Shift Up", &IVehicleActions::OnGearShiftUp);
        InputAction& GearShiftDown = Bind("Gear Shift Down", &IVehicleActions::OnGearShiftDown);
        InputAction& NOS = Bind("NOS", &IVehicleActions::OnNOS);
        InputAction& TrailerDetach = Bind("Trailer Detach", &IVehicleActions::OnTrailerDetach);
        // The gear names have an underscore in the asset too, unlike "Gear Shift Up" with its
        // spaces.
        InputAction& Gear_N = Bind("Gear_N", &IVehicleActions::OnGear_N);
        InputAction& Gear_1 = Bind("Gear_1", &IVehicleActions::OnGear_1);
        InputAction& Gear_2 = Bind("Gear_2", &IVehicleActions::OnGear_2);
        InputAction& Gear_3 = Bind("Gear_3", &IVehicleActions::OnGear_3);
        InputAction& Gear_4 = Bind("Gear_4", &IVehicleActions::OnGear_4);
        InputAction& Gear_5 = Bind("Gear_5", &IVehicleActions::OnGear_5);
        InputAction& Gear_6 = Bind("Gear_6", &IVehicleActions::OnGear_6);
        InputAction& Gear_R = Bind("Gear_R", &IVehicleActions::OnGear_R);
        InputAction& Clutch = Bind("Clutch", &IVehicleActions::OnClutch);
    };

    // Built the same way as the vehicle view, but its handlers come from ICameraActions; a
    // receiver that wants both maps is added to both views.
    struct CameraActions : MapView<ICameraActions> {
        explicit CameraActions(const InputActionAsset& asset) : MapView(asset, "Camera") {}

        InputAction& Orbit = Bind("Orbit", &ICameraActions::OnOrbit);
        InputAction& ChangeCamera = Bind("Change Camera", &ICameraActions::OnChangeCamera);
        InputAction& LookBack = Bind("Look Back", &ICameraActions::OnLookBack);
        InputAction& Zoom = Bind("Zoom", &ICameraActions::OnZoom);
        InputAction& Hold = Bind("Hold", &ICameraActions::OnHold);
    };

    struct OptionalActions : MapView<IOptionalActions> {
        explicit OptionalActions(const InputActionAsset& asset) : MapView(asset, "Optional") {}

        InputAction& Record = Bind("Record", &IOptionalActions::OnRecord);
        InputAction& Replay = Bind("Replay", &IOptionalActions::OnReplay);
    };

    /// The text of VEXO_InputActions.json. Saved overrides find bindings by their ids there, so those never change.
    static std::string_view DefaultJson();

    /// Ends with the wrapper.
    InputActionAsset asset{DefaultJson()};
    // The views must stay below the asset: members are built in declaration order, and each view
    // looks up its map and actions in the asset while it is being built. Destruction runs in
    // reverse, so the views go before the asset they refer to.
    VehicleActions Vehicle{asset};
    CameraActions Camera{asset};
    OptionalActions Optional{asset};

    // Works on the whole asset; one map alone is switched through its view, as with
    // Vehicle.Disable().
    void Enable() { asset.Enable(); }
    void Disable() { asset.Disable(); }

    const std::string& BindingMask() const { return asset.BindingMask(); }
    void SetBindingMask(std::string group) { asset.SetBindingMask(std::move(group)); }
    // The optional keeps "no list" apart from an empty list, so the two reach the asset as
    // different values.
    const std::optional<std::vector<DeviceId>>& Devices() const { return asset.Devices(); }
    void SetDevices(std::optional<std::vector<DeviceId>> allowed) { asset.SetDevices(std::move(allowed)); }

    // Every action, map by map.
    auto begin() const { return asset.Actions().begin(); }
    // The two ends come from separate calls of Actions(), so a loop over the wrapper needs both
    // calls to refer to the same sequence.
    auto end() const { return asset.Actions().end(); }
    // Compares the address of the owning asset, not names: an action called "Throttle" that
    // belongs to another asset is not contained here.
    bool Contains(const InputAction& action) const { return &action.Map().Asset() == &asset; }
    /// Null, or with `throwIfNotFound` a std::runtime_error, when there is none.
    InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;

    // Returned by value, so adding to or removing from the result does not change the asset.
    std::vector<InputBinding> Bindings() const;
    /// The action that has the binding of this id, and its index there; null and -1 when none has.
    std::pair<InputAction*, int> FindBinding(std::string_view bindingId) const;

    const std::vector<ControlScheme>& ControlSchemes() const { return asset.ControlSchemes(); }
    // The scheme is looked up by name at each call, not kept from construction as the actions are,
    // so the string has to match a scheme in the asset.
    const ControlScheme& KeyboardMouseScheme() const { return Scheme("Keyboard Mouse"); }
    const ControlScheme& GamepadScheme() const { return Scheme("Gamepad"); }
    const ControlScheme& G920Scheme() const { return Scheme("G920"); }
    const ControlScheme& OculusQuestScheme() const { return Scheme("Oculus Quest"); }

private:
    const ControlScheme& Scheme(std::string_view name) const;
};

}  // namespace ll
