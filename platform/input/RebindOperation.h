#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/input/InputAction.h"
#include "platform/input/InputEvent.h"

namespace ll {

/// Waits for the player to work a control and makes it the override of one binding. Only a control that moves well away
/// from where it stood counts, so a pedal resting off zero captures nothing. Escape cancels.
/// Destroying the operation, which its own handlers may do, ends it without a call.
class RebindOperation : public Tracked {
public:
    RebindOperation(InputAction& targetAction, int targetBindingIndex);

    std::function<void()> onComplete;
    std::function<void()> onCancel;

    /// "Button", "Axis" or "Vector2"; empty when any will do.
    const std::string& ExpectedControlType() const { return expectedControlType; }
    bool IsRunning() const { return running; }

    void Start();
    void Cancel();

private:
    friend class ActionSystem;

    void Update();
    /// The path of the control that has moved farthest, or empty.
    std::string FindWorkedControl();
    void Finish(std::function<void()> handler);

    Ref<InputAction> action;
    int bindingIndex;
    std::string expectedControlType;
    bool running = false;
    /// By device and index of the control.
    std::map<std::pair<DeviceId, int>, Vec2> restingValues;
};

}  // namespace ll
