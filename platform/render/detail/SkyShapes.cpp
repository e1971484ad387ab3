/*
 * Builds the cloud and mountain meshes as loose triangles around an eye at the origin. MakeClouds
 * has AddCloud string puffs together, drops the faces that look away from the eye and sorts the
 * rest from far to near. MakeMountains has AddRidge lay strips round the whole horizon, already in
 * drawing order, and share them out among the sectors. One seeded RandomSource runs through each
 * build, so a draw added, removed or moved reshapes what is made after it.
 */
#include "platform/render/detail/SkyShapes.h"

#include <array>

#include "platform/math/RandomSource.h"

namespace ll::render {
namespace {

using Face = std::array<Vec3, 3>;

constexpr int kMostClouds = 64;
constexpr int kPuffRings = 4;
constexpr int kPuffSides = 7;
constexpr int kRidgeSteps = 150;

/// Turns the face towards `outwards`.
Face Facing(Face face, const Vec3& outwards) {
    // Swapping two corners reverses the normal. A face without area gives 0 here and stays as it
    // is.
    if (Dot(Cross(face[1] - face[0], face[2] - face[0]), outwards) < 0) std::swap(face[1], face[2]);
    return face;
}

Vec3 CenterOf(const Face& face) {
    return (face[0] + face[1] + face[2]) / 3.0f;
}

void AddFace(Mesh& mesh, const Face& face, const auto& presenceAt) {
    for (const Vec3& corner : face) {
        // Each face gets three vertices of its own, so faces that meet at a corner can differ in
        // normal there.
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
        mesh.positions.push_back(corner);
        mesh.colors.push_back(kWhite.WithAlpha(presenceAt(corner)));
    }
}

/// A lumpy dome with a flat underside.
void AddPuff(std::vector<Face>& faces, const Vec3& base, const Vec3& size, const Quat& heading, RandomSource& random) {
    constexpr std::array<Vec2, kPuffRings> kProfile{{{0.72f, 0}, {1, 0.26f}, {0.82f, 0.66f}, {0.42f, 0.94f}}};
    Vec3 corners[kPuffRings][kPuffSides];
    const float twist = random.Range(0.0f, kTwoPi);
    for (int ring = 0; ring < kPuffRings; ++ring) {
        for (int side = 0; side < kPuffSides; ++side) {
            // Each ring is turned half a side further than the one below it, so the faces between
            // them zigzag.
            const float angle = twist + kTwoPi * (side + ring * 0.5f) / kPuffSides;
            // The jitter scales the profile as a whole, so the lowest ring's height of 0 stays 0
            // and the underside stays flat.
            const Vec2 profile = kProfile[ring] * random.Range(0.9f, 1.1f);
            corners[ring][side] =
                base + heading * (size * Vec3(profile.x * std::cos(angle), profile.y, profile.x * std::sin(angle)));
        }
    }

    // A point inside the puff tells which way is out, so the faces below can be listed in either
    // winding.
    const Vec3 core = base + kUp * (size.y * 0.4f);
    const auto add = [&](const Face& face) { faces.push_back(Facing(face, CenterOf(face) - core)); };
    for (int side = 0; side < kPuffSides; ++side) {
        const int next = (side + 1) % kPuffSides;
        add({base, corners[0][side], corners[0][next]});
        add({base + kUp * size.y, corners[kPuffRings - 1][side], corners[kPuffRings - 1][next]});
        for (int ring = 0; ring + 1 < kPuffRings; ++ring) {
            add({corners[ring][side], corners[ring][next], corners[ring + 1][side]});
            add({corners[ring][next], corners[ring + 1][next], corners[ring + 1][side]});
        }
    }
}

/// Most clouds are low and small, as far ones are.
void AddCloud(std::vector<Face>& faces, int number, RandomSource& random) {
    constexpr float kGoldenAngle = 137.5f;
    // Squaring favours the low end: a draw of 0.5 becomes 0.25, for an elevation of 13.4 degrees
    // instead of 20.25.
    const float nearness = Square(random.Value());
    const float elevation = Lerp(6.5f, 34.0f, nearness) * kDegToRad;
    const float scale = Lerp(0.028f, 0.075f, nearness) * random.Range(0.7f, 1.25f);
    const Quat heading = Yaw(number * kGoldenAngle + random.Range(-8.0f, 8.0f));
    const Vec3 center = heading * Vec3(0, std::sin(elevation), std::cos(elevation));

    const int puffs = random.Range(4, 8);
    for (int puff = 0; puff < puffs; ++puff) {
        // Runs from -1 to 1, with five puffs -1, -0.5, 0, 0.5 and 1. Before the jitter, the end
        // puffs have 0.4 of a middle one's bulk.
        const float along = 2.0f * puff / (puffs - 1) - 1;
        const float bulk = scale * (1 - 0.6f * std::abs(along)) * random.Range(0.75f, 1.2f);
        const Vec3 offset(along * puffs * 0.42f, 0, random.Range(-0.5f, 0.5f));
        AddPuff(faces, center + heading * offset * scale, Vec3(1.45f, 0.85f, 0.9f) * bulk, heading, random);
    }
}

void AddRidge(std::vector<Mesh>& sectors, float height, float presence, RandomSource& random) {
    const Vec2 patch(random.Range(10.0f, 90.0f), random.Range(10.0f, 90.0f));
    std::array<Vec3, kRidgeSteps> crest, flank, foot;
    for (int step = 0; step < kRidgeSteps; ++step) {
        // Steps are 2.4 degrees apart and stray by at most 0.3 of a step, so neighbours never
        // change places.
        const Vec3 out = Yaw(360.0f * (step + random.Range(-0.3f, 0.3f)) / kRidgeSteps) * kForward;
        // The noise is read along a circle, so the ridge closes without a jump where the last step
        // meets the first.
        const auto noise = [&](float scale) { return PerlinNoise(patch.x + out.x * scale, patch.y + out.z * scale); };
        // Folding the noise at 0.5 makes sharp summits: 0.5 gives 1, while 0.3 and 0.7 both give
        // 0.48.
        const float peaks = 1 - 2.6f * std::abs(noise(3.2f) - 0.5f);
        const float top =
            height * Clamp(noise(1.3f) * 0.9f + peaks * 0.55f - 0.2f + random.Range(-0.05f, 0.05f), 0.15f, 2);
        crest[step] = out + kUp * top;
        flank[step] = Yaw(random.Range(-1.0f, 1.0f)) * out * (1 - top * random.Range(0.45f, 1.0f)) +
                      kUp * top * random.Range(0.35f, 0.6f);
        foot[step] = out * (1 - 1.5f * height);
    }

    // The feet stand in the haze.
    const auto presenceAt = [=](const Vec3& corner) { return presence * std::sqrt(Clamp01(corner.y / height)); };
    // The upper strip leans away behind the lower one, so it has to come first to keep the order
    // from back to front.
    for (const auto& [upper, lower] : {std::pair(&crest, &flank), std::pair(&flank, &foot)}) {
        for (int step = 0; step < kRidgeSteps; ++step) {
            const int next = (step + 1) % kRidgeSteps;
            // Whole-number division: steps 0 to 12 land in sector 0 and step 13 in sector 1.
            Mesh& mesh = sectors[static_cast<std::size_t>(step * kMountainSectors / kRidgeSteps)];
            AddFace(mesh, {(*upper)[step], (*upper)[next], (*lower)[step]}, presenceAt);
            AddFace(mesh, {(*upper)[next], (*lower)[next], (*lower)[step]}, presenceAt);
        }
    }
}

}  // namespace

std::vector<Mesh> MakeClouds(float cover) {
    RandomSource random(11);
    std::vector<Mesh> clouds;
    const auto presenceAt = [](const Vec3& corner) { return Lerp(0.45f, 0.92f, InverseLerp(0.1f, 0.35f, corner.y)); };
    // Clouds are made in order from one random stream, so more cover adds clouds and leaves the
    // earlier ones as they were. A cover of 0.5 makes 32.
    for (int cloud = 0; cloud < cover * kMostClouds; ++cloud) {
        std::vector<Face> faces;
        AddCloud(faces, cloud, random);
        // Facing changes a face only if it is turned away from the eye, so a difference marks a
        // back face.
        std::erase_if(faces, [](const Face& face) { return Facing(face, -face[0]) != face; });
        std::ranges::stable_sort(faces, std::greater{}, [](const Face& face) { return Length(CenterOf(face)); });
        Mesh& mesh = clouds.emplace_back();
        for (const Face& face : faces) AddFace(mesh, face, presenceAt);
        mesh.RecalculateNormals();
    }
    return clouds;
}

std::vector<Mesh> MakeMountains(float degreesHigh) {
    if (degreesHigh <= 0) return {};
    std::vector<Mesh> sectors(kMountainSectors);
    RandomSource random(5);
    const float height = std::tan(degreesHigh * kDegToRad);
    // The tall, faint ridge goes in first, so that the lower and stronger one is drawn over it
    // within each sector.
    AddRidge(sectors, height, 0.42f, random);
    AddRidge(sectors, height * 0.55f, 0.58f, random);
    for (Mesh& sector : sectors) sector.RecalculateNormals();
    return sectors;
}

}  // namespace ll::render
