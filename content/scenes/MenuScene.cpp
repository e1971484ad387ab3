/*
 * Builds the title scene around a camera that looks across a camp to the road. Land, road, plants
 * and camp are plain geometry, added up into one mesh that the first build makes and later builds
 * share. The van, the fire's effect, the wind pump and the camera are objects of their own, placed
 * by the same constants as the geometry. The land, the scattered plants and the barn take their
 * height from one function, so that they agree on where the ground is.
 */
#include "content/scenes/MenuScene.h"

#include "content/hud/MenuHud.h"
#include "content/kit/Meshes.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/models/CarBody.h"
#include "content/models/Items.h"
#include "content/models/scenery/Buildings.h"
#include "content/models/scenery/Fences.h"
#include "content/models/scenery/Nature.h"
#include "content/models/scenery/Props.h"
#include "content/models/scenery/Signs.h"
#include "content/models/scenery/Towers.h"
#include "content/road/Course.h"
#include "content/road/builder/Fittings.h"
#include "content/sounds/RadioSounds.h"
#include "content/sounds/SoundRigs.h"
#include "content/sounds/WorldSounds.h"
#include "game/road/props/MoveObject.h"
#include "game/shell/AdsManager.h"
#include "game/shell/AnalyticManager.h"
#include "game/shell/MenuCameraMovement.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/RandomSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"

