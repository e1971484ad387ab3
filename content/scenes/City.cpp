/*
 * Builds the town that four demo scenes share and registers those scenes. Slow work, such as
 * meshes, collision and the navigation tile, is done once in Assets and reused by each scene.
 * Every scene is assembled the same way: the driving rig, then the town, then a function of its
 * own that adds the cars and whatever else sets it apart. Those functions receive the finished
 * town, since the traffic looks up its waypoints there.
 */
#include "content/scenes/City.h"

#include <fmt/core.h>

#include "content/hud/TelemetryPanel.h"
#include "content/hud/Widgets.h"
#include "content/kit/Meshes.h"
#include "content/kit/Solids.h"
#include "content/scenes/DrivingRig.h"
#include "content/scenes/city/Parts.h"
#include "content/settings/Surfaces.h"
#include "content/vehicles/Cars.h"
#include "content/vehicles/Drivers.h"
#include "content/vehicles/Trailer.h"
#include "platform/navigation/NavTile.h"
#include "platform/ui/Canvas.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/extras/ai/VEXO_AI.h"
#include "vehicle/extras/ai/VEXO_AIWaypointsContainer.h"
#include "vehicle/extras/trailer/VEXO_TrailerController.h"
#include "vehicle/feedback/effects/VEXO_Lod.h"

namespace ll::city {
namespace {

using kit::OnGround;

/// For cars: coarse, and well clear of every wall.
constexpr NavBakeSettings kRoadsForCars{.agentRadius = 1.2f, .cellSize = 0.6f, .cellHeight = 0.2f};
const Quat kEastwards = Yaw(90);

/// Everything that is slow to make, made once.
struct Assets {
    // These initialisers run before the constructor's body. The body fills in the last three,
    // which all come from a single MakeScenery() result, so what is seen, what is hit and what is
    // steered round agree.
    SharedMesh streets = kit::ToMesh(Streets());
    SharedMesh meadow = kit::ToMesh(Meadow());
    SharedMesh markings = kit::ToMesh(Markings());
    std::shared_ptr<const CollisionMesh> paving = kit::ToCollisionMesh(Streets());
    SharedMesh scenery;
    std::shared_ptr<const CollisionMesh> obstacles;
    std::shared_ptr<const NavTile> roads;

