#pragma once

#include "platform/core/Component.h"

namespace ll {

enum class SurfaceType { grass, wood, concrete };

/// Says what the colliders of its object sound like underfoot. Unmarked ground is wood.
class StepSurface : public Component {
public:
    SurfaceType surfaceType = SurfaceType::grass;
};

/// Looks down five times a second for what the walker stands on.
class PlayerStepSurface : public Component {
public:
    float rayDistance = 10;  ///< m

    SurfaceType GetSurfaceType() const { return currentSurface; }
    void CheckSurface();
    Object* Raycast() const;

    void OnEnable() override;
    void OnDisable() override { Stop(watch); }

private:
    Routine Watch();

    SurfaceType currentSurface = SurfaceType::grass;
    JobId watch{};
};

}  // namespace ll