namespace ll {
namespace {

using namespace palette;
using kit::Model;

// The road runs along Z through the origin, and the camp lies on its western verge.
const Vec3 kEye{-15.5f, 1.75f, -10.5f};
const Vec3 kVan{-6, 0, 0};
// The middle of the gravel patch, and of the circle that Plants keeps bare round the van.
const Vec3 kPullIn{-7, 0, -2};
const Vec3 kFire{-10.2f, 0, -1.2f};
const Vec3 kWindPump{12.5f, 0, 60};
constexpr float kFarEnd = 480;
constexpr float kNearEnd = -40;

/// Level by the road, and rising into hills away from it.
float HeightAt(float x, float z) {
    // The blend is 0 up to 24 from the middle of the road and 1 from 154 on. At x = 89 it is (89 -
    // 24) / 130 = 0.5, which the smoothing leaves at a half; noise of 0.5 then gives 0.5 * (4 +
    // 17) = 10.5.
    const float away = SmoothStep((std::abs(x) - 24) / 130);
    return away * (4 + 34 * PerlinNoise(x / 130 + 7, z / 150 + 3));
}

Model Land() {
    constexpr int kColumns = 30;
    constexpr int kRows = 56;
    // Cells grow with the distance from the camp.
    const auto corner = [](int column, int row) {
        // The square of the column makes the cells widen, and Sign puts back the side that
        // squaring loses. Column 1 lies at x = 1.9 and column 30 at 48 + 270 = 318.
        const float x = Sign(column) * (std::abs(column) * 1.6f + 0.3f * Square(column));
        // Row 0 lies at the near end and row 56 at -40 + 84 + 439 = 483, just beyond the far end
        // of the road. Fewer rows would leave the road running on past the land.
        const float z = kNearEnd + row * 1.5f + 0.14f * Square(row);
        return Vec3{x, HeightAt(x, z), z};
    };
    Model land;
    for (int row = 0; row < kRows; ++row) {
        for (int column = -kColumns; column < kColumns; ++column) {
            // Neighbouring cells work out their common corners with the same function, so no gaps
            // open between them. The corners go round in the same order as in Strip, which keeps
            // both facing the same way.
            land.AddQuad(corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                         corner(column + 1, row), kGrass);
        }
    }
    return land.Weathered(kGrassOlive, 0.45f, 18).Varied(0.03f);
}

Model Strip(float fromX, float toX, float fromZ, float toZ, float y, const Color& color) {
    return kit::Quad({fromX, y, fromZ}, {fromX, y, toZ}, {toX, y, toZ}, {toX, y, fromZ}, color);
}

Model Highway() {
    constexpr float kEdge = road::kAsphaltHalfWidth;
    // The surfaces lie in layers: land at 0, asphalt and gravel at 0.04, paint at 0.06. At equal
    // heights they would flicker through one another.
    Model highway{Strip(-kEdge, kEdge, kNearEnd, kFarEnd, 0.04f, kAsphalt),
                  Strip(kEdge, road::kRoadHalfWidth, kNearEnd, kFarEnd, 0.04f, kGravel).PairedX(),
                  kit::Rock({11, 0.05f, 17}, kGravel, 3, true).At(kPullIn)};
    // Dashes of 3 with gaps of 5 between them. The thirtieth starts at -40 + 29 * 8 = 192, so the
    // dashes end close to where the edge lines do, at 200.
    highway += Strip(-0.08f, 0.08f, kNearEnd, kNearEnd + 3, 0.06f, kMustard).Repeated(30, kForward * 8.0f);
    highway += Strip(kEdge - 0.35f, kEdge - 0.22f, kNearEnd, 200, 0.06f, kCream).PairedX();

    constexpr float kPoleSpacing = 34;
    // Each pole brings the wires that lead to the next one. Poles stand at z = -22, 12 and so on
    // up to 318, and the last wires end at 352.
    for (Vec3 pole{8, 0, -22}; pole.z < 340; pole.z += kPoleSpacing) {
        highway.Add(models::PowerPole(), pole);
        highway += models::PowerWires(pole, pole + kForward * kPoleSpacing);
    }
    highway += models::Fence(models::FenceStyle::Rails, {10, 0, -10}, {10, 0, 110});
    highway.Add(models::RoadSign("NEXT FUEL\n212 KM"), {-7.6f, 0, 15}, Yaw(190));
    return highway;
}

Model Plants() {
    // The fixed seed gives the same plants on every run. All the scatters draw from this one
    // source in turn, so changing a count or an area also moves whatever is scattered after it.
    RandomSource random(7);
    Model plants;
    const auto scatter = [&](int count, const Vec2& min, const Vec2& max, float clearance, const auto& make) {
        for (int i = 0; i < count; ++i) {
            const float x = random.Range(min.x, max.x);
            const float z = random.Range(min.y, max.y);
            const Vec3 place{x, HeightAt(x, z), z};
            // A place that is too close is dropped and not drawn again, so the count is an upper
            // limit. The eye is 1.75 above level ground, so its 7.5 clears a circle of about 7.3
            // on the grass.
            if (std::abs(x) < clearance || Length(place - kPullIn) < 6 || Length(place - kEye) < 7.5f) continue;
            const float heading = random.Range(0.0f, 360.0f);
            plants.Add(make(i), place, Yaw(heading), random.Range(0.8f, 1.3f));
        }
    };
    scatter(520, {-120, 70}, {240, 380}, 16, &models::FarPine);
    // No clearance is needed where the whole area lies to one side of the road, as here from x =
    // 30 to 110.
    scatter(46, {30, -10}, {110, 80}, 0, &models::Pine);
    scatter(12, {-34, 30}, {-13, 80}, 0, &models::Pine);
    scatter(14, {16, 10}, {70, 130}, 0, [](int seed) { return models::Oak(seed, kLeafAutumn); });
    scatter(50, {-30, 4}, {40, 70}, 9, [](int seed) { return models::Bush(seed, kSage); });
    scatter(900, {-22, -10}, {24, 30}, 5.8f, [](int seed) { return models::GrassTuft(seed, kGrassPale); });
    scatter(50, {-18, -8}, {-6, 12}, 6, [](int seed) { return models::Flowers(seed, kChalk); });
    scatter(40, {-18, -8}, {-5, 12}, 5, [](int seed) { return models::Pebble(seed, kRock); });
    return plants;
}

Model Camp() {
    Model camp;
    camp.Add(models::Campfire(), kFire);
    camp.Add(models::TreeLog(1.7f, 0.2f), kFire + Vec3{-0.2f, 0, 1.5f}, Yaw(8));
    camp.Add(models::Canister(), kVan + Vec3{-2.6f, 0.02f, -2.4f}, Yaw(225), 1.25f);
    camp.Add(models::Crate(0.6f), kVan + Vec3{-2.1f, 0, 2.2f}, Yaw(20));
    // At x = 36 the ground has begun to rise, so the barn asks for its height. The rest of the
    // camp lies within 24 of the road's middle, where the ground is at 0.
    camp.Add(models::Barn(kRust), {36, HeightAt(36, 84), 84}, Yaw(235));
    return camp;
}

void AddVan(SceneBuilder& scene) {
    Object& van = scene.Add("Van", kVan, Yaw(176));
    const models::CarBody& body = models::CamperBody();
    const models::CamperFittings& fittings = models::GetCamperFittings();
    models::AddParkedCar(van, body);
    // The door is looked up among the children of the van, so AddParkedCar must have run before.
    van.Find(fittings.sideDoor.name)->SetLocalRotation(Yaw(-155));

    Light& lamp = van.AddChild("Lamp", fittings.ceilingLamp - kUp * 0.3f).Add<Light>();
    lamp.color = kLamp;
    lamp.range = 3;
}

void AddWindPump(SceneBuilder& scene) {
    static const models::Mill mill = models::WindPump();
    static const SharedMesh tower = kit::ToMesh(mill.tower);
    static const SharedMesh rotor = kit::ToMesh(mill.rotor);
    Object& pump = scene.Add("WindPump", kWindPump, Yaw(230));
    kit::AddModel(pump, tower);
    // The rotor hangs from a child at the hub, so that it turns about the hub and not about the
    // foot of the tower. It needs a mesh of its own for that.
    Object& hub = pump.AddChild("Rotor", mill.hub);
    kit::AddModel(hub, rotor);
    hub.Add<RotateObject>().rotationVector = {0, 0, 40};
}

void AddView(SceneBuilder& scene) {
    // A reference into the component, so the lines below change the scene's own air, and what they
    // don't set keeps its default.
    Atmosphere& air = scene.Add("Evening").Add<Environment>().atmosphere;
    air.sunElevation = 13;
    air.sunHeading = -82;
    air.sunColor = Color::Hex(0xffc990);
    air.horizon = Color::Hex(0xecceac);

    Object& eye = scene.Add("Camera", kEye, Euler(-2.5f, 25, 0));
    eye.Add<Camera>().fieldOfView = 38;
    eye.Add<AudioListener>();
    auto& sway = eye.Add<MenuCameraMovement>();
    sway.amplitude = 0.16f;
    sway.speed = 0.25f;

    for (const AudioClipPtr& clip : {sounds::MenuTheme(), sounds::WindAmbience()}) {
        AudioSource& source = sounds::AddFlatSource(eye, clip);
        source.loop = source.playOnAwake = true;
    }
}

void Build(SceneBuilder& scene) {
    scene.Add("AnalyticManager").Add<AnalyticManager>();
    scene.Add("AdsManager").Add<AdsManager>();

    static const SharedMesh scenery = kit::ToMesh(Land() + Highway() + Plants() + Camp());
    kit::AddModel(scene.Add("Scenery"), scenery);
    AddVan(scene);
    // The first call makes the fitting and the second puts it on the object. The campfire's model
    // is already in the scenery mesh, and kFire keeps the two together.
    road::Fire(kUp * 0.15f)(scene.Add("Campfire", kFire));
    AddWindPump(scene);
    AddView(scene);
    hud::BuildMenuCanvas(scene.Add("MenuCanvas"), Config::Load());
}

}  // namespace

SceneDefinition MenuScene() {
    return {"menu", &Build};
}

}  // namespace ll
