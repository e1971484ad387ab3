/*
 * Defines the four cars, each as a body, a tuning and the extras it carries. The three road cars
 * share BuildRoadCar, which assembles the car and then adds to its "Addons" child; the camper is
 * assembled directly and gets fittings of its own. The templates wrap these builders, and those of
 * the road cars run AddCustomizer on the finished car.
 */
#include "content/vehicles/Cars.h"

#include "content/kit/Palette.h"
#include "content/vehicles/Cabin.h"
#include "content/vehicles/CarAssembly.h"
#include "content/vehicles/CarDamage.h"
#include "content/vehicles/Customizing.h"
#include "content/vehicles/Trailer.h"
#include "game/road/Tags.h"
#include "platform/render/Light.h"
#include "vehicle/addons/VEXO_Limiter.h"
#include "vehicle/addons/VEXO_Nos.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/extras/recorder/VEXO_Recorder.h"
#include "vehicle/feedback/damage/VEXO_Damage.h"
#include "vehicle/feedback/effects/VEXO_BodyTilt.h"
#include "vehicle/feedback/effects/VEXO_Exhaust.h"
#include "vehicle/feedback/effects/VEXO_Lod.h"

namespace ll::vehicles {
namespace {

// A value that is not named here keeps the default of Tuning. The saloon passes an empty tuning,
// so changing a default changes the saloon as well as the cars that leave that value out.
constexpr Tuning kCoupe{.mass = 1220, .centreOfMassHeight = 0.45f, .torque = 250, .topSpeed = 260};
constexpr Tuning kEstate{
    .mass = 1480, .torque = 190, .revLimit = 6200, .topSpeed = 190, .gears = 5, .frontWheelDrive = true};
constexpr Tuning kCamper{.mass = 2400,
                         .centreOfMassHeight = 0.68f,
                         .drag = 0.015f,
                         .torque = 240,
                         .revLimit = 5200,
                         .topSpeed = 131,
                         .gears = 5,
                         .steeringLock = 38,
                         .frontBrakeTorque = 7000,
                         .rearBrakeTorque = 4400,
                         .suspensionTravel = 0.28f,
                         .spring = 56000,
                         .damper = 5200,
                         .antiRoll = 5000};

// Takes the steps common to the road cars. AssembleCar has to come first, because it makes the
// "Addons", "Body" and "Lights" children that are looked up by name and used without a check
// below.
VEXO_CarController& BuildRoadCar(Object& root, const models::CarBody& body, const Tuning& tuning) {
    VEXO_CarController& car = AssembleCar(root, body, tuning);
    Object& addons = *root.Find("Addons");
    AddInstruments(root, body);
    AddDriver(root, body);
    addons.AddChild("Nos").Add<VEXO_Nos>();
    addons.AddChild("Limiter").Add<VEXO_Limiter>().ResetLimits();

    addons.AddChild("Recorder").Add<VEXO_Recorder>().Reset();
    AddTowBar(addons, body.hitch);

    // Their stiff springs hardly let them lean, so the looks do it for them.
    auto& tilt = addons.AddChild("Body Tilt").Add<VEXO_BodyTilt>();
    // The lamps are a separate child of the root, so they are listed beside the body to lean with
    // it; otherwise the lenses would shift against the shell.
    tilt.tiltTargets = {root.Find("Body"), root.Find("Lights")};
    tilt.maxTiltAngle = 2;
    tilt.forwardTiltMultiplier = 1.5f;
    tilt.sidewaysTiltMultiplier = 3;
    return car;
}

}  // namespace

VEXO_CarController& BuildSaloon(Object& root) {
    return BuildRoadCar(root, models::SaloonBody(), {});
}

VEXO_CarController& BuildCoupe(Object& root) {
    VEXO_CarController& car = BuildRoadCar(root, models::CoupeBody(), kCoupe);
    car.Engine()->turboCharged = true;
    // The search covers inactive objects too, and its result is used unchecked: it relies on the
    // tailpipe that AssembleCar has fitted.
    root.GetInChildren<VEXO_Exhaust>(Inactive::Include)->flameOnCutOff = true;
    return car;
}

VEXO_CarController& BuildEstate(Object& root) {
    return BuildRoadCar(root, models::EstateBody(), kEstate);
}

VEXO_CarController& BuildCamper(Object& root) {
    root.SetTag(tags::kCar);
    VEXO_CarController& car = AssembleCar(root, models::CamperBody(), kCamper);
    AddInstruments(root, models::CamperBody());
    // Overwrites some of the values that AddDamage set during assembly, so it has to come
    // afterwards. Dents, for instance, go from a maximum of 0.45 down to 0.3.
    Toughen(*car.Damage());
    car.LOD()->forceToFirstLevel = true;

    // The light hangs 0.25 m below the place of the fitting.
    auto& lamp = root.AddChild("Ceiling Lamp", models::GetCamperFittings().ceilingLamp - kUp * 0.25f).Add<Light>();
    lamp.shape = LightShape::Point;
    lamp.color = palette::kLamp;
    lamp.intensity = 0.7f;
    lamp.range = 3;
    lamp.drawDistance = 6.5f;
    return car;
}

Template<VEXO_CarController> Saloon() {
    // The customizer needs the finished car, and the body passed to it must be the one the car was
    // built from, since it places spoilers, sirens and decals by that body's measurements.
    return {"Saloon", [](Object& root) { AddCustomizer(BuildSaloon(root), models::SaloonBody()); }};
}

Template<VEXO_CarController> Coupe() {
    return {"Coupe", [](Object& root) { AddCustomizer(BuildCoupe(root), models::CoupeBody()); }};
}

Template<VEXO_CarController> Estate() {
    return {"Estate", [](Object& root) { AddCustomizer(BuildEstate(root), models::EstateBody()); }};
}

Template<VEXO_CarController> Camper() {
    return {"Camper", BuildCamper};
}

}  // namespace ll::vehicles