    Assets() {
        const Scenery all = MakeScenery();
        scenery = kit::ToMesh(all.looks);
        obstacles = kit::ToCollisionMesh(all.solids);
        // Only the streets and the solids go in, not the meadow, so the tile offers the AI no way
        // across the grass.
        roads = NavTile::Bake(kit::ToTriangles({Streets(), all.solids}), {}, kRoadsForCars);
    }
};

// The first call does the work and later calls return the same object. Scenes share its meshes, so
// it is handed out as const.
const Assets& GetAssets() {
    static const Assets assets;
    return assets;
}

void AddGround(Object& town, const Assets& assets) {
    Object& streets = town.AddChild("Street");
    // The paving carries the collision and the navigation tile. The markings are a child with a
    // paint material and no collider, so they are only seen.
    kit::AddModel(streets, assets.streets).castsShadows = false;
    kit::AddModel(streets.AddChild("Markings"), assets.markings, kit::PaintMaterial()).castsShadows = false;
    streets.Add<MeshCollider>().SetSharedMesh(assets.paving).SetMaterial(surfaces::Asphalt());
    streets.Add<NavSurface>().tile = assets.roads;

    Object& meadow = town.AddChild("Meadow");
    kit::AddModel(meadow, assets.meadow).castsShadows = false;
    kit::AddSlab(meadow, kMeadow, kMeadowLevel).SetMaterial(surfaces::Grass());
}

void AddPlayersCar(SceneBuilder& scene, const Template<VEXO_CarController>& car, const Point& position,
                   const Quat& rotation = {}) {
    // Being teleported away from the camera would make its damage part forget that there is anything to repair.
    scene.Add(car, position, rotation).LOD()->forceToFirstLevel = true;
}

/// Says what there is to do, for a few seconds.
void AddTip(SceneBuilder& scene, std::string_view text) {
    constexpr float kSeconds = 9;
    // The banner hangs under this canvas, so destroying the canvas takes the whole tip away.
    Object& canvas = scene.Add("Tip");
    AddScreenCanvas(canvas, theme::kHudOrder);
    Object& banner = hud::AddStack(canvas, "Banner", {anchor::kTop, {0, -104}, {0, theme::kStatusHeight}},
                                   Stack::Direction::Right, 0, theme::kMargin);
    hud::AddSurface(banner);
    hud::AddLabel(banner, text, {});
    canvas.DestroyAfter(kSeconds);
}

// The town goes unused here, but the table in InstallScenes() needs one signature for all four
// functions.
void BuildCity(SceneBuilder& scene, const Object& /*town*/) {
    AddPlayersCar(scene, vehicles::Saloon(), OnGround(kArrival), kEastwards);
}

// Two cars start on each long side of the ring, heading east at -z and west at +z, so all four go
// round the same way. The straights end at x = 112 - 36 = 76, and the furthest car stands at 74,
// just short of the bend.
void BuildTraffic(SceneBuilder& scene, const Object& town) {
    const struct {
        const char* name;
        // A plain function that builds onto an existing object, so that the driver can be added to
        // the same car afterwards.
        VEXO_CarController& (*build)(Object&);
        Vec2 place;
        float yaw;
    } drivers[] = {{"Saloon", vehicles::BuildSaloon, {-70, -kRingHalfSize.y}, 90},
                   {"Coupe", vehicles::BuildCoupe, {72, -kRingHalfSize.y}, 90},
                   {"Estate", vehicles::BuildEstate, {74, kRingHalfSize.y}, 270},
                   {"Coupe", vehicles::BuildCoupe, {-72, kRingHalfSize.y}, 270}};
    for (const auto& driver : drivers) {
        Object& car = scene.Add(fmt::format("AI {}", driver.name), OnGround(driver.place), Yaw(driver.yaw));
        driver.build(car);
        // The waypoints are searched for below the town, which therefore has to be complete before
        // this runs.
        vehicles::AddDriver(car).waypointsContainer = town.GetInChildren<VEXO_AIWaypointsContainer>();
    }
    // Out of their way on the forecourt, looking at the street.
    AddPlayersCar(scene, vehicles::Coupe(), OnGround({-42, -52}), Yaw(130));
}

void BuildDamage(SceneBuilder& scene, const Object& /*town*/) {
    scene.Add(hud::TelemetryPanel());
    // In the breaker's yard, facing +z towards the row of machines at z 12, between the hammer and
    // the press.
    AddPlayersCar(scene, vehicles::Saloon(), OnGround({44, -22}));
}

void BuildTransport(SceneBuilder& scene, const Object& /*town*/) {
    // A few metres of reversing lie between the two, and the teleporter is straight ahead.
    AddTip(scene, "Reverse onto the trailer behind you, then take the gate.");
    // Trailer, car and teleporter share one x. The car faces +z with the trailer 9.5 behind it and
    // the teleporter 16.5 ahead.
    scene.Add(vehicles::Trailer(), OnGround({kTeleporter.x, 10}));
    AddPlayersCar(scene, vehicles::Estate(), OnGround({kTeleporter.x, 19.5f}));
}

}  // namespace

Object& AddTown(SceneBuilder& scene) {
    const Assets& assets = GetAssets();
    Object& town = scene.Add("Town");
    AddGround(town, assets);
    Object& scenery = town.AddChild("Scenery");
    kit::AddModel(scenery, assets.scenery);
    // Collision uses the separate solids and not the mesh that is drawn.
    scenery.Add<MeshCollider>().SetSharedMesh(assets.obstacles);
    kit::AddBoundary(town, kBoundary);
    AddStations(town);
    AddMachines(town);
    AddProps(town);
    AddCircuit(town);
    return town;
}

void InstallScenes() {
    // The first entry spells out the pair and so fixes the type for the rest.
    for (const auto& [name, addCars] : {std::pair{"demo-city", &BuildCity},
                                        {"demo-city-ai", &BuildTraffic},
                                        {"demo-damage", &BuildDamage},
                                        {"demo-transport", &BuildTransport}}) {
        const auto build = [addCars](SceneBuilder& scene) {
            AddDrivingRig(scene);
            // The town is an argument, so it is finished before any car is added.
            addCars(scene, AddTown(scene));
        };
        // The last entry lets the assets be made apart from building a scene. Whichever happens
        // first does the work.
        Scenes::Register({name, build, {[] { GetAssets(); }}});
    }
}

}  // namespace ll::city
