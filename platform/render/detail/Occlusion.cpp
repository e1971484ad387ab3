#include "platform/render/detail/Occlusion.h"

#include <algorithm>

#include "platform/render/Occluder.h"

namespace ll::render {
namespace {

/// Trying a box against each occluder costs more than the few triangles that the smallest would hide.
constexpr std::size_t kMostOccluders = 16;
/// Of the sky, in steradians, as the eye sees it: about a 2 m square at 100 m. Smaller ones hide too little to pay for
/// themselves.
constexpr float kSmallestShare = 0.0004f;
/// m. Seen edge on from closer to its plane than this, a rectangle hides next to nothing.
constexpr float kGrazing = 0.05f;

struct Candidate {
    std::array<Vec4, 5> volume;
    float share = 0;
};

/// Facing away from the eye, which is the origin.
Vec4 PlaneThrough(const Vec3& normal, const Vec3& point) {
    return {normal, -Dot(normal, point)};
}

}  // namespace

Occlusion::Occlusion(const View& view) {
    std::vector<Candidate> candidates;
    for (const Occluder* occluder : Occluder::All()) {
        if (!view.Shows(occluder->Owner())) continue;
        const Mat4 pose = view.PoseOf(occluder->Owner());
        const Vec2 half = occluder->size * 0.5f;
        std::array<Vec3, 4> corners;
        constexpr Vec2 kSigns[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = Vec3(pose * Vec4(half * kSigns[i], 0, 1));

        Bounds around;
        for (const Vec3& corner : corners) around.Encapsulate(corner);
        if (!view.frustum.Touches(Box::Around(around))) continue;

        const Vec3 middle = (corners[0] + corners[2]) * 0.5f;
        const Vec3 across = Cross(corners[1] - corners[0], corners[3] - corners[0]);
        const float area = Length(across);
        if (area <= 0) continue;
        Vec3 normal = across / area;
        float height = Dot(normal, middle);
        if (std::abs(height) < kGrazing) continue;
        if (height < 0) normal = -normal, height = -height;

        // Roughly the solid angle that it covers: its area, foreshortened, over the square of its distance.
        const float distance = std::max(Length(middle), 1.0f);
        const float share = area * height / (distance * distance * distance);
        if (share < kSmallestShare) continue;

        Candidate& candidate = candidates.emplace_back();
        candidate.share = share;
        candidate.volume[0] = PlaneThrough(normal, corners[0]);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec3 side = corners[i], next = corners[(i + 1) % corners.size()];
            Vec3 inwards = Cross(side, next);
            if (Dot(inwards, corners[(i + 2) % corners.size()]) < 0) inwards = -inwards;
            candidate.volume[i + 1] = {inwards, 0};
        }
    }
    const std::size_t kept = std::min(candidates.size(), kMostOccluders);
    std::ranges::partial_sort(candidates, candidates.begin() + static_cast<std::ptrdiff_t>(kept),
                              std::ranges::greater{}, &Candidate::share);
    for (std::size_t i = 0; i < kept; ++i) volumes.push_back(candidates[i].volume);
}

bool Occlusion::Hides(const Box& box) const {
    return std::ranges::any_of(volumes, [&box](const Volume& volume) {
        return std::ranges::all_of(volume, [&box](const Vec4& plane) {
            const Vec3 normal(plane);
            return Dot(normal, box.center) - Dot(glm::abs(normal), box.extents) + plane.w >= 0;
        });
    });
}

}  // namespace ll::render
