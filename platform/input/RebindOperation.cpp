#include "platform/input/RebindOperation.h"

#include <utility>

#include "platform/core/World.h"
#include "platform/input/detail/ActionSystem.h"
#include "platform/input/detail/InputState.h"

namespace ll {
namespace {

using Kind = Control::Kind;

/// How far a control must move from where it stood.
constexpr float kCaptureDistance = 0.5f;

bool IsHalf(const Control& control) {
    return control.kind == Kind::PositiveHalf || control.kind == Kind::NegativeHalf;
}

/// A stick pushed left is "left" to a button or a composite's part, and "x" to an axis.
bool Suits(const Device& device, const Control& control, std::string_view expected, bool isPart) {
    if (expected == "Vector2") return control.kind == Kind::Vector;
    if (control.kind == Kind::Button) return true;
    // The mouse is never quite still.
    if (device.kind == DeviceKind::Mouse) return false;
    const bool wantsDirection = isPart || expected == "Button";
    if (IsHalf(control)) return wantsDirection;
    const bool hasHalves = control.path.find('/') != std::string::npos;
    return control.kind == Kind::Axis && expected != "Button" && !(wantsDirection && hasHalves);
}

}  // namespace

RebindOperation::RebindOperation(InputAction& targetAction, int targetBindingIndex)
    : action(targetAction),
      bindingIndex(targetBindingIndex),
      expectedControlType(action->Bindings().at(bindingIndex).isPartOfComposite ? "" : action->ExpectedControlType()) {}

void RebindOperation::Start() {
    if (std::exchange(running, true)) return;
    restingValues.clear();
    // The first look at a control notes where it stands.
    FindWorkedControl();
    Service<ActionSystem>().Add(*this);
}

void RebindOperation::Cancel() {
    if (running) Finish(onCancel);
}

void RebindOperation::Update() {
    if (!running) return;
    if (!action || Input::WasPressed(Key::Escape)) return Cancel();
    std::string path = FindWorkedControl();
    if (path.empty()) return;

    const Ref<RebindOperation> self(this);
    action->ApplyBindingOverride(bindingIndex, std::move(path));
    if (self) Finish(onComplete);
}

std::string RebindOperation::FindWorkedControl() {
    if (!action) return {};
    const bool isPart = action->Bindings()[bindingIndex].isPartOfComposite;
    std::string path;
    float farthest = 0;
    for (const auto& device : Service<InputState>().devices) {
        for (int index = 0; index < std::ssize(device->layout.controls); ++index) {
            const Control& control = device->layout.controls[index];
            if (!Suits(*device, control, expectedControlType, isPart)) continue;

            const Vec2 value = device->Read(index);
            Vec2& rest = restingValues.try_emplace({device->id, index}, value).first->second;
            // A button that was held at the start counts once it is let go and pressed again.
            if (control.kind == Kind::Button) rest.x = std::min(rest.x, value.x);
            const float moved = IsHalf(control) ? value.x - rest.x : Length(value - rest);
            if (moved < kCaptureDistance || moved <= farthest) continue;
            farthest = moved;
            path = device->PathOf(index);
        }
    }
    return path;
}

void RebindOperation::Finish(std::function<void()> handler) {
    running = false;
    // A copy, because the handler may destroy this operation.
    if (handler) handler();
}

}  // namespace ll
