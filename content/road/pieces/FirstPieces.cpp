#include "content/road/builder/Pass.h"
#include "content/road/pieces/Dressing.h"
#include "content/road/pieces/Plans.h"

namespace ll::road::plans {

using namespace kit;
using namespace models;
using namespace palette;

PiecePlan PoplarAvenue() {
    // Past the boarded-up cottage, a house where someone still keeps the lamps lit.
    constexpr Spot kCottage{215, -34}, kHome{290, -21};
    PieceBuilder piece({.seed = 11,
                        .length = 420,
                        // The first bend a new driver meets, just as he has found the throttle: a gentle one, as is
                        // the other first piece's.
                        .bends = {{30, 0}, {190, 12}, {350, 0}},
                        .left = {.widths = {{0, 15}}, .fence = FenceStyle::Rails, .plain = 34, .hillHeight = 18},
                        .right = {.widths = {{0, 15}}, .fence = FenceStyle::StoneWall, .plain = 40, .hillHeight = 20},
                        .clearings = {{kCottage, 9, false}, Plot(kHome)},
                        .grass = Lerp(kGrass, kGrassOlive, 0.3f)});
    piece.Fit(WalkerWall(piece.Length() - kRunOut));
    piece.PutLoose(RoadSign("HOPE WELLS\nKEEP GOING"), {104, 9}, kOncoming, 40);
    piece.Put(Cottage(kCream, kRust), kCottage, 90);
    // Boarded up beyond the fence: the sign saves the player a climb.
    piece.PutLoose(HandSign("EMPTY\nWE LOOKED"), {200, -13}, 165, 15);
    piece.PutLoose(HandSign("APPLES\nTAKE THEM ALL"), {178, 7.8f}, 195, 15);
    piece.Put(Crate(0.7f), {180, 9.5f}, 20);
    piece.Fit(Knockable(Crate(0.7f), piece.MarkAt({176, 6.3f}, 10), 10));
    for (int i = 0; i < 4; ++i) piece.Put(Beehive(), {236.0f + i * 2.2f, -19}, 90);
    AddKeptHomestead(piece, houses::BrownCabin(), kHome);

    // Far enough out that a first drive which runs wide in the bend has room to come back.
    for (float z = 116; z < 340; z += 14) {
        for (float side : {-12.5f, 12.5f}) {
            // A gap in the avenue where the home's drive meets the road.
            if (side < 0 && std::abs(z - kHome.z) < Plot(kHome).radius) continue;
            piece.Plant(flora::Poplars()[RoundToInt(z * 0.37f + side + 11) % 6], {z, side}, z * 9);
        }
    }
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 13; ++i)
            piece.Plant(flora::AppleTrees()[(row + i) % 6], {150.0f + i * 9, 22.0f + row * 8}, i * 70.0f);
    }
    piece.Scatter({.kinds = flora::Oaks(), .count = 40, .sides = {20, 55}, .onlySide = -1, .cover = 0.5f});
    ScatterWoods(piece, flora::FarOaks(), 420);
    ScatterWoods(piece, flora::FarPines(), 300);
    ScatterScrub(piece, 0.8f);
    DressPasses(piece, flora::Oaks(), PassLook::Wooded);
    return piece.Finish();
}

PiecePlan ChapelHill() {
    constexpr Spot kChapel{232, 30}, kGraves{205, 24}, kHome{300, -21};
    PieceBuilder piece({.seed = 12,
                        .length = 440,
                        .bends = {{20, 0}, {200, -18}, {376, 0}},
                        .rises = {{150, 0}, {226, 3}},
                        .left = {.widths = {{0, 18}}, .fence = FenceStyle::Wire, .plain = 25},
                        .right = {.widths = {{0, 14}}, .fence = FenceStyle::StoneWall, .plain = 26},
                        .clearings = {{kChapel, 13}, {kGraves, 11}, Plot(kHome)}});
    piece.Fit(WalkerWall(piece.Length() - kRunOut));
    piece.PutLoose(RoadSign("HOPE WELLS\nKEEP GOING"), {104, 9}, kOncoming, 40);
    piece.Put(Chapel(), kChapel, -115);
    piece.Patch({226, 15}, {11, 4}, kGravel);
    piece.PutLoose(HandSign("BACK IN\n5 MINUTES\n- GOD"), {219, 8.5f}, 205, 15);
    piece.Put(Bench(), {239, 19}, -90);
    piece.Fit(Crows(piece.MarkAt(kChapel).position + kUp * 17.0f));
    for (std::uint32_t i = 0; i < 20; ++i) {
        const Model mound = Rock({1, 0.4f, 2}, i % 3 ? kGrassOlive : kDirt, i).At(0, 0, 1.2f) +
                            flora::Flowers()[i % 6].At(0.4f, 0, 0.3f);
        piece.Put(Gravestone(i) + mound, {kGraves.z - 7 + i % 5 * 3.2f, kGraves.side - 6 + i / 5 * 3.6f}, -90,
                  Solid::Mesh);
    }
    piece.Put(flora::DeadTrees()[1].Scaled(1.4f), {194, 29});
    AddCones(piece, {140, 4.9f}, {152, 4.2f}, 3);
    piece.Lay(CarWreck(1), {158, 7.4f}, 8);
    // The verger's, across the road from his chapel, and still lived in.
    AddKeptHomestead(piece, houses::YellowCottage(), kHome);

    piece.PowerLine(-12);
    ScatterTrees(piece, flora::Oaks(), 90);
    ScatterTrees(piece, flora::Pines(), 70, 0.35f);
    ScatterWoods(piece, flora::FarPines(), 750);
    ScatterScrub(piece);
    DressPasses(piece, flora::Pines(), PassLook::Felled);
    return piece.Finish();
}

}  // namespace ll::road::plans
