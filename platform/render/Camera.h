#pragma once

#include "platform/core/Layer.h"
#include "platform/math/Vector.h"
#include "platform/render/Listed.h"

namespace ll {

/// A view along its object's forward axis. The main camera is the one that is drawn.
class Camera : public Listed<Camera> {
public:
    float fieldOfView = 60;  ///< vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the view's height, m
    float nearClip = 0.1f;       ///< m
    float farClip = 2000;        ///< m
    int priority = 0;
    LayerMask cullingMask = LayerMask::All();
    bool postProcessing = true;  ///< tone mapping and edge smoothing
    /// Whatever is at or below this object is drawn in front of the world and casts no shadow, so that a held item
    /// never pokes into a wall.
    Ref<Object> heldItems;

    /// Of the active and enabled cameras the one of highest priority, and of those the last switched on; or null.
    static Camera* Main();

    /// Pixels from the screen's bottom left; z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(const Point& place) const;

    /// Half the width and height of what is seen at that distance, m.
    Vec2 HalfExtentsAt(float distanceAhead) const;

    void OnEnable() override;

private:
    std::uint64_t switchedOnAs = 0;
};

}  // namespace ll
