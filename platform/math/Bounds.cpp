/*
 * Boxes a scaled, turned and placed box in world space.
 */
#include "platform/math/Bounds.h"

namespace ll {

WorldBounds ToWorld(const Bounds& local, const Point& position, const Quat& rotation, const Vec3& scale) {
    if (local.IsEmpty()) return {};
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 size = local.Size() * scale;
    // Absolute values undo mirroring; sizes 2 by 4 turned 90 degrees become 4 by 2.
    const Vec3 turnedSize = glm::abs(axes[0] * size.x) + glm::abs(axes[1] * size.y) + glm::abs(axes[2] * size.z);
    return WorldBounds::Around(position + axes * (local.Center() * scale), turnedSize);
}

}  // namespace ll
