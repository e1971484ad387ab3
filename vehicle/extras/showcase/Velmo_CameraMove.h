#pragma once

#include "platform/core/Component.h"

namespace ll {

/// A free-flying camera: the mouse looks, the movement keys fly, Q and E rise and sink, and F freezes it.
class Velmo_CameraMove : public Component {
public:
    float cameraSensitivity = 90;  ///< degrees a second for one unit of a mouse axis
    float climbSpeed = 4;          ///< m/s
    float normalMoveSpeed = 10;    ///< m/s
    float slowMoveFactor = 0.25f;  ///< while Control is held
    float fastMoveFactor = 3;      ///< while Shift is held
    float rotationX = 0;           ///< yaw, degrees
    float rotationY = 0;           ///< degrees above level, -90..90
    bool showCursor = true;        ///< or else it is hidden and locked
    bool isActive = true;

    void OnStart() override;
    void OnFrame() override;

private:
    void Look();
    void Fly();
    float SpeedFactor() const;
};

}  // namespace ll
