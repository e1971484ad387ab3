#include "content/vehicles/Cameras.h"

#include "game/road/Tags.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "vehicle/input/camera/VEXO_Camera.h"
#include "vehicle/input/camera/VEXO_CinematicCamera.h"
#include "vehicle/input/camera/VEXO_Exterior_Cameras.h"
#include "vehicle/input/camera/VEXO_FixedCamera.h"

namespace ll {

Template<VEXO_Camera> DrivingCamera() {
    return {"Driving Camera", [](Object& root) {
                Object& lens = root.AddChild("Pivot").AddChild("Camera");
                lens.Add<Camera>();
                lens.Add<AudioListener>();

                VEXO_Camera& camera = root.Add<VEXO_Camera>();
                camera.TPSMinimumFOV = 55;
                camera.TPSMaximumFOV = 72;
                // High enough to see the road over the camper's roof.
                camera.TPSOffset = {0, 0.6f, 0.2f};
                camera.TPSPitch = 12.5f;
                // The view settles on a new heading within 0.4 s. At 0.85 it took twice that, so that drivers saw
                // the turn go on after they had let go of the key, and steered back too far.
                camera.TPSRotationDamping = 1.6f;
                camera.TPSTiltMultiplier = 0.5f;
                // Backing off a tree is easier from behind as ever; B still looks back.
                camera.TPSAutoReverse = false;
                camera.hoodCameraFOV = 66;
                camera.wheelCameraFOV = 66;
                camera.useTopCameraMode = true;
                // Square to north, so that the road runs up the screen and the van's nose shows at once whether it
                // keeps to it. Turned aside by 20 degrees, the view looked to drivers as if it turned with the van.
                camera.topCameraAngle = {55, 0, 0};
                camera.topCameraDistance = 80;
                camera.minimumOrtSize = 15;
                camera.maximumOrtSize = 30;
                // Fingers drag on the touch canvas; the mouse and the right stick come through the input hub.
                camera.useOrbitOnlyHolding = IsTouchDevice();
                camera.orbitXSpeed = 250;
                camera.orbitYSpeed = 160;
                camera.minOrbitY = -8;
                // Invisible walls and large triggers lie on the first layer; the crowns, not the boughs under them,
                // keep the camera out of the trees.
                camera.occlusionLayerMask = LayerMask::All()
                                                .Without(kIgnoreRaycastLayer)
                                                .Without(Layer::Named(layers::kOnlyPlayer))
                                                .Without(Layer::Named(layers::kBranches));
                camera.occlusionVolumeLayerMask = LayerMask::Of({layers::kFoliage});
            }};
}

Template<> FixedCameraMount() {
    return {"Fixed Camera", [](Object& root) {
                // Out of range of any car, so that it picks a place by the road when it is first used.
                root.AddChild("Mount", {0, 500, 0}).Add<VEXO_FixedCamera>();
            }};
}

Template<> CinematicCameraMount() {
    return {"Cinematic Camera", [](Object& root) {
                // A little to one side and at head height, turned back onto the car.
                Object& pivot = root.AddChild("Pivot", {2.2f, 1.5f, 0}, Euler(2, -11, 0));
                root.Add<VEXO_CinematicCamera>().pivot = pivot;
                pivot.Add<VEXO_FOVForCinematicCamera>().FOV = 34;
            }};
}

Template<> HoodCameraMount() {
    return {"Hood Camera", [](Object& root) { root.Add<VEXO_HoodCamera>(); }};
}

Template<> WheelCameraMount() {
    return {"Wheel Camera", [](Object& root) { root.Add<VEXO_WheelCamera>(); }};
}

void AddCameraMounts(Object& addons, const Vec3& hood, const Vec3& wheel) {
    Object& holder = addons.AddChild("Exterior Cameras");
    holder.Add<VEXO_Exterior_Cameras>();
    HoodCameraMount().InstantiateUnder(holder, hood);
    WheelCameraMount().InstantiateUnder(holder, wheel);
}

}  // namespace ll
