/*
 * Furnishes a house and turns the result into fittings that build it on a road piece. Furniture
 * that stays put is merged into the shared indoor model, with plain blocks for collision, while
 * doors, drawers and fans are queued as fittings, since each house needs its own moving copies.
 * Finish bakes the merged models into meshes and gives the design away, so it comes after all the
 * furniture. The two house fittings at the end then build from that design by reference, each time
 * they are run.
 */
#include "content/road/houses/HouseBuilder.h"

#include "content/kit/Meshes.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solids.h"
#include "content/models/scenery/Furniture.h"
#include "content/models/scenery/Props.h"
#include "content/road/builder/Fittings.h"
#include "content/sounds/SoundRigs.h"
#include "content/sounds/WorldSounds.h"
#include "game/road/House.h"
#include "game/road/props/CeilingFan.h"
#include "game/road/props/OpenShelf.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/Outline.h"

namespace ll::road {

using namespace kit;
using namespace palette;

namespace {

/// What is indoors is too small to make out through a window from farther off.
constexpr float kIndoorDrawDistance = 45;
// Doors and the lowest drawer start just at or above this height, and door heights are cut by it.
constexpr float kPlinth = 0.09f;
/// Clapboards, crockery and the slats of shutters cast no shadow that a player would miss.
constexpr float kHouseShadowCell = 0.12f;

void AddIndoorModel(Object& object, const SharedMesh& mesh) {
    AddModel(object, mesh).drawDistance = kIndoorDrawDistance;
}

// `position` is in the parent's space. Doors and drawers leave it at zero because their parent
// already stands at the hinge or the runners; the fan passes its own place.
template <class Usable>
Usable& AddUsable(Object& parent, std::string name, const SharedMesh& mesh, const Bounds& bounds,
                  const Vec3& position = {}) {
    Object& object = parent.AddChild(std::move(name), position);
    AddIndoorModel(object, mesh);
    // A trigger, so that a swinging door never pins the walker to a wall.
    AddBoxCollider(object, bounds).SetTrigger(true);
    object.Add<Outline>();
    Usable& usable = object.Add<Usable>();
    usable.isUseWithoutItem = true;
    return usable;
}

/// In the house's own space.
Mark Within(const Mark& house, const Mark& mark) {
    // The offset is turned back by the house's rotation. With the house at x = 10 turned half
    // round, a mark at x = 7 on the same z is 3 m off on the house's +x side.
    return {Inverse(house.Rotation()) * (mark.position - house.position), mark.heading - house.heading};
}

// What looted and merely standing houses have in common. Loot points and the House component are
// left to the caller.
Object& AddHouse(Object& parent, const HouseDesign& design, const Mark& mark) {
    Object& house = parent.AddChild("House", mark.position, mark.Rotation());
    AddModel(house, design.outside).shadowMesh = design.outsideShadow;
    AddModel(house, design.panes, GlassMaterial());
    AddModel(house, design.lamps, GlowMaterial()).castsShadows = false;
    // Beyond the fittings' distance the lamps behind the curtains hide the rooms, and the doorway alone shows them.
    MeshRenderer& rooms = AddModel(house, design.inside);
    rooms.drawDistance = kIndoorDrawDistance;
    rooms.shadowMesh = design.insideShadow;
    AddObstacle(house, design.collision, SurfaceType::wood);
    // Run for each house built, so that every one has doors and drawers that open on their own.
    for (const Fitting& fit : design.fittings) fit(house);

    // Measured from the ground, so the light hangs 1.7 m above the floor.
    Light& glow = house.AddChild("Glow", kUp * 2.0f).Add<Light>();
    glow.color = kLamp;
    glow.intensity = 0.8f;
    // It grows with the house: walls 12 m wide give a range of 9 m.
    glow.range = design.size.x * 0.75f;
    glow.drawDistance = 22;
    return house;
}

}  // namespace

Mark HouseBuilder::MarkOf(const FloorSpot& spot, const Vec3& offset) {
    // The offset is turned by the spot's heading and then moved to the spot, at floor height. A
    // spot at x = 2, z = -1 with heading 0 and offset {0, 0.92, 0.28} gives {2, 1.22, -0.72}.
    return Mark{{spot.x, HouseDesign::kFloor, spot.z}, spot.heading} * Mark{offset};
}

// The solid part is a single box around the model's bounds, so a hollow piece must be put block by
// block. A `top` below the full height leaves what rises above it, such as taps, without
// collision.
void HouseBuilder::Put(const Model& model, const FloorSpot& spot, std::optional<float> top) {
    Decorate(model, spot);
    const Bounds bounds = model.GetBounds();
    design.solid.Add(Block(bounds.min, {bounds.max.x, top.value_or(bounds.max.y), bounds.max.z}, kWhite),
                     MarkOf(spot).position, Yaw(spot.heading));
}

// Drawn only: nothing is added to the solid model, so the walker passes through it.
void HouseBuilder::Decorate(const Model& model, const FloorSpot& spot, float height) {
    inside.Add(model, MarkOf(spot, kUp * height).position, Yaw(spot.heading));
}

void HouseBuilder::Loot(const FloorSpot& spot, const Vec3& offset) {
    constexpr float kClearance = 0.01f;
    // The point is lifted 1 cm off the surface it was given. On the chest, 0.92 m high, it ends up
    // 1.23 m above the ground.
    design.lootPoints.push_back(MarkOf(spot, offset + kUp * kClearance).position);
}

// A house has one such place at most, so a second call replaces the first.
void HouseBuilder::FirstAid(const FloorSpot& spot, const Vec3& offset) {
    design.firstAid = MarkOf(spot, offset);
}

void HouseBuilder::ChestOfDrawers(const FloorSpot& spot) {
    constexpr Vec3 kSize{1.1f, 0.92f, 0.52f}, kDrawer{1.02f, 0.25f, 0.46f};
    constexpr float kTravel = 0.36f;
    AddCarcass(kSize, kWoodDark, spot);
    Loot(spot, {0, kSize.y, 0.28f});
    for (std::uint32_t i = 0; i < 3; ++i) {
        const Model drawer = models::Drawer(kDrawer, kWood, i + 1);
        // The drawers start at 0.095, 0.357 and 0.619. Each is 0.25 high, which leaves 12 mm
        // between them and ends the top one at 0.869, under the chest's 0.92.
        const Mark mark = MarkOf(spot, {0, kPlinth + 0.005f + i * 0.262f, kSize.z});
        // The captures are copies because the fitting runs long after this call. The mesh is made
        // once here, and every house shares it.
        design.fittings.push_back([=, mesh = ToMesh(drawer), bounds = drawer.GetBounds()](Object& house) {
            // The runners hold the place and heading, so the drawer slides along its own forward
            // axis. It opens 0.36 of its 0.46 depth and keeps 0.1 inside.
            Object& runners = house.AddChild("Runners", mark.position, mark.Rotation());
            AddUsable<OpenShelfMove>(runners, "Drawer", mesh, bounds).openPosition = kForward * kTravel;
        });
    }
}

void HouseBuilder::Cupboard(const FloorSpot& spot) {
    constexpr Vec3 kSize{0.85f, 1.9f, 0.62f};
    constexpr float kShelf = 0.8f;
    AddCarcass(kSize, kWoodDark, spot);
    // The board ends at 0.58, short of the front at 0.62, so that it clears the door. Its top is
    // at `kShelf`, where the loot point lies.
    Put(Block({-0.39f, kShelf - 0.03f, 0.03f}, {0.39f, kShelf, 0.58f}, kWood), spot);
    Decorate(BevelBox({0.5f, 0.12f, 0.4f}, 0.04f, kCanvas).At(0, 0.15f, 0.3f).Repeated(3, {0.02f, 0.12f, 0}) +
                 models::WallShelf(4).Scaled(0.68f).At(0, 1.5f, 0.04f),
             spot);
    Loot(spot, {0, kShelf, 0.32f});
    // The hinge is at the right edge and the door hangs to its left. It is 1.9 - 0.09 - 0.04 =
    // 1.77 high and so ends 4 cm below the top.
    AddDoor(models::CupboardDoor({kSize.x, kSize.y - kPlinth - 0.04f}, colors.accent),
            MarkOf(spot, {kSize.x / 2, kPlinth, kSize.z}), false);
}

void HouseBuilder::Fridge(const FloorSpot& spot) {
    constexpr Vec3 kSize{0.72f, 1.55f, 0.6f};
    AddCarcass(kSize, kChalk, spot);
    // These shelves are decoration without collision, and unlike the cupboard the fridge has no
    // loot point. The meal stands at 0.565, the top of the lower shelf.
    Decorate(Block({-0.32f, 0.55f, 0.03f}, {0.32f, 0.565f, 0.54f}, kGlass).Repeated(2, {0, 0.45f, 0}) +
                 models::LastMeal().At(0, 0.565f, 0.22f),
             spot);
    AddDoor(models::CupboardDoor({kSize.x, kSize.y - kPlinth - 0.04f}, kChalk),
            MarkOf(spot, {kSize.x / 2, kPlinth, kSize.z}), true);
}

void HouseBuilder::KitchenCounter(const FloorSpot& spot) {
    // The carcass stops 5 cm below the worktop's height to leave room for the slab.
    constexpr Vec3 kSize{1.76f, models::kWorktopHeight - 0.05f, 0.56f};
    constexpr float kDoor = kSize.x / 3, kShelf = 0.45f;
    AddCarcass(kSize, colors.accent, spot);
    Put(Block({-kSize.x / 2, kShelf - 0.03f, 0.03f}, {kSize.x / 2, kShelf, kSize.z - 0.04f}, kWood), spot);
    // Crockery, not tins, which would look like something to take.
    Decorate(models::Crockery(5).Scaled(0.8f).At(-0.45f, kShelf, 0.04f) +
                 models::Crockery(6).Scaled(0.8f).At(0.45f, kPlinth, 0.06f),
             spot);
    Put(models::Worktop(), spot, models::kWorktopHeight);
    for (int i = 1; i <= 3; ++i) {
        // Each hinge sits 1 cm inside the right end of its third, at about -0.30, 0.28 and 0.87.
        // Doors 2 cm narrower than a third then leave a 2 cm gap between neighbours.
        AddDoor(models::CupboardDoor({kDoor - 0.02f, kSize.y - kPlinth - 0.03f}, colors.accent.Shaded(1.1f)),
                MarkOf(spot, {i * kDoor - kSize.x / 2 - 0.01f, kPlinth, kSize.z}), false);
    }
}

void HouseBuilder::Fan(const FloorSpot& spot) {
    const Model blades = models::FanBlades();
    // Only the position is kept, so the spot's heading does not turn the fan.
    design.fittings.push_back([mesh = ToMesh(blades), bounds = blades.GetBounds(),
                               place = MarkOf(spot, kUp * kCeiling).position](Object& house) {
        CeilingFan& fan = AddUsable<CeilingFan>(house, "Fan", mesh, bounds, place);
        fan.rotateSpeed = {0, 6, 0};
        fan.fanSound = sounds::AddPositionalSource(fan.Owner(), sounds::CeilingFan(), 1.5f, 12);
        fan.fanSound->loop = true;
    });
}

// Call it once and last: the design is moved out, and furniture added afterwards would reach no
// mesh.
HouseDesign HouseBuilder::Finish() {
    design.outside = ToMesh(outside);
    design.inside = ToMesh(inside);
    design.outsideShadow = ToShadowMesh({outside}, kHouseShadowCell);
    design.insideShadow = ToShadowMesh({inside}, kHouseShadowCell);
    design.panes = ToMesh(panes);
    design.lamps = ToMesh(lamps);
    design.collision = ToCollisionMesh(design.solid);
    // A member is not moved on return by itself; without std::move the whole design would be
    // copied.
    return std::move(design);
}

// Each panel is put by itself so that the collision stays hollow and the shelves and loot inside
// can be reached.
void HouseBuilder::AddCarcass(const Vec3& size, const Color& paint, const FloorSpot& spot) {
    for (const Bounds& block : models::CarcassBlocks(size)) Put(Block(block.min, block.max, paint), spot);
}

void HouseBuilder::AddDoor(const Model& door, const Mark& hinge, bool isMetal) {
    // Uses only copies of the arguments. Reading a member here would capture `this`, and the
    // builder may be gone when the fitting runs.
    design.fittings.push_back([=, mesh = ToMesh(door), bounds = door.GetBounds()](Object& house) {
        OpenShelf& shelf =
            AddUsable<OpenShelfRotate>(house.AddChild("Hinge", hinge.position, hinge.Rotation()), "Door", mesh, bounds);
        // A turn about the hinge's upright axis, whereas for a drawer the same field is a distance
        // to slide.
        shelf.openPosition = {0, 100, 0};
        shelf.isUniqueSound = isMetal;
        if (!isMetal) return;
        shelf.openSound = sounds::MetalDoorOpen();
        shelf.closeSound = sounds::MetalDoorClose();
    });
}

Fitting LootedHouse(const HouseDesign& design, const Mark& mark, const Mark& letterbox) {
    constexpr float kLetterboxMass = 12;
    // `design` is held by reference and must outlive the fitting, while the marks are taken by
    // value. The letterbox is worked out in the house's space because it becomes a part of the
    // house.
    return [&design, mark,
            post = Knockable(models::Mailbox(design.paint), Within(mark, letterbox), kLetterboxMass)](Object& parent) {
        Object& house = AddHouse(parent, design, mark);
        post(house);
        house.Add<House>();
        for (const Vec3& point : design.lootPoints) house.AddChild("Loot point", point).Add<HouseSpawnItemPoint>();
        if (design.firstAid) SpareFirstAid (*design.firstAid)(house);
        // Comes after everything is attached, so that the letterbox, loot points and furniture are
        // switched off and on with the house.
        house.SetActive(false);
    };
}

// The same house with working doors, but active from the start and without loot points, letterbox
// or House component. `design` is again held by reference.
Fitting StandingHouse(const HouseDesign& design, const Mark& mark) {
    return [&design, mark](Object& parent) { AddHouse(parent, design, mark); };
}

}  // namespace ll::road
