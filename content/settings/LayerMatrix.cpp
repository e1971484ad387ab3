/*
 * Sets which layers collide, by name: the car's body, wheels and loose parts against each other
 * and against player, enemies, debris and plants. The layers are looked up first, since the rules
 * below need them. Pairs that no rule mentions keep the setting they had.
 */
#include "content/settings/LayerMatrix.h"

#include "game/road/Tags.h"
#include "platform/physics/Physics.h"
#include "vehicle/core/VEXO_Settings.h"

namespace ll::settings {
namespace {

void PassThrough(Layer layer, std::initializer_list<Layer> others) {
    for (const Layer other : others) Physics::SetLayersCollide(layer, other, false);
}

}  // namespace

void InstallLayerMatrix() {
    const VEXO_Settings names;
    const Layer body = Layer::Named(names.VEXOLayer);
    const Layer wheel = Layer::Named(names.VEXOWheelColliderLayer);
    const Layer panel = Layer::Named(names.VEXODetachablePartLayer);
    const Layer prop = Layer::Named(names.VEXOPropLayer);
    // The result is not kept: the call is there to give the name its layer.
    Layer::Named(names.VEXOObstacleLayer);
    Layer::Named(layers::kViewObstacles);
    const Layer player = Layer::Named(layers::kPlayer);
    const Layer onlyPlayer = Layer::Named(layers::kOnlyPlayer);
    const Layer enemy = Layer::Named(layers::kEnemy);
    const Layer debris = Layer::Named(layers::kDebris);
    const Layer foliage = Layer::Named(layers::kFoliage);
    const Layer branches = Layer::Named(layers::kBranches);

    // A wheel that climbed onto debris would throw the car.
    PassThrough(wheel, {panel, prop, player});
    PassThrough(panel, {panel});
    // Enemies are moved by their agents, and would shove a car with endless force.
    PassThrough(enemy, {body, wheel, panel});
    PassThrough(debris, {body, wheel, panel});

    // Runs over all layers, named or not, so that these three are settled against each one.
    // Branches stop body and panels but let wheels through.
    for (int index = 0; index < Layer::kCount; ++index) {
        Physics::SetLayersCollide(onlyPlayer, Layer{index}, Layer{index} == player);
        Physics::SetLayersCollide(foliage, Layer{index}, false);
        Physics::SetLayersCollide(branches, Layer{index}, Layer{index} == body || Layer{index} == panel);
    }
}

}  // namespace ll::settings
