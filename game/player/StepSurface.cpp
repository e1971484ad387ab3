#include "game/player/StepSurface.h"

#include "game/road/Tags.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace ll {

void PlayerStepSurface::OnEnable() {
    watch = Run(Watch());
}

Routine PlayerStepSurface::Watch() {
    constexpr float kInterval = 0.2f;
    while (true) {
        CheckSurface();
        co_await Seconds(kInterval);
    }
}

void PlayerStepSurface::CheckSurface() {
    const Object* ground = Raycast();
    const StepSurface* marker = ground ? ground->Get<StepSurface>() : nullptr;
    currentSurface = marker ? marker->surfaceType : SurfaceType::wood;
}

Object* PlayerStepSurface::Raycast() const {
    // From inside the walker, so that the ray starts above the ground and passes their own collider.
    constexpr float kAnkleHeight = 0.2f;
    const auto hit =
        Physics::Raycast(Owner().Position() + Owner().Up() * kAnkleHeight, -Owner().Up(), rayDistance, layers::Seen());
    return hit ? &hit->collider->Owner() : nullptr;
}

}  // namespace ll
