#pragma once

#include <optional>

#include "platform/math/Rotation.h"
#include "vehicle/core/VEXO_GenericComponent.h"
#include "vehicle/input/camera/VEXO_CameraSettings.h"

namespace ll {

class Camera;
class VEXO_CarController;
class VEXO_CinematicCamera;
class VEXO_FixedCamera;
class VEXO_HoodCamera;
class VEXO_WheelCamera;
struct PointerEvent;

/// The driving camera: a rig that chases the player's car or hangs on one of the camera mounts. Below the rig sits a
/// pivot, and below that the camera that renders. Without a target it does nothing.
class VEXO_Camera : public VEXO_GenericComponent, public VEXO_CameraSettings {
public:
    class CameraTarget {
    public:
        Ref<VEXO_CarController> playerVehicle;

        /// The car's first active mount of that kind; null without one, or without a car.
        VEXO_HoodCamera* HoodCamera();
        VEXO_WheelCamera* WheelCamera();

    private:
        Ref<VEXO_HoodCamera> hoodCamera;
        Ref<VEXO_WheelCamera> wheelCamera;
    };

    CameraTarget cameraTarget;
    Ref<Camera> actualCamera;
    Ref<Object> pivot;

    bool orbitHolding = false;
    bool lookBackNow = false;
    // The orbit's yaw and pitch as the player wants them, degrees; 0 means no orbit on that axis.
    float orbitX = 0;
    float orbitY = 0;
    /// Where the last occlusion test put the camera; none while the view is clear.
    std::optional<Point> occluded;

    void SetTarget(VEXO_CarController* player);
    void RemoveTarget();

    /// To the next mode that is available. The cycle keeps its own place, whatever else sets the mode.
    void ChangeCamera();
    /// The reset follows in the next late frame.
    void ChangeCamera(CameraMode mode) { cameraMode = mode; }
    void ToggleCamera(bool state) { isRendering = state; }
    /// Sets the rig up for its mode. A mode whose mount the car lacks gives way to the chase view.
    void ResetCamera();

    void OnDrag(const PointerEvent& data);

    /// The place just in front of the first wall between the car and the rig.
    std::optional<Point> OccludeRay();
    /// The place moved aside out of every volume it is in.
    Point OutOfVolumes(Point place);

    /// Ease the chase distance and height to fit the target car, one object, or two together. The caller runs them.
    Routine AutoFocus(float duration);
    Routine AutoFocus(Object& target, float duration);
    Routine AutoFocus(Object& first, Object& second, float duration);

    bool IsCameraActive() const;
    /// The world's origin and no rotation without a target.
    Point GetPlayerPosition() const;
    Quat GetPlayerRotation() const;

    /// The scene's mounts; reading one makes it when the scene has none.
    static VEXO_FixedCamera& FixedCamera();
    static VEXO_CinematicCamera& CinematicCamera();

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    static constexpr float kFocusSeconds = 2;

    std::vector<Ref<Collider>> volumesHere;

    VEXO_CarController& Car() const { return *cameraTarget.playerVehicle; }
    bool IsFollowing() const;
    bool IsAvailable(CameraMode mode);
    void RunModeStep();
    void ChangeAutomatically();
    void HangOn(Object& mount);

    // The orbit, in VEXO_CameraOrbit.cpp.
    void ReadOrbitInput();
    void SmoothOrbit();
    void ORBIT();
    float OrbitYawOfPresentView() const;

    // The chase modes, in VEXO_CameraChase.cpp.
    /// The chase gives way to the truck-and-trailer mode as soon as a trailer is hitched.
    bool SwitchesToTrailer();
    void TPS();
    void TPS2();
    void TRUCKTRAILER();
    void ResetTruckTrailer();
    Vec3 DampedChaseAngles();
    Vec3 ChaseAim() const;
    Vec3 DriftAim() const;
    void TurnToward(const Vec3& aim);
    void ChaseAround(const Point& base, const Vec3& aim);
    void FinishChase(float extraPitch);
    void Shake();
    void WidenViewWithSpeed(float widestAtKmh);
    void MoveAccelerationPoint();
    Vec3 AccelerationLag() const;
    Vec3 LocalVelocity() const;
    bool IsInFreeFall() const;
    Routine FitTo(float extent, float duration);

    // The modes with a mount and the top view, in VEXO_CameraModes.cpp.
    void ResetMode();
    void FPS();
    void WHEEL();
    void FIXED();
    void CINEMATIC();
    void TOP();
    Point TopViewTarget() const;

    CameraMode lastCameraMode = CameraMode::TPS;
    int cameraSwitchCount = 0;
    float autoChangeCameraTimer = 0;
    float topCameraDistanceOffset = 0;
    Point targetPosition;  ///< of the top view

    Vec3 easedTPSOffset;
    Quat TPSLastRotation;
    float TPSTiltAngle = 0;
    Vec3 angleVelocities;

    Ref<Object> TPSAccelerationPoint;
    Vec3 acceleration;
    Vec3 acceleration_Smoothed;
    Vec3 accelerationVelocity;
    Vec3 lastVelocity;

    float orbitX_Smoothed = 0;
    float orbitY_Smoothed = 0;
    float oldOrbitX = 0;
    float oldOrbitY = 0;
    float orbitResetTimer = 0;
    bool mouseMovedLastFrame = false;
};

}  // namespace ll
