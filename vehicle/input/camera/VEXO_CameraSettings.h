#pragma once

#include "platform/core/Layer.h"
#include "platform/math/Vector.h"

namespace ll {

/// What a template sets on the driving camera. Angles are degrees and lengths metres.
struct VEXO_CameraSettings {
    enum class CameraMode { TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP, TRUCKTRAILER };
    /// TPS1 damps each angle on its own; TPS2 turns toward where the car is heading.
    enum class TPSMode { TPS1, TPS2 };

    bool isRendering = true;
    bool calculateCenterPosition = true;  ///< aim at the middle of the car's looks instead of its origin
    CameraMode cameraMode = CameraMode::TPS;

    // Which modes are in the cycle.
    bool useTopCameraMode = false;
    bool useHoodCameraMode = true;
    bool useWheelCameraMode = true;
    bool useFixedCameraMode = true;
    bool useCinematicCameraMode = true;
    bool useAutoChangeCamera = false;  ///< go to the next one every ten seconds

    bool useOcclusion = true;  ///< keep in front of walls
    LayerMask occlusionLayerMask = LayerMask::All();
    /// Capsule triggers on these layers push the chase camera out sideways, as a tree's crown does. Unlike a wall,
    /// they do not pull it in towards the car, where a crown just behind it would leave no view.
    LayerMask occlusionVolumeLayerMask;

    TPSMode tPSMode = TPSMode::TPS2;
    bool TPSLockX = true;     ///< follow the car's pitch
    bool TPSLockY = true;     ///< its yaw
    bool TPSLockZ = false;    ///< its roll
    bool TPSFreeFall = true;  ///< stop following the car's turns while it is airborne
    bool TPSDynamic = false;  ///< lag behind the car's acceleration
    float TPSDistance = 6.5f;
    float TPSHeight = 1.5f;
    float TPSRotationDamping = 0.5f;  ///< higher follows more tightly: 0..1 in TPS1, any in TPS2
    float TPSTiltMaximum = 15;
    float TPSTiltMultiplier = 1;
    float TPSYaw = 0;  ///< added to the roll, together with the tilt
    float TPSPitch = 7.5f;
    bool TPSAutoFocus = true;    ///< fit distance and height to the car's size
    bool TPSAutoReverse = true;  ///< look the way the car goes in reverse gear
    bool TPSShake = true;
    Vec3 TPSOffset{0, 0, 0.2f};  ///< of the aim point, in the car's frame
    Vec3 TPSStartRotation;       ///< the orbit's pitch (x) and yaw (y) for the next reset only
    float TPSMinimumFOV = 40;    ///< at rest
    float TPSMaximumFOV = 60;    ///< at speed

    float hoodCameraFOV = 60;
    float wheelCameraFOV = 60;
    /// What the field of view eases to; in the top view also the orthographic size.
    float targetFieldOfView = 60;

    bool useOrthoForTopCamera = false;
    Vec3 topCameraAngle{45, 45, 0};
    float topCameraDistance = 100;
    float maximumZDistanceOffset = 10;  ///< how far the top view leads a fast car
    float minimumOrtSize = 10;
    float maximumOrtSize = 20;

    bool useOrbitInTPSCameraMode = true;
    bool useOrbitInHoodCameraMode = true;
    /// On: only OnDrag orbits. Off: a stick does, and so does the mouse while the hold button is down.
    bool useOrbitOnlyHolding = true;
    float minOrbitY = -15;
    float maxOrbitY = 70;
    float orbitXSpeed = 100;  ///< degrees for a drag of 1000 pixels
    float orbitYSpeed = 100;
    float orbitSmooth = 25;  ///< a second
    bool orbitReset = true;  ///< swing back behind a moving car
};

}  // namespace ll
