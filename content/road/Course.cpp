/*
 * Samples a piece's bends and heights into rows once, then blends between neighbouring rows to
 * answer for any z, in the piece's own space or, through CentreLineAt, in the world's.
 */
#include "content/road/Course.h"

#include "platform/core/Object.h"

namespace ll::road {

float Waved(const Keys& keys, float z) {
    const auto next = std::ranges::upper_bound(keys, z, {}, [](const Vec2& key) { return key.x; });
    if (next == keys.begin()) return keys.empty() ? 0 : next->y;
    const Vec2& last = *(next - 1);
    if (next == keys.end()) return last.y;
    // Halfway between {0, 2} and {40, 6} the cosine is 0, the blend 0.5 and the result 4.
    return Lerp(last.y, next->y, (1 - std::cos(InverseLerp(last.x, next->x, z) * kPi)) / 2);
}

Course::Course(float length, const Keys& bends, const Keys& heights) {
    for (float z = 0; z <= length; z += kRowLength) rows.emplace_back(Waved(bends, z), Waved(heights, z), z);
}

Vec3 Course::At(float z) const {
    // Only the row is clamped, not the fraction: z = 44 on a 40 m piece takes row 9 and fraction
    // 2, which prolongs the last stretch.
    const int row = std::clamp(static_cast<int>(z / kRowLength), 0, static_cast<int>(rows.size()) - 2);
    return {Vec2(Lerp(rows[row], rows[row + 1], z / kRowLength - row)), z};
}

Vec3 Course::Direction(float z) const {
    return Normalized(At(z + kRowLength / 2) - At(z - kRowLength / 2));
}

std::optional<Point> CentreLineAt(double z) {
    for (const Object* root : RootObjects()) {
        const auto* piece = root->Get<RoadCourse>();
        if (!piece) continue;
        // Subtracting before narrowing to float keeps the precision far from the origin.
        const auto along = static_cast<float>(z - root->Position().z);
        if (along >= 0 && along <= piece->course->Length()) return root->Position() + piece->course->At(along);
    }
    return std::nullopt;
}

}  // namespace ll::road
