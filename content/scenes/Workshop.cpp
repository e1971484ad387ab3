/*
 * Builds the customization demo: the test track at dusk, with a showroom, a fitting bay and a
 * coupe to drive into them. Both buildings work through an unseen trigger box on the floor that
 * carries the component in charge. The driving rig has to exist before either of them, since the
 * showroom takes its camera and both take its HUD. The car comes last, when all it can meet is in
 * place.
 */
#include "content/scenes/Workshop.h"

#include "content/hud/WorkshopHud.h"
#include "content/kit/Shapes.h"
#include "content/scenes/DrivingRig.h"
#include "content/scenes/ProvingGround.h"
#include "content/scenes/Showplaces.h"
#include "content/vehicles/Cars.h"
#include "content/vehicles/Customizing.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_ChangableWheels.h"
#include "vehicle/extras/customization/VEXO_CustomizationDemo.h"
#include "vehicle/extras/customization/VEXO_CustomizationSetups.h"
#include "vehicle/input/camera/VEXO_Camera.h"
#include "vehicle/input/camera/VEXO_ShowroomCamera.h"

namespace ll {
namespace {

// In line with the middle of the showroom, as it shares its x.
const Point kStart{kShowroomPlace.x, 0, -14};

/// Dark enough for neon and sirens to show.
Atmosphere Dusk() {
    // Named fields must keep the order in which Atmosphere declares them, and those left out keep
    // their defaults.
    return {.sunElevation = 6,
            .sunHeading = -125,
            .sunColor = Color::Hex(0xffa868),
            .sunIntensity = 1.3f,
            .skyLight = Color::Hex(0x858fb8),
            .groundLight = Color::Hex(0x686070),
            .zenith = Color::Hex(0x26356b),
            .horizon = Color::Hex(0xb98f96),
            .sunGlow = Color::Hex(0xff9d58),
            .cloudCover = 0.3f,
            .mountains = Color::Hex(0x4f557f)};
}

void AddLamp(Object& parent, const Vec3& position, float intensity, float range) {
    auto& lamp = parent.AddChild("Lamp", position).Add<Light>();
    lamp.color = Color::Hex(0xfff0dc);
    lamp.intensity = intensity;
    lamp.range = range;
    lamp.drawDistance = 60;
}

Object& AddTriggerBox(Object& parent, std::string name, const Vec3& size) {
    Object& trigger = parent.AddChild(std::move(name));
    trigger.SetLayer(kIgnoreRaycastLayer);
    // The centre is raised by half the height so that the box stands on the floor: a height of 2
    // spans 0 to 2. As a trigger it notices cars without stopping them.
    trigger.Add<BoxCollider>().SetCenter(kUp * (size.y / 2)).SetSize(size).SetTrigger(true);
    return trigger;
}

/// A ring of light that fades upwards.
Object& AddBeckoningRing(Object& parent) {
    constexpr Color kGlow = Color::Hex(0xffb64f, 0.55f);
    static const SharedMesh mesh = [&] {
        const kit::Profile circle = kit::Ellipse(Vec2(3.6f), 40);
        kit::Model ring = kit::Loft({kit::RingAtY(circle, 0), kit::RingAtY(circle, 1.6f)}, kGlow, kit::Ends::Open);
        for (kit::Face& face : ring.faces) {
            // Light is added to what lies behind, so black adds nothing. The lower corners glow,
            // the upper ones at 1.6 are black, and the blend between them makes the fade.
            for (int i = 0; i < 3; ++i) face.colors[i] = face.corners[i].y > 0 ? kBlack : kGlow;
        }
        return kit::ToMesh(ring);
    }();
    Object& ring = parent.AddChild("Ring");
    // Both sides are drawn, as the ring is open and its far wall is seen from within.
    kit::AddModel(ring, mesh, Share(Material{.blend = Blend::Additive, .lit = false, .doubleSided = true}));
    return ring;
}

VEXO_ShowroomCamera& AddShowroomCamera(Object& hall) {
    Object& eye = hall.AddChild("Showroom Camera", {0, 2.5f, -8});
    // Switched off before the camera and the listener are added, so that neither starts work
    // beside the driving camera.
    eye.SetActive(false);
    eye.Add<Camera>().fieldOfView = 38;
    eye.Add<AudioListener>();
    auto& orbit = eye.Add<VEXO_ShowroomCamera>();
    // Aiming at the floor lifts the car clear of the panels.
    orbit.target = hall.AddChild("Aim", kUp * 0.1f);
    orbit.distance = 7.8f;
    orbit.minY = 8;
    orbit.orbitX = 125;
    orbit.orbitY = 14;
    return orbit;
}

void AddShowroom(SceneBuilder& scene, const DrivingRig& rig) {
    static const ShowplaceAssets assets(models::Showroom());
    Object& hall = scene.Add("Showroom", kShowroomPlace);
    assets.AddTo(hall);
    // The two lamps hang in opposite corners, at (-4.5, -2.5) and (4.5, 2.5) on the floor plan, so
    // the car is lit from both sides.
    for (const float side : {-1.0f, 1.0f}) AddLamp(hall, Vec3{4.5f * side, 4.2f, 2.5f * side}, 0.8f, 17);

    auto& showroom = hall.Add<VEXO_CustomizationDemo>();
    showroom.location = hall.AddChild("Display Spot", kUp * 0.05f);
    // The showroom is given both cameras, its own and the one for driving, as it needs the two to
    // change between them.
    showroom.showroomCamera = AddShowroomCamera(hall);
    showroom.VEXOCamera = rig.camera;
    hud::BuildShowroomCanvas(scene.Add("Showroom Canvas"), showroom, rig.hud);
    // The ring is a child of the hall and not of the box, so it can be hidden while the box stays
    // active.
    AddTriggerBox(hall, "Trigger", {5.5f, 2, 5.5f}).Add<VEXO_CustomizationTrigger>().trigger = AddBeckoningRing(hall);
}

void AddFittingBay(SceneBuilder& scene, const DrivingRig& rig) {
    static const ShowplaceAssets assets(models::FittingBay());
    Object& bay = scene.Add("Fitting Bay", kFittingBayPlace);
    assets.AddTo(bay);
    AddLamp(bay, kUp * 3.6f, 0.8f, 8);
    AddTriggerBox(bay, "Station", {5, 2, 6}).Add<VEXO_CustomizationStation>();
    // The bay has no canvas of its own; its panel goes on the HUD used for driving.
    hud::AddStationPanel(rig.hud);
}

void Build(SceneBuilder& scene) {
    scene.Add("Dusk").Add<Environment>().atmosphere = Dusk();
    proving::AddGrounds(scene);
    const DrivingRig rig = AddDrivingRig(scene);
    AddShowroom(scene, rig);
    AddFittingBay(scene, rig);
    scene.Add(vehicles::Coupe(), kStart);
}

}  // namespace

void InstallWorkshop() {
    // What is registered here is the functions, not finished objects, under names that the vehicle
    // classes themselves define.
    Resources::Register(VEXO_ChangableWheels::kResourceName, &vehicles::ChangableWheels);
    Resources::Register(VEXO_CustomizationSetups::kResourceName, &hud::CustomizationSetups);
    // No preparations are listed, so the first build makes the track's assets itself if no other
    // scene has done so.
    Scenes::Register({"demo-customization", &Build});
}

}  // namespace ll
