/*
 * Parses a small JSON action asset, enables it and keeps direct references to its three actions,
 * so that a test can inherit the struct and read the actions by name.
 */
#pragma once

#include "platform/input/InputActionAsset.h"

namespace ll {

/// A small asset with a button, an axis with a composite and a pedal.
struct SampleActions {
    // Turn has two sources, a composite of the keys A and D and the stick's x axis. The
    // composite's parts follow it in the list and are spelled "Negative" and "positive", in
    // different case.
    static constexpr const char* kJson = R"json({
      "version": 1, "name": "Sample",
      "maps": [{
        "name": "Play",
        "actions": [
          {"name": "Fire", "type": "Button", "expectedControlType": "Button"},
          {"name": "Turn", "type": "Value", "expectedControlType": "Axis", "initialStateCheck": true},
          {"name": "Pedal", "type": "Value", "expectedControlType": "Axis", "initialStateCheck": true}],
        "bindings": [
          {"id": "fire-key", "action": "Fire", "path": "<Keyboard>/space", "groups": "Keys"},
          {"id": "fire-pad", "action": "Fire", "path": "<Gamepad>/rightTrigger", "groups": "Pad"},
          {"id": "turn", "action": "Turn", "path": "1DAxis", "isComposite": true},
          {"id": "turn-a", "action": "Turn", "name": "Negative", "path": "<Keyboard>/a", "isPartOfComposite": true},
          {"id": "turn-d", "action": "Turn", "name": "positive", "path": "<Keyboard>/d", "isPartOfComposite": true},
          {"id": "turn-pad", "action": "Turn", "path": "<Gamepad>/leftStick/x"},
          {"id": "pedal", "action": "Pedal", "path": "<Joystick>/z"}]}],
      "controlSchemes": []})json";

    SampleActions() { asset.Enable(); }

    // This must stay declared ahead of the references, because members are initialised in order
    // and the lookups below search the asset.
    InputActionAsset asset{kJson};
    InputAction& fire = *asset.FindAction("Fire");
    // The lookup takes a name with its map in front as well as a bare one.
    InputAction& turn = *asset.FindAction("Play/Turn");
    InputAction& pedal = *asset.FindAction("Pedal");
};

}  // namespace ll
