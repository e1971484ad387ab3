/*
 * Supplies the shared physics materials, each a name with a friction. A material is built on the
 * first call and kept from then on, so callers get one object and not copies. Static
 * initialisation lets several threads make that first call at once.
 */
#include "content/settings/Surfaces.h"

namespace ll::surfaces {
namespace {

PhysicsMaterialPtr Make(std::string name, float friction) {
    return std::make_shared<const PhysicsMaterial>(PhysicsMaterial{std::move(name), friction});
}

}  // namespace

const PhysicsMaterialPtr& Asphalt() {
    static const auto material = Make("Asphalt", 0.7f);
    return material;
}

const PhysicsMaterialPtr& Grass() {
    static const auto material = Make("Grass", 0.6f);
    return material;
}

const PhysicsMaterialPtr& Sand() {
    static const auto material = Make("Sand", 0.6f);
    return material;
}

const PhysicsMaterialPtr& PaintedTerrain() {
    static const auto material = Make("Terrain", 0.6f);
    return material;
}

const PhysicsMaterialPtr& Bodywork() {
    static const auto material = Make("Bodywork", 0.05f);
    return material;
}

}  // namespace ll::surfaces
