#pragma once

#include <string_view>

#include "content/kit/Model.h"

/// Landmarks that are seen from far off. They stand on y = 0 and face +Z.
namespace ll::models {

kit::Model Silo();
kit::Model WaterTower(std::string_view name);
kit::Model Watchtower();
kit::Model RadioMast();

/// A tower and the rotor that turns on it, about Z.
struct Mill {
    kit::Model tower;
    kit::Model rotor;
    Vec3 hub;
};
/// A farm's pump, 10 m.
Mill WindPump();
/// 30 m to the hub.
Mill WindTurbine();

/// The steel sides of a bridge along Z, centred on the origin, whose deck lies at y = 0; with its piers.
kit::Model TrussBridge(float length, float halfWidth);
/// A plank landing from the origin along +Z, its deck at y = 0.
kit::Model Jetty(float length);

}  // namespace ll::models
