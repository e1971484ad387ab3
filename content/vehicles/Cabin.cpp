#include "content/vehicles/Cabin.h"

#include "content/hud/Dial.h"
#include "content/hud/Widgets.h"
#include "content/kit/Meshes.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/models/Figures.h"
#include "platform/animation/Animator.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/extras/demo/VEXO_CharacterController.h"
#include "vehicle/extras/ui/VEXO_Visual_Dashboard.h"
#include "vehicle/input/camera/VEXO_Exterior_Cameras.h"

namespace ll::vehicles {
namespace {

VEXO_Visual_Dashboard::RPMDial AddDial(Object& panel, float x, const hud::DialScale& scale) {
    Object& face = hud::AddGroup(panel, "Dial", {anchor::kCenter, {x, 0}, {62, 62}});
    hud::AddRoundSurface(face, palette::kCharcoal.Shaded(0.4f));
    Text& reading = hud::AddLabel(face, "0", {anchor::kCenter, {0, -21}}, theme::kStrong.Sized(7));
    Object& needle = hud::AddDial(face, scale);
    hud::AddRing(face, "Hub", hud::Sized(7, 7), palette::kIron);
    return {.dial = needle, .multiplier = scale.DegreesPerUnit(), .text = reading};
}

/// A green lens between the dials that a lamp of its own lights while the low beams are on, as the glow that lights the
/// dials is lost in daylight. The lamp reaches no farther than the lens, and only the driver's eye is near enough to
/// have it drawn, so that it takes no other lamp's place in the views from outside.
VEXO_Visual_Dashboard::InteriorLight AddLowBeamTellTale(Object& panel) {
    static const SharedMesh lens = kit::ToMesh(
        kit::Cylinder(0.007f, 0.004f, Lerp(palette::kGreen, palette::kChalk, 0.3f).Shaded(0.6f), 10).Turned(90, 0, 0));
    Object& place = panel.AddChild("Low Beam", {0, -0.045f, -0.002f});
    kit::AddModel(place, lens).castsShadows = false;
    Light& lamp = place.AddChild("Lamp", -kForward * 0.012f).Add<Light>();
    lamp.color = palette::kGreen;
    lamp.range = 0.04f;
    lamp.drawDistance = 1.5f;
    lamp.intensity = 0;
    return {lamp, 30, LightRenderMode::Pixel};
}

}  // namespace

void AddInstruments(Object& root, const models::CarBody& body) {
    constexpr float kMetresPerUnit = 0.002f;
    // The dials are read from the seat or through the windscreen, and are a blur from further.
    constexpr float kReadableFrom = 3;  // m
    Object& looks = *root.Find("Body");
    Object& panel = looks.AddChild("Instruments", body.instruments - kForward * 0.004f);
    AddWorldCanvas(panel, {180, 65}, kMetresPerUnit).drawDistance = kReadableFrom;

    auto& dashboard = root.Find("Addons")->AddChild("Dashboard").Add<VEXO_Visual_Dashboard>();
    dashboard.steeringWheel = looks.Find("Steering Wheel");
    // Near a real wheel's ratio, so that a turn at speed, where the road wheels move only a few degrees, still shows in
    // the hands; full lock stays short of a whole turn.
    dashboard.steeringAngleMultiplier = 9;
    dashboard.rPMDial = AddDial(panel, -36, {.redFrom = root.GetInChildren<VEXO_Engine>()->maxEngineRPM - 500});
    dashboard.speedDial = AddDial(panel, 36, {.fullScale = 240, .divisions = 6, .labelUnit = 1});

    Light& glow = panel.AddChild("Glow", -kForward * 0.12f).Add<Light>();
    glow.color = palette::kOrange;
    glow.range = 0.6f;
    glow.intensity = 0;
    dashboard.interiorLights = {{glow, 0.5f, LightRenderMode::Vertex}, AddLowBeamTellTale(panel)};
    dashboard.Validate();
}

void AddDriver(Object& root, const models::CarBody& body) {
    // Under a low roof the figure sinks into the cushion, so that its cap stays inside.
    constexpr float kHeadroom = 1.05f;
    Vec3 seat = body.driverSeat;
    seat.y = std::min(seat.y, body.roofTop.y - kHeadroom);
    // It leans back as it sinks, or its feet would go through the floor.
    constexpr float kLeanPerMetre = 130;  // degrees
    const Quat lean = Euler((seat.y - body.driverSeat.y) * kLeanPerMetre, 0, 0);

    auto& driver = root.Add<VEXO_CharacterController>();
    driver.animator = models::AddFigure(root.Find("Body")->AddChild("Driver", seat, lean), models::Figure::Driver);
    driver.driverSteeringParameter = "Steering";
    driver.driverShiftingGearParameter = "ShiftingGear";
    driver.driverDangerParameter = "Danger";
    driver.driverReversingParameter = "Reversing";

    // The driver's view begins just ahead of the face.
    Object& eyes = root.GetInChildren<VEXO_HoodCamera>()->Owner();
    eyes.SetLocalPosition(eyes.LocalPosition() + kForward * 0.17f);
}

}  // namespace ll::vehicles
