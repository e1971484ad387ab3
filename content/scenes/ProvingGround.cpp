/*
 * Puts the test track into a scene: flat ground, rough country, slopes, scenery and a crash wall.
 * The slow geometry sits in one set of assets, made on first use and shared by every scene that
 * calls AddGrounds. The two scenes here differ only in name and car, and ask for the assets in
 * their preparations, so that building finds them ready.
 */
#include "content/scenes/ProvingGround.h"

#include "content/kit/Meshes.h"
#include "content/kit/Solids.h"
#include "content/scenes/DrivingRig.h"
#include "content/scenes/proving/Models.h"
#include "content/settings/Surfaces.h"
#include "content/vehicles/Cars.h"
#include "platform/physics/Terrain.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll::proving {
namespace {

/// Everything that is slow to make, made once.
struct Assets {
    SharedMesh ground = kit::ToMesh(Ground());
    SharedMesh markings = kit::ToMesh(Markings());
    SharedMesh ramps = kit::ToMesh(Ramps());
    std::shared_ptr<const CollisionMesh> rampSolids = kit::ToCollisionMesh(Ramps());
    // Members are made in the order they are declared, and the looks below are drawn from these
    // hills, so the hills must stay above them.
    std::shared_ptr<const TerrainData> hills = RoughCountry();
    SharedMesh hillLooks = kit::ToMesh(LooksOf(*hills));
    SharedMesh scenery;
    std::shared_ptr<const CollisionMesh> obstacles;

    Assets() {
        // One call yields both what is seen and what is hit, so the two match. The models
        // themselves are dropped once the meshes are made.
        const Scenery all = MakeScenery();
        scenery = kit::ToMesh(all.looks);
        obstacles = kit::ToCollisionMesh(all.solids);
    }
};

const Assets& GetAssets() {
    static const Assets assets;
    return assets;
}

void AddFlatGround(Object& root, const Assets& assets) {
    Object& ground = root.AddChild("Ground");
    kit::AddModel(ground, assets.ground).castsShadows = false;
    kit::AddModel(ground.AddChild("Markings"), assets.markings, kit::PaintMaterial()).castsShadows = false;
    // The ground's mesh is for the eye only; these slabs are what wheels touch, and their material
    // decides the grip.
    for (const Area& area : kAsphaltAreas) kit::AddSlab(ground, area, 0).SetMaterial(surfaces::Asphalt());
    kit::AddSlab(ground, kLake, 0).SetMaterial(surfaces::Asphalt());
    kit::AddSlab(ground, kMeadow, kMeadowLevel).SetMaterial(surfaces::Grass());
}

void AddRoughCountry(Object& root, const Assets& assets) {
    // The terrain that is driven on and the mesh that is seen come from the same data and share
    // this object, so moving it moves both.
    Object& hills = root.AddChild("Rough Country", RoughCountryCorner());
    hills.Add<Terrain>().terrainData = assets.hills;
    hills.Add<TerrainCollider>().SetMaterial(surfaces::PaintedTerrain());
    kit::AddModel(hills, assets.hillLooks);
}

void AddSolid(Object& object, SharedMesh looks, std::shared_ptr<const CollisionMesh> solid) {
    kit::AddModel(object, std::move(looks));
    object.Add<MeshCollider>().SetSharedMesh(std::move(solid)).SetMaterial(surfaces::Asphalt());
}

SceneDefinition SceneWith(std::string name, Template<VEXO_CarController> (*car)()) {
    // The car is kept as a function and called only when the scene is built. The rig goes in
    // first, as a car needs the registry to be there.
    const auto build = [car](SceneBuilder& scene) {
        AddDrivingRig(scene);
        AddGrounds(scene);
        scene.Add(car());
    };
    return {std::move(name), build, {[] { GetAssets(); }}};
}

}  // namespace

void AddGrounds(SceneBuilder& scene) {
    const Assets& assets = GetAssets();
    Object& root = scene.Add("Proving Ground");
    AddFlatGround(root, assets);
    AddRoughCountry(root, assets);
    AddSolid(root.AddChild("Slopes"), assets.ramps, assets.rampSolids);
    AddSolid(root.AddChild("Scenery"), assets.scenery, assets.obstacles);
    kit::AddBoxCollider(root.AddChild("Crash Wall", kCrashWall), kCrashWallBounds);
    kit::AddBoundary(root, kBoundary);
}

SceneDefinition SaloonScene() {
    return SceneWith("proving-ground", vehicles::Saloon);
}

SceneDefinition CamperScene() {
    return SceneWith("proving-ground-camper", vehicles::Camper);
}

}  // namespace ll::proving
