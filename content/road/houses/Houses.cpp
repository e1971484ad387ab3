/*
 * Furnishes three floor plans and offers each in two colour schemes, as six finished designs.
 * Constructing a HouseBuilder already raises the shell, so the functions here only add furniture,
 * decoration and loot, and end with Finish. Places are in metres from the middle of the house,
 * with the front at positive z; the At methods give spots against a wall, already turned to the
 * room. Every positive x lies to the right as seen from the back wall's fixed frame, so a plan's
 * back windows, which count the other way, appear here with their sign changed.
 */
#include "content/kit/Palette.h"
#include "content/models/scenery/Furniture.h"
#include "content/models/scenery/Props.h"
#include "content/road/houses/HouseBuilder.h"

namespace ll::road::houses {

using namespace models;
using namespace palette;

namespace {

constexpr float kPictureHeight = 1.75f;

/// A table with a loot point, between two chairs that have been pushed back.
void Dining(HouseBuilder& house, float x, float z) {
    // Loot sits 0.3 m to one side of the table's middle and the meal 0.4 m to the other, so they
    // do not cover each other.
    house.Put(Table({1.4f, 0.85f}), {x, z});
    house.Decorate(LastMeal(), {x - 0.4f, z - 0.1f}, kTableHeight);
    house.Loot({x, z}, {0.3f, kTableHeight, 0});
    // The table's edges are 0.425 m and 0.7 m from its middle, so both chairs stand about 0.2 m
    // clear of them, slightly askew.
    house.Put(Chair(house.Colors().accent), {x - 0.3f, z - 0.62f, 8});
    house.Put(Chair(house.Colors().accent), {x - 0.9f, z + 0.05f, 80});
}

/// Along the back wall from `x` on to the right, 3.6 m in all.
void Kitchen(HouseBuilder& house, float x) {
    // The counter's centre matches a back window in each plan. The cabin starts its kitchen at
    // -3.5, so the counter is at -1.75, and its back window 1.75 is mirrored to the same place.
    // Move one and the other has to follow.
    const FloorSpot counter = house.AtBack(x + 1.75f);
    house.Fridge(house.AtBack(x + 0.42f));
    house.KitchenCounter(counter);
    // Measured from the counter's own spot: 0.45 m along it and 0.32 m out from the wall, on the
    // worktop.
    house.Loot(counter, {0.45f, kWorktopHeight, 0.32f});
    house.Put(Stove(HouseBuilder::kCeiling), house.AtBack(x + 3.15f), 1);
}

/// Returns the spot, for whatever lies on the blanket.
FloorSpot Sleeping(HouseBuilder& house, const FloorSpot& spot, const Color& blanket) {
    // Bed and picture share one spot, which hangs the picture over the head of the bed.
    house.Put(Bed(blanket), spot, kMattressHeight);
    house.Decorate(Picture({0.8f, 0.5f}, 1), spot, kPictureHeight);
    return spot;
}

HouseDesign Cabin(const HouseColors& colors, bool hasFirstAid) {
    // The inner faces of the side walls are at -3.55 and 3.55. The kitchen takes -3.5 to 0.1 of
    // the back wall, and the cupboard and bed share the rest.
    HouseBuilder house({.size = {7.5f, 6}, .frontWindows = {-2.2f}, .backWindows = {1.75f}}, colors);
    Kitchen(house, -3.5f);
    Dining(house, -1.9f, 0.7f);
    const FloorSpot bed = Sleeping(house, house.AtBack(2.75f), kRed);
    // Offsets from the bed: loot lies to one side of the blanket and the first aid to the other,
    // so both have room when hasFirstAid is set.
    house.Loot(bed, {-0.25f, kMattressHeight, 1.4f});
    if (hasFirstAid) house.FirstAid(bed, {0.3f, kMattressHeight, 1.7f});
    house.Cupboard(house.AtBack(1.1f));
    house.ChestOfDrawers(house.AtRight(1.3f));
    house.Decorate(Picture({0.5f, 0.65f}, 2), house.AtRight(1.3f), kPictureHeight);
    house.Decorate(WallShelf(1), house.AtLeft(-1.2f), 1.6f);
    house.Put(Sofa(1, kOlive), house.AtFront(2));
    house.Decorate(Rug({2.2f, 1.5f}, kRed, kCanvas), {0.8f, 0.5f, 85});
    house.Decorate(Litter(1.2f, 1), {0.3f, -0.6f});
    house.Fan({0.3f, 0.3f});
    return house.Finish();
}

HouseDesign Cottage(const HouseColors& colors, bool hasFirstAid) {
    // The partition at 1.35 splits the house into a living room with the kitchen on the left and a
    // bedroom on the right.
    HouseBuilder house(
        {.size = {9.5f, 6.5f}, .frontWindows = {-2.2f, 3.5f}, .backWindows = {2.75f}, .partitions = {1.35f}}, colors);
    Kitchen(house, -4.5f);
    Dining(house, -2.7f, 0.1f);
    house.Put(Bookcase(2), house.AtBack(0.3f));
    house.Put(Sofa(2, kPlum), house.AtFront(-2.9f));
    house.Decorate(WallShelf(2), house.AtLeft(-1.4f), 1.6f);
    // On the partition: its left face is at 1.25, so 1.24 with heading -90 hangs the picture 1 cm
    // clear of it, facing the living room. The At methods know only the outer walls.
    house.Decorate(Picture({0.9f, 0.6f}, 4), {1.24f, -1, -90}, kPictureHeight);
    house.Decorate(Rug({2.4f, 1.5f}, kTealDark, kCream), {-0.2f, 0.6f, 92});
    house.Decorate(Litter(1.1f, 2), {-0.8f, -1});
    house.Fan({-0.7f, 0});

    // From here on everything belongs to the bedroom, right of the partition's other face at 1.45.
    const FloorSpot bed = Sleeping(house, house.AtBack(3.75f), kMustard);
    house.Loot(bed, {-0.25f, kMattressHeight, 1.4f});
    if (hasFirstAid) house.FirstAid(bed, {0.3f, kMattressHeight, 1.7f});
    house.Cupboard(house.AtBack(2));
    house.ChestOfDrawers(house.AtRight(1.3f));
    house.Decorate(Picture({0.45f, 0.6f}, 3), house.AtRight(1.3f), kPictureHeight);
    house.Decorate(Suitcase(kLeather), {2.3f, 2.65f, 15});
    house.Decorate(Rug({1.5f, 1}, kRust, kCanvas), {2.9f, 0.6f, 5});
    return house.Finish();
}

HouseDesign Ranch(const HouseColors& colors, bool hasFirstAid) {
    // Two partitions make three rooms: kitchen, living room and bedroom. Their faces lie 0.1 m to
    // either side of these values, which the spots at 2.44 and -1.84 below rely on.
    HouseBuilder house(
        {.size = {12, 6.5f}, .frontWindows = {-4.3f, 4.3f}, .backWindows = {0, 4}, .partitions = {-1.95f, 2.55f}},
        colors);
    Kitchen(house, -5.75f);
    Dining(house, -4.4f, -0.3f);
    house.Decorate(WallShelf(3), house.AtLeft(-1.4f), 1.6f);
    house.Decorate(Litter(0.9f, 3), {-4, 1.6f});
    house.Put(Crate(0.6f), {-5.4f, 2.6f, 8});
    // The shift is made on the model, before it is turned to the room, so it moves the bench 0.35
    // m away from the front wall.
    house.Put(Bench().At(0, 0, 0.35f), house.AtFront(-4));
    house.Decorate(Rug({1.8f, 0.9f}, kTeal, kCanvas), {-4.1f, -1.85f});

    house.Put(Sofa(2.3f, kTealDark), house.AtBack(0));
    house.Put(Television(), {2.44f, -1.1f, -90}, 0.95f);
    house.Put(Bookcase(5), {-1.84f, -0.9f, 90});
    house.Decorate(Picture({0.9f, 0.6f}, 6), {2.44f, -1.1f, -90}, kPictureHeight + 0.1f);
    house.Decorate(Rug({2.6f, 1.8f}, kRed, kMustard), {0.3f, -0.6f, -3});
    constexpr float kLow = 0.6f;
    // The dining table made lower by scaling its height alone. The loot below uses the same
    // factor, or it would hover above the top.
    house.Put(Table({1.1f, 0.6f}).Scaled({1, kLow, 1}), {0.2f, -1.45f});
    house.Loot({0.2f, -1.45f}, kUp * (kTableHeight * kLow));
    house.Fan({0.3f, 0});

    const FloorSpot bed = Sleeping(house, house.AtBack(5), kBlue);
    // This bed carries no other loot, unlike those in the cabin and the cottage; the low table
    // holds it instead.
    if (hasFirstAid) house.FirstAid(bed, {-0.2f, kMattressHeight, 1.6f});
    house.Cupboard(house.AtBack(3.25f));
    house.ChestOfDrawers(house.AtRight(1.3f));
    house.Decorate(Picture({0.45f, 0.6f}, 5), house.AtRight(1.3f), kPictureHeight);
    house.Decorate(Rug({1.5f, 1}, kOlive, kCream), {4.1f, 0.6f, -6});
    return house.Finish();
}

}  // namespace

// Built on the first call and then kept, so later calls cost nothing and every caller shares one
// unchanging design. The reference stays good until the program ends. The functions below work the
// same way, and of each pair with the same plan exactly one has first aid.
const HouseDesign& BrownCabin() {
    static const HouseDesign design =
        Cabin({.boards = kWood, .roof = kTealDark, .wallpaper = kPlaster, .accent = kGreen}, true);
    return design;
}

const HouseDesign& RedCabin() {
    static const HouseDesign design =
        Cabin({.boards = kBrick, .roof = kSteel, .wallpaper = Lerp(kSage, kCream, 0.5f), .accent = kMustard}, false);
    return design;
}

const HouseDesign& TealCottage() {
    static const HouseDesign design =
        Cottage({.boards = kTeal, .roof = kRust, .wallpaper = Lerp(kMustard, kCream, 0.65f), .accent = kRed}, false);
    return design;
}

// The iron is lightened for the roof, and the boards and wallpaper are blended towards cream, by
// 30% and 60%, to look faded.
const HouseDesign& YellowCottage() {
    static const HouseDesign design = Cottage({.boards = Lerp(kMustard, kCream, 0.3f),
                                               .roof = kIron.Shaded(1.4f),
                                               .wallpaper = Lerp(kTeal, kCream, 0.6f),
                                               .accent = kTealDark},
                                              true);
    return design;
}

const HouseDesign& WhiteRanch() {
    static const HouseDesign design =
        Ranch({.boards = kChalk, .roof = kRed, .wallpaper = Lerp(kClay, kCream, 0.65f), .accent = kTeal}, true);
    return design;
}

const HouseDesign& BlueRanch() {
    static const HouseDesign design = Ranch(
        {.boards = Lerp(kBlue, kCream, 0.2f), .roof = kRustDark, .wallpaper = kPlaster, .accent = kOrange}, false);
    return design;
}

}  // namespace ll::road::houses
