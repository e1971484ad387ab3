/*
 * Turns the sun's angles into a direction and picks the last listed environment's atmosphere, or a
 * shared default.
 */
#include "platform/render/Environment.h"

#include "platform/math/Rotation.h"

namespace ll {

Vec3 Atmosphere::TowardsSun() const {
    return Euler(-sunElevation, sunHeading, 0) * kForward;
}

const Atmosphere& Environment::Current() {
    static const Atmosphere standard;
    return All().empty() ? standard : All().back()->atmosphere;
}

}  // namespace ll
