#pragma once

#include <vector>

#include "vehicle/core/VEXO_Component.h"

namespace ll {

/// Leans a car's visible body in turns and over bumps. The body's colliders stay behind on copies that are fixed to the
/// car, so physics never sees the lean.
class VEXO_BodyTilt : public VEXO_Addon {
public:
    std::vector<Ref<Object>> tiltTargets;
    float maxTiltAngle = 7;  ///< degrees of roll; pitch gets half
    float forwardTiltMultiplier = 5;
    float sidewaysTiltMultiplier = 5;
    float tiltSmoothSpeed = 5;  ///< 1/s; 0 follows at once

    /// The child that leans, made on first use.
    Object& TiltRoot();

    void TransferCollidersFromTiltTargets();
    void TransferCollidersRecursively(Object& source, Object& container);
    /// Puts a copy under `container` and destroys the collider.
    void TransferSingleCollider(Collider& collider, Object& container);
    static void DuplicateCollider(const Collider& source, Object& destination);
    void SetLayers();

    int Tier() const override { return 10; }
    void OnStart() override;
    void OnFrame() override;

private:
    void TakeAddonSlot(VEXO_OtherAddons& addons) override;

    Vec3 currentTiltEuler;
    Ref<Object> tiltRootInstance;
};

}  // namespace ll
