/*
 * Lays out what the computer drivers meet on the ring: a loop of waypoints, a trigger where each
 * straight ends, and two boxed obstacles. AddCircuit calls one helper after another, and each
 * hangs its objects under the town. Waypoints and brake zones both derive from the ring's own
 * measurements, so they follow it when its size or corner radius changes.
 */
#include "content/kit/Meshes.h"
#include "content/kit/Palette.h"
#include "content/kit/Solids.h"
#include "content/models/scenery/Props.h"
#include "content/models/scenery/Wrecks.h"
#include "content/scenes/city/Parts.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/extras/ai/VEXO_AIBrakeZone.h"
#include "vehicle/extras/ai/VEXO_AIWaypointsContainer.h"

namespace ll::city {

using namespace kit;

namespace {

/// One waypoint for this many points of the ring's line.
constexpr std::size_t kWaypointSpacing = 2;

void AddWaypoints(Object& town) {
    Object& loop = town.AddChild("Waypoints");
    loop.Add<VEXO_AIWaypointsContainer>();
    const Profile line = RingLine(0);
    for (std::size_t i = 0; i < line.size(); i += kWaypointSpacing) {
        loop.AddChild("Waypoint", OnGround(line[i])).Add<VEXO_Waypoint>();
    }
}

/// One before each bend.
void AddBrakeZones(Object& town) {
    Object& zones = town.AddChild("Brake Zones");
    // The bends begin where the straights end, at this distance from the middle. The two places
    // below end the southern and eastern straights; multiplying by -1 gives the northern and
    // western ones.
    const Vec2 bend = kRingHalfSize - kRingCornerRadius;
    for (const float half : {-1.0f, 1.0f}) {
        for (const Vec2& place : {Vec2{bend.x, -kRingHalfSize.y}, {kRingHalfSize.x, bend.y}}) {
            Object& zone = zones.AddChild("Brake Zone", OnGround(place * half, 1.5f));
            AddBoxCollider(zone, Bounds::Around({}, {kRoadWidth, 3, kRoadWidth})).SetTrigger(true);
            zone.Add<VEXO_AIBrakeZone>();
        }
    }
    zones.Add<VEXO_AIBrakeZonesContainer>().GetAllBrakeZones();
}

/// The drivers take an obstacle's origin for the middle of its box.
void AddObstacle(Object& town, std::string name, const Model& model, const Vec2& place) {
    const Bounds bounds = model.GetBounds();
    // Only the height of the model's middle is kept. A model from 0 to 1.4 puts the origin at 0.7,
    // and the centred mesh and box then reach down to the ground again.
    Object& obstacle = town.AddChild(std::move(name), OnGround(place, bounds.Center().y));
    obstacle.SetLayer(Layer::Named(VEXO_Script::VEXOSettings().VEXOObstacleLayer));
    AddModel(obstacle, ToMesh(model.Centered()));
    AddBoxCollider(obstacle, Bounds::Around({}, bounds.Size()));
}

}  // namespace

void AddCircuit(Object& town) {
    AddWaypoints(town);
    AddBrakeZones(town);
    AddObstacle(town, "Breakdown", models::CarWreck(4).Turned(0, 90, 0), kBreakdown);
    const Model roadworks{models::Sawhorse().Turned(0, 90, 0).At(1.6f, 0, 0).PairedX(),
                          Rock({2, 1.3f, 1.7f}, palette::kGravel, 3, true).At(0, 0.1f, 0)};
    AddObstacle(town, "Roadworks", roadworks, kRoadworks);
}

}  // namespace ll::city
