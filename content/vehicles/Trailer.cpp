/*
 * Builds the box trailer and the tow bar that a car needs to pull it. The trailer's fixed looks
 * are baked into a single mesh, while legs and wheels stay separate objects that its controller
 * refers to. BuildTrailer sets up joint, attacher and controller, resets them, applies its own
 * values and only then adds legs, wheels and lamps. All measures are metres from the ground under
 * the axle, with the coupling towards positive Z.
 */
#include "content/vehicles/Trailer.h"

#include "content/kit/Lettering.h"
#include "content/kit/Meshes.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solids.h"
#include "content/models/scenery/Props.h"
#include "content/vehicles/CarEffects.h"
#include "platform/physics/WheelCollider.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/extras/trailer/VEXO_TrailerAttacher.h"
#include "vehicle/extras/trailer/VEXO_TrailerController.h"
#include "vehicle/feedback/lights/VEXO_Light.h"

namespace ll::vehicles {

using namespace kit;
using namespace palette;

namespace {

// Hitched and level, the coupling carries 0.32 / 2.9 of this, about 11 per cent or 57 kg.
constexpr float kMass = 520;  // kg
/// Well ahead of the axle: weight on the coupling is what keeps a trailer from snaking.
const Vec3 kCentreOfMass{0, 0.62f, 0.32f};
constexpr float kWheelRadius = 0.31f;
constexpr float kHalfTrack = 0.9f;
constexpr float kTravel = 0.18f;
constexpr float kCouplingHeight = 0.45f;
// Sides, chassis, cargo floor, lamps and collider all take their places from this box, so a change
// here moves them together. The crate, strap and other goods have fixed places along it and must
// be checked by hand.
const Bounds kBox{{-0.74f, 0.48f, -1.15f}, {0.74f, 1.02f, 1.45f}};
// The right foot, between the front of the box at 1.45 and the coupling at 2.9. The left one is
// its mirror image.
const Vec3 kLegFoot{0.34f, 0, 1.95f};

Model Sides() {
    const Vec3 low = kBox.min, high = kBox.max;
    constexpr float kPlank = 0.17f;
    const Vec3 course{0, kPlank + 0.01f, 0};
    // Builds one course of planks, mirrored for the other long side and closed by two end planks.
    // Three courses of 0.17 with gaps of 0.01 come to 0.53, just under the box height of 0.54.
    Model planks = BevelBlock({high.x - 0.04f, low.y, low.z}, {high.x, low.y + kPlank, high.z}, 0.01f, kTeal).PairedX();
    for (const float z : {low.z, high.z - 0.04f}) {
        planks += BevelBlock({low.x, low.y, z}, {high.x, low.y + kPlank, z + 0.04f}, 0.01f, kTeal);
    }
    const Model stake = BevelBlock({high.x - 0.03f, low.y - 0.08f, low.z - 0.02f},
                                   {high.x + 0.025f, high.y + 0.03f, low.z + 0.05f}, 0.008f, kIron);
    // The four stakes stand about 0.86 apart, which makes the first and last stick out 0.02 beyond
    // either end of the box. The lettering is turned to face backwards and lies 4 mm off the
    // planks, so that the surfaces do not flicker.
    return {planks.Repeated(3, course).Subdivided(0.5f).Varied(0.04f).Weathered(kRust, 0.2f, 0.5f),
            stake.Repeated(4, kForward * ((high.z - low.z - 0.03f) / 3)).PairedX(),
            Block(low - kUp * 0.05f, {high.x, low.y + 0.02f, high.z}, kWoodGrey),
            Lettering("SUNDOWN HAULAGE", 0.085f, kCream).Turned(0, 180, 0).At(0, high.y - 0.09f, low.z - 0.004f)};
}

Model Chassis() {
    const Vec3 nose{0, kCouplingHeight, kTrailerReach - 0.4f};
    // The mudguard's outline runs along the outer arc and back along the inner one, which closes
    // it into a strip 0.025 thick. Both arcs must keep opposite directions, or the outline would
    // cross itself.
    Profile guard = Arc({0, kWheelRadius}, kWheelRadius + 0.13f, 5, 175, 6);
    for (const Vec2& point : Arc({0, kWheelRadius}, kWheelRadius + 0.105f, 175, 5, 6)) guard.push_back(point);
    // The two rails turn inwards at the front of the box and meet at the nose, 0.4 short of the
    // coupling.
    return {Beam({0.55f, 0.42f, kBox.min.z}, {0.55f, 0.42f, kBox.max.z}, {0.06f, 0.08f}, kIron).PairedX(),
            Beam({0.55f, 0.42f, kBox.max.z}, nose, {0.06f, 0.08f}, kIron).PairedX(),
            Beam(nose, {0, kCouplingHeight + 0.02f, kTrailerReach - 0.05f}, {0.09f, 0.08f}, kSteel),
            Sphere(0.06f, kSteel).At(0, kCouplingHeight + 0.02f, kTrailerReach - 0.03f),
            Rod(nose + kForward * 0.3f, nose + Vec3{0, 0.14f, 0.08f}, 0.014f, kRed),
            Rod({-kHalfTrack, kWheelRadius, 0}, {kHalfTrack, kWheelRadius, 0}, 0.035f, kIron),
            ExtrudeX(guard, 0.27f, kCream).At(kHalfTrack, 0, 0).PairedX(),
            BevelBlock({-0.8f, 0.33f, kBox.min.z - 0.05f}, {0.8f, 0.48f, kBox.min.z + 0.02f}, 0.01f, kCharcoal),
            Box({0.36f, 0.1f, 0.01f}, kMustard).At(0, 0.405f, kBox.min.z - 0.052f)};
}

Model Load() {
    // The top of the floor board in Sides. Goods placed any lower would sink into it.
    const float floor = kBox.min.y + 0.02f;
    // The strap crosses at 1.42, just above the crate, whose top is at 0.5 + 0.9 = 1.4. Its ends
    // come down outside the planks.
    const Model strap =
        Tube({{-0.76f, 0.98f, 0}, {-0.45f, 1.42f, 0}, {0.45f, 1.42f, 0}, {0.76f, 0.98f, 0}}, 0.014f, kOrange, 4);
    return {models::Crate(0.9f).At(0, floor, 0.85f),
            strap.At(0, 0, 0.85f),
            models::Barrel(kRust).At(-0.35f, floor, -0.02f),
            models::Barrel(kBlue).Turned(0, 70, 0).At(0.34f, floor, -0.08f),
            models::TyreStack(3).At(0.25f, floor, -0.72f),
            models::Suitcase(kLeather).Turned(0, 80, 0).At(-0.45f, floor, -0.72f)};
}

void AddLegs(Object& root, VEXO_TrailerController& trailer) {
    static const SharedMesh mesh = ToMesh(Model{Rod(kLegFoot, kLegFoot + kUp * 0.62f, 0.028f, kSteel),
                                                Cylinder(0.09f, 0.025f, kIron).At(kLegFoot + kUp * 0.012f)}
                                              .PairedX());
    // The legs are an object of their own with their own collider, so they can be switched apart
    // from the body. Their mesh is modelled in trailer space, which is why the object stays at the
    // origin.
    trailer.legs = root.AddChild("Legs");
    AddModel(*trailer.legs, mesh);
    // The box reaches from the ground to 0.4, so a parked trailer has something to stand on in
    // front.
    AddBoxCollider(*trailer.legs, Bounds::Around({0, 0.2f, kLegFoot.z}, {2 * kLegFoot.x, 0.4f, 0.15f}));
}

// `side` is -1 for left and 1 for right. It places the hub and picks the mesh, as only the right
// wheel is modelled and the left is its mirror image.
void AddWheel(Object& root, VEXO_TrailerController& trailer, float side) {
    static const Model right = models::CarWheel(models::WheelStyle::Steel, kWheelRadius, 0.19f, kCream);
    static const SharedMesh meshes[] = {ToMesh(right.Mirrored()), ToMesh(right)};
    const Vec3 hub{side * kHalfTrack, kWheelRadius, 0};
    // Both holders are found by name and used at once, so they must exist under the root before
    // this runs.
    Object& model = root.Find("Wheel Models")->AddChild("Wheel Model", hub);
    AddModel(model, meshes[side > 0]);

    auto& wheel = root.Find("Wheel Colliders")->AddChild("Wheel", hub + kUp * (kTravel / 2)).Add<WheelCollider>();
    wheel.Owner().SetLayer(Layer::Named(VEXO_Script::VEXOSettings().VEXOWheelColliderLayer));
    wheel.radius = kWheelRadius;
    wheel.suspensionDistance = kTravel;
    wheel.suspensionSpring = {36000, 2400};
    wheel.forceAppPointDistance = 0.2f;
    wheel.sidewaysFriction = {0.2f, 1.1f, 0.5f, 0.9f};
    // Until it is first hitched.
    wheel.brakeTorque = 5000;
    // Collider and model are stored as a pair, left wheel first because of the order in
    // BuildTrailer.
    trailer.trailerWheels.push_back({wheel, model});
}

void AddTailLamps(Object& root) {
    using enum models::LampKind;
    Object& holder = root.AddChild("Lights");
    for (const auto& [kind, x, color] :
         {std::tuple{Tail, 0.52f, kRed}, {Indicator, 0.7f, kOrange}, {Reverse, 0.34f, kChalk}}) {
        // One lens mesh serves both sides. Lenses 0.16 wide at steps of 0.18 leave gaps of 0.02,
        // and the outermost ends at 0.78, within the bumper's 0.8. They sink 5 mm into the bumper,
        // so no gap shows behind them.
        const SharedMesh lens = ToMesh(BevelBox({0.16f, 0.1f, 0.03f}, 0.008f, color.Shaded(0.7f)));
        for (const float side : {-x, x}) effects::AddLamp(holder, {kind, {side, 0.405f, kBox.min.z - 0.06f}, lens});
    }
}

void BuildTrailer(Object& root) {
    // Baked once, however many trailers are built.
    static const SharedMesh mesh = ToMesh({Sides(), Chassis(), Load()});
    const VEXO_Settings& settings = VEXO_Script::VEXOSettings();
    root.SetLayer(Layer::Named(settings.VEXOLayer));
    AddModel(root.AddChild("Body"), mesh);
    // The drawbar's box stops short of the coupling, so that a car's bumper never nudges it away.
    for (const Bounds& box : {kBox, Bounds{{-0.25f, 0.38f, kBox.max.z}, {0.25f, 0.5f, kTrailerReach - 0.5f}}}) {
        // The drawbar's box ends at 2.4, half a metre behind the coupling.
        AddBoxCollider(root, box).SetMaterial(settings.vehicleColliderMaterial);
    }

    root.Add<ConfigurableJoint>().anchor = kForward * kTrailerReach;
    auto& trailer = root.Add<VEXO_TrailerController>();
    trailer.attacher = root.AddChild("Coupling", {0, kCouplingHeight, kTrailerReach}).Add<VEXO_TrailerAttacher>();
    // Both resets come before the values below, which therefore stand. Set earlier, they could be
    // replaced by a reset.
    trailer.attacher->Reset();
    trailer.Reset();
    // The mass centre is written to the marker and to the rigid body. Keep the two equal.
    trailer.COM->SetLocalPosition(kCentreOfMass);
    trailer.Rigid().SetMass(kMass).SetCenterOfMass(kCentreOfMass);
    trailer.maxAngle = 65;
    trailer.manualSetCameraDistanceAndHeight = true;
    trailer.TPSDistance = 10;
    trailer.TPSHeight = 3;

    AddLegs(root, trailer);
    for (const float side : {-1.0f, 1.0f}) AddWheel(root, trailer, side);
    AddTailLamps(root);
}

}  // namespace

Template<VEXO_TrailerController> Trailer() {
    return {"Trailer", &BuildTrailer};
}

// Models the bar around the ball, which is the object's origin, so that the attacher sits exactly
// at the hitch. The bar comes from the car in front, runs 0.12 lower and bends up to the ball.
void AddTowBar(Object& addons, const Vec3& hitch) {
    static const SharedMesh mesh =
        ToMesh({Tube({{0, -0.12f, 0.5f}, {0, -0.12f, 0.06f}, {0, -0.07f, 0}, {0, 0, 0}}, 0.018f, kIron),
                Sphere(0.03f, kChrome)});
    Object& ball = addons.AddChild("Tow Bar", hitch);
    AddModel(ball, mesh).castsShadows = false;
    ball.Add<VEXO_TrailerAttacher>().Reset();
}

}  // namespace ll::vehicles
