#include "content/scenes/GameScene.h"

#include "content/enemies/Enemies.h"
#include "content/hud/GameHud.h"
#include "content/hud/TouchCanvas.h"
#include "content/items/Items.h"
#include "content/player/VanFittings.h"
#include "content/player/Walker.h"
#include "content/player/Weapons.h"
#include "content/road/Pieces.h"
#include "content/road/ResetPointFollower.h"
#include "content/sounds/EngineSounds.h"
#include "content/sounds/SoundRigs.h"
#include "content/story/Indicators.h"
#include "content/story/Story.h"
#include "content/vehicles/Cameras.h"
#include "content/vehicles/Cars.h"
#include "game/player/InputManager.h"
#include "game/player/PlayerStats.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/road/FuelRescue.h"
#include "game/road/WayDistanceManager.h"
#include "game/road/WayPiece.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "game/road/car/ControllerChanger.h"
#include "game/road/car/OpenCarDoor.h"
#include "game/road/car/StandstillHold.h"
#include "game/road/enemies/EnemyHolder.h"
#include "game/shell/AdsTimer.h"
#include "game/shell/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "vehicle/addons/VEXO_FuelTank.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/input/VEXO_MobileInputs.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {

namespace {

constexpr float kTankLitres = 10;

/// About a litre a kilometre, driven well: the yard's four litres reach the first trader with some to spare, but not
/// the town. Idling takes a litre an hour, so that the engine left running while the houses are searched costs little.
void SetThirst(VEXO_FuelTank& tank) {
    tank.fuelTankCapacity = kTankLitres;
    tank.baseLitersPerHour = 1;
    tank.maxLitersPerHour = 125;
}

/// Taking the seat starts the engine without its starter. The car reports it running only from its next step on.
void AddIgnitionSound(ControllerChanger& changer) {
    AudioSource& ignition =
        sounds::AddFlatSource(changer.car->Owner().AddChild("Ignition"), sounds::EngineQuickStart());
    changer.OnPlayerEnterCar.Add(&ignition, [&changer, &ignition] {
        if (!changer.car->engineRunning) ignition.Play();
    });
}

/// The driver shuts the side door on taking the seat, so that it does not swing out over the road, and opens it on
/// getting up, so that the way out and back in is clear.
void WorkSideDoorWithTheSeat(ControllerChanger& changer, OpenCarDoor& door) {
    changer.OnPlayerEnterCar.Add(&door, [&door] {
        if (door.isOpened) door.OpenDoor();
    });
    changer.OnPlayerExitCar.Add(&door, [&door] {
        if (!door.isOpened) door.OpenDoor();
    });
}

player::VanFittings AddVan(SceneBuilder& scene, ControllerChanger& changer) {
    scene.Add("Vehicle Registry").Add<VEXO_SceneManager>();
    changer.carCamera = scene.Add(DrivingCamera());
    // C goes round the views one drives by: behind the van, in the cab and from above. The wheel's, the roadside's and
    // the film maker's are for the demos.
    changer.carCamera->useWheelCameraMode = false;
    changer.carCamera->useFixedCameraMode = false;
    changer.carCamera->useCinematicCameraMode = false;

    const road::Mark& mark = road::Yard().van;
    changer.car = scene.Add(vehicles::Camper(), mark.position, mark.Rotation());
    changer.car->Owner().GetInChildren<VEXO_Engine>()->engineRunning = false;
    SetThirst(*changer.car->Owner().GetInChildren<VEXO_FuelTank>());
    changer.car->Owner().Add<StandstillHold>();
    const player::VanFittings van = player::FitOutVan(changer.car->Owner());
    changer.playerSitPoint = van.sitPoint;
    changer.playerExitPoint = van.exitPoint;
    AddIgnitionSound(changer);
    WorkSideDoorWithTheSeat(changer, *van.van.GetInChildren<OpenCarDoor>());
    return van;
}

WaySpawnManager& AddRoad(SceneBuilder& scene) {
    scene.Add(road::Daylight());
    WayPiece& yard = scene.Add(road::StartYard());

    Object& root = scene.Add("Road", road::Yard().van.position);
    root.Add<WayDistanceManager>().startWayPoint = root;
    root.Add<EnemyHolder>().enemies = enemies::All();

    auto& generator = root.Add<WaySpawnManager>();
    generator.startWayPiece = yard;
    generator.firstPieceSpawnPoint = yard.spawnNewPiecePoint;
    generator.wayPieces = road::FirstPieces();
    generator.oftenWayPieces = road::CommonPieces();
    generator.rareWayPieces = road::RarePieces();
    generator.traderWayPiece = road::TraderPiece();
    generator.fuelData = items::Fuel();
    generator.distanceBeforeTrader = 1750;
    generator.spawnEnemyChancePercent = 85;
    root.Add<FuelRescue>().pointOut = [](Object& canister) { story::AddIndicator(canister, 0.2f).SetActive(true); };
    root.Add<road::ResetPointFollower>();
    return generator;
}

void Build(SceneBuilder& scene) {
    Object& managers = scene.Add("Managers");
    managers.Add<InputManager>().isDebugMobileInput = true;
    managers.Add<AdsTimer>();
    managers.Add<CarManagement>().maxFuelTankCapacity = kTankLitres;
    items::AddCatalogues(managers.AddChild("Catalogues"));
    auto& changer = managers.Add<ControllerChanger>();
    auto& weapons = managers.Add<WeaponManager>();

    WaySpawnManager& generator = AddRoad(scene);
    const player::VanFittings van = AddVan(scene, changer);

    const road::Mark& start = road::Yard().walker;
    PlayerStats& walker = scene.Add(player::Walker(), start.position, start.Rotation());
    changer.player = walker.Owner();
    player::AddWeapons(weapons, player::HandsOf(walker));
    scene.Add(sounds::GameSounds()).playerStats = walker;

    hud::AddGameHud(scene, {changer, walker, weapons, van.radio, player::MacheteIcon(), player::ColtIcon()});
    hud::TouchCanvas().InstantiateUnder(*changer.carCanvas);
    story::AddStory(scene, van, generator);
}

}  // namespace

SceneDefinition GameScene() {
    SceneDefinition scene{"game", Build, road::Preparations()};
    scene.preparations.emplace_back([] { models::CamperBody(); });
    scene.preparations.emplace_back([] { items::CarriedKinds(); });
    return scene;
}

}  // namespace ll
