/*
 * Builds the places that act on a car as it drives in, and the loose props it can knock over. A
 * station is a site object with a shared mesh and solid posts, plus a child trigger from AddZone
 * that carries the station's component; AddZone returns that component so the caller can tune it.
 * Props go another way: Prop packs mesh, collider and body into a template, and AddProps places
 * many copies of it.
 */
#include "vehicle/extras/stations/Stations.h"

#include "content/kit/Meshes.h"
#include "content/kit/Palette.h"
#include "content/kit/Solids.h"
#include "content/models/scenery/Buildings.h"
#include "content/models/scenery/Props.h"
#include "content/models/scenery/Signs.h"
#include "content/scenes/city/Parts.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/extras/stations/VEXO_Prop.h"

namespace ll::city {

using namespace kit;
using namespace models;
using namespace palette;

namespace {

constexpr float kPortalRadius = 3.6f;
const Vec3 kPortalMiddle{0, 2.3f, 0};
constexpr float kSpikesWidth = 6;

/// The trigger stands on the ground, on a child that rays pass through.
template <class Station>
Station& AddZone(Object& site, const Vec3& size) {
    Object& zone = site.AddChild("Zone");
    zone.SetLayer(kIgnoreRaycastLayer);
    // Raised by half its height, since the box is given by its middle. The child has a layer of
    // its own, so rays still hit the site's solid parts.
    AddBoxCollider(zone, Bounds::Around(kUp * (size.y / 2), size)).SetTrigger(true);
    return zone.Add<Station>();
}

// The place is in the site's space, so posts turn with a site that has a yaw.
void AddPost(Object& site, const Vec2& place, const Vec3& size) {
    AddBoxCollider(site, Bounds::Around(OnGround(place, size.y / 2), size));
}

void AddFillingStation(Object& town) {
    static const SharedMesh mesh = ToMesh({PumpCanopy(), FuelPump(kRed).At(1.5f, 0.16f, 0).PairedX()});
    Object& site = town.AddChild("Filling Station", OnGround(kPumps));
    AddModel(site, mesh);
    // One long box stands for the whole row of pumps. The zone is 9 deep against its 0.9, which
    // leaves about 4 on either side for a car to stop in.
    AddPost(site, {}, {9.2f, 2, 0.9f});
    AddZone<VEXO_GasStation>(site, {10, 3, 9}).refillSpeed = 2;
}

void AddWorkshop(Object& town) {
    const Vec2 plan{10, 7};
    static const SharedMesh mesh =
        ToMesh({Shelter(plan, 4.2f, kTealDark), Signboard("REPAIRS", 0.6f, kTealDark, kCream).At(0, 4.9f, plan.y / 2),
                Workbench().At(-1.5f, 0, -4.2f), TyreStack(4).At(1.2f, 0, -4.2f), TyreStack(2).At(2.1f, 0, -4.3f),
                Barrel(kRed).At(3.3f, 0, -4.2f)});
    // The half turn brings the sign to the -Z side and the bench, tyres and barrel to the far end,
    // where they don't block the entrance.
    Object& site = town.AddChild("Workshop", OnGround(kWorkshop), Yaw(180));
    AddModel(site, mesh);
    for (const Vec2& corner : {Vec2{-1, -1}, {-1, 1}, {1, -1}, {1, 1}})
        AddPost(site, corner * plan / 2.0f, {0.2f, 4, 0.2f});
    // Covers x -2.6 to 3.6, so a single box serves for the bench, both stacks of tyres and the
    // barrel.
    AddPost(site, {0.5f, -4.2f}, {6.2f, 1, 0.8f});
    AddZone<VEXO_RepairStation>(site, {6, 3, 4.5f});
}

void AddSpeedZone(Object& town) {
    // The second sign is the first one turned half way round the middle, at (-6.6, 17). So each
    // stands on the right of the drivers it faces, 5 before the zone, which reaches 12 either way.
    static const SharedMesh mesh = ToMesh(SpeedSign("20").Turned(0, 180, 0).At(6.6f, 0, -17).Radial(2));
    Object& site = town.AddChild("Speed Zone", OnGround(kSpeedZone));
    AddModel(site, mesh);
    AddZone<VEXO_SpeedLimiter>(site, {kCrossStreet.Size().x - 1, 3, 24});
}

Model PortalFrame() {
    const Model coil = BevelBox({0.8f, 0.55f, 1}, 0.08f, kRust).At(kPortalRadius, 0, 0);
    // The torus is made lying flat and has to be stood up. The coils are 45 degrees apart, and the
    // extra 22.5 moves them off the level of the ring's middle and off its top and bottom.
    const Model ring =
        Torus(kPortalRadius, 0.26f, kSteel, 24).Turned(90, 0, 0) + coil.Radial(8, kForward).Turned(0, 0, 22.5f);
    const Model foot = Taper({1.5f, 2.6f}, {0.7f, 1.1f}, 1.5f, kConcrete).At(kPortalRadius, 0.75f, 0);
    // The ring's middle is only 2.3 high for a radius of 3.6, so its lowest part is underground.
    // At ground level the opening is about 5.5 wide, which the zone's 5.6 matches.
    return {ring.At(kPortalMiddle), foot.PairedX(),
            Signboard("TO HIGH STREET", 0.42f, kCharcoal, kCream).Turned(0, 180, 0).At(0, 6.7f, -0.3f)};
}

void AddTeleporter(Object& town) {
    const Color glow = Lerp(kTeal, kWhite, 0.35f).Shaded(1.3f);
    // Stands a flat shape up and lifts it to the ring's middle, so that rim and pane sit exactly
    // within the frame.
    const auto upright = [](const Model& model) { return ToMesh(model.Turned(90, 0, 0).At(kPortalMiddle)); };
    static const SharedMesh frame = ToMesh(PortalFrame());
    static const SharedMesh rim = upright(Torus(kPortalRadius - 0.42f, 0.08f, glow, 24));
    static const SharedMesh pane = upright(Cylinder(kPortalRadius - 0.42f, 0.01f, glow, 24));
    Object& site = town.AddChild("Teleporter", OnGround(kTeleporter));
    AddModel(site, frame);
    AddModel(site.AddChild("Rim"), rim, GlowMaterial()).castsShadows = false;
    AddModel(site.AddChild("Pane"), pane, GlassMaterial()).castsShadows = false;
    for (const float x : {-kPortalRadius, kPortalRadius}) AddPost(site, {x, 0}, {1.2f, 3, 2.2f});
    // The zone is only 0.4 deep, so a car is taken as it reaches the pane and not on the approach.
    // The arrival point hangs under the town, because its place is in town coordinates and not
    // relative to this site; it faces +X.
    AddZone<VEXO_Teleporter>(site, {5.6f, 4, 0.4f}).spawnPoint =
        town.AddChild("Arrival", OnGround(kArrival, 0.05f), Yaw(90));
}

void AddSpikeStrip(Object& town) {
    constexpr int kLinks = 12;
    constexpr float kLink = kSpikesWidth / kLinks;
    // One link is 0.5 long. Its three spikes advance by a third of that while z goes from -0.28 to
    // 0.10, so they follow the slanting beam. Mirrored in Z, the beams cross, and twelve links
    // make a lattice 6 long.
    const Model link = Beam({0, 0.02f, -0.28f}, {kLink, 0.02f, 0.28f}, {0.06f, 0.04f}, kCharcoal) +
                       Cone(0.028f, 0, 0.17f, kChrome, 4).At(0, 0.12f, -0.28f).Repeated(3, {kLink / 3, 0, 0.19f});
    static const SharedMesh mesh =
        ToMesh({link.PairedZ().Repeated(kLinks, kRight * kLink).At(-kSpikesWidth / 2, 0, 0),
                HazardBoard({0.9f, 0.25f, 0.7f}).At(kSpikesWidth / 2 + 0.45f, 0.125f, 0).PairedX(),
                WarningSign("!").Turned(0, 180, 0).At(kSpikesWidth / 2 + 1.4f, 0, 0)});
    Object& site = town.AddChild("Spike Strip", OnGround(kSpikeStrip));
    AddModel(site, mesh);
    // As high as the tops of the wheels' travel, which is what the strip looks for.
    AddZone<VEXO_SpikeStrip>(site, {kSpikesWidth, 0.9f, 0.8f});
}

Template<> Prop(std::string name, const Model& model, float mass) {
    // The mesh is made once per kind of prop and captured along with the bounds by value, so the
    // template stays usable after the model is gone and its copies share one mesh.
    const auto build = [mesh = ToMesh(model), bounds = model.GetBounds(), mass](Object& root) {
        AddModel(root, mesh);
        // The box starts at height 0 whatever the model's lowest point is, so a prop placed at
        // ground level rests there without being pushed up.
        AddBoxCollider(root, {{bounds.min.x, 0, bounds.min.z}, bounds.max});
        root.Add<RigidBody>().SetMass(mass).interpolate = true;
        root.Add<VEXO_Prop>().destroyAfterCollision = 6;
    };
    return {std::move(name), build};
}

}  // namespace

void AddStations(Object& town) {
    AddFillingStation(town);
    AddWorkshop(town);
    AddSpeedZone(town);
    AddTeleporter(town);
    AddSpikeStrip(town);
}

void AddProps(Object& town) {
    constexpr float kCrateSize = 0.9f;
    const Template<> cone = Prop("Cone", TrafficCone(), 4), barrel = Prop("Barrel", Barrel(kOrange), 22),
                     crate = Prop("Crate", Crate(kCrateSize), 14);
    Object& props = town.AddChild("Props");
    for (float x = 22; x <= 58; x += 6) cone.InstantiateUnder(props, {x, 0, -30});
    for (float z = -52; z <= -24; z += 7) cone.InstantiateUnder(props, {0, 0, z});
    // Rows of one, two and three, centred by `across`: row 2 gives -1, 0 and 1. The barrels form a
    // triangle on the ground with its tip at z 24. The crates use the same rows upright: three at
    // height 0, two at 0.9 and one at 1.8.
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i <= row; ++i) {
            const float across = static_cast<float>(i) - static_cast<float>(row) / 2;
            barrel.InstantiateUnder(props, {kSpikeStrip.x + across * 0.9f, 0, 24 + 0.9f * static_cast<float>(row)});
            crate.InstantiateUnder(props,
                                   {44 + across * (kCrateSize + 0.1f), kCrateSize * static_cast<float>(2 - row), 0});
        }
    }
}

}  // namespace ll::city
