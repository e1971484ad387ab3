/*
 * Shapes the rough country from two functions of world position: GroundAt names the surface and
 * HeightShare gives the height. The terrain, its coloured looks and the answers given to the
 * scenery code all go back to them, which keeps grip, colour and placed objects in agreement.
 * RoughCountry samples both into a grid, and LooksOf turns the triangles of the finished terrain
 * into a model.
 */
#include "content/kit/Palette.h"
#include "content/scenes/proving/Models.h"
#include "content/settings/Surfaces.h"
#include "platform/physics/Terrain.h"

namespace ll::proving {
namespace {

constexpr int kCells = 96;
constexpr float kHillHeight = 11;
/// The rim lies just under the meadow, so that the hills rise out of it without a step.
constexpr float kRimLevel = kMeadowLevel - 0.1f;
constexpr float kFoothills = 55;  ///< m over which they do
constexpr float kTrackRadius = 78;
constexpr float kTrackHalfWidth = 5.5f;
constexpr float kSandRadius = 46;

surfaces::Ground GroundAt(const Vec2& place) {
    const Vec2 fromCenter = place - kRoughCountry.Center();
    const float distance = Length(fromCenter);
    const bool onLoop = std::abs(distance - kTrackRadius) < kTrackHalfWidth;
    const bool onApproach = std::abs(fromCenter.x) < kTrackHalfWidth && fromCenter.y > kTrackRadius;
    if (onLoop || onApproach) return surfaces::kAsphalt;
    // Noise from 0 to 1 moves the shore between 31 and 61 m, short of the loop's inner edge at
    // 72.5.
    const float shore = kSandRadius + 30 * (PerlinNoise(place.x / 30, place.y / 30) - 0.5f);
    return distance < shore ? surfaces::kSand : surfaces::kGrass;
}

/// 0..1.
float HeightShare(const Vec2& place) {
    const Vec2 inside = glm::min(place - kRoughCountry.min, kRoughCountry.max - place);
    const float hills = 0.15f + 0.85f * PerlinNoise(place.x / 70 + 3, place.y / 70 + 8);
    // Dunes fade in between 66 and 30 m from the centre, so the loop, which begins at 72.5 m,
    // stays free of them. Weights of 0.8 and 0.2 let hills and dunes together just reach 1.
    const float dunes = 0.2f * PerlinNoise(place.x / 13, place.y / 19) *
                        SmoothStep(InverseLerp(kTrackRadius - 12, 30, Length(place - kRoughCountry.Center())));
    return Clamp01((0.8f * hills + dunes) * SmoothStep(inside.x / kFoothills) * SmoothStep(inside.y / kFoothills));
}

Vec2 PlaceOf(float column, float row) {
    return kRoughCountry.min + kRoughCountry.Size() * Vec2{column, row} / static_cast<float>(kCells);
}

Color ColorAt(const Vec2& place) {
    const surfaces::Ground ground = GroundAt(place);
    if (ground == surfaces::kGrass) return GrassColor(place);
    return ground == surfaces::kSand ? palette::kSand : palette::kAsphalt.Shaded(1.2f);
}

}  // namespace

Vec3 RoughCountryCorner() {
    return {kRoughCountry.min.x, kRimLevel, kRoughCountry.min.y};
}

float GroundHeight(const Vec2& place) {
    // Close to the rim the terrain lies below the meadow, so the higher of the two is the ground
    // there.
    return std::max(kMeadowLevel, kRimLevel + kHillHeight * HeightShare(place));
}

bool IsGrassy(const Vec2& place) {
    // The approach has no far end in GroundAt, so ask this only in or near the rough country, as
    // IsFree does.
    return GroundAt(place) == surfaces::kGrass;
}

std::shared_ptr<const TerrainData> RoughCountry() {
    std::vector<float> heights;
    SplatMap layers(kCells, kCells, surfaces::kGroundCount);
    // Heights belong to grid corners and layers to cells, hence 97 by 97 against 96 by 96. Each
    // cell takes the surface found at its middle.
    for (int row = 0; row <= kCells; ++row) {
        for (int column = 0; column <= kCells; ++column) {
            const Vec2 cell(column, row);
            heights.push_back(HeightShare(PlaceOf(cell.x, cell.y)));
            if (row < kCells && column < kCells)
                layers.At(row, column, GroundAt(PlaceOf(cell.x + 0.5f, cell.y + 0.5f))) = 1;
        }
    }
    const Vec3 size{kRoughCountry.Size().x, kHillHeight, kRoughCountry.Size().y};
    return std::make_shared<const TerrainData>(size, kCells + 1, heights, std::move(layers));
}

kit::Model LooksOf(const TerrainData& terrain) {
    const TriangleList& surface = terrain.Surface()->Triangles();
    kit::Model looks;
    for (std::size_t first = 0; first < surface.indices.size(); first += 3) {
        kit::Face& face = looks.faces.emplace_back();
        for (int i = 0; i < 3; ++i) face.corners[i] = surface.positions[surface.indices[first + i]];
        // Turned to face up before the colouring, since colours go by corner.
        if (face.Normal().y < 0) std::swap(face.corners[1], face.corners[2]);
        for (int i = 0; i < 3; ++i)
            face.colors[i] = ColorAt(kRoughCountry.min + Vec2{face.corners[i].x, face.corners[i].z});
    }
    return looks.Varied(0.02f);
}

}  // namespace ll::proving
