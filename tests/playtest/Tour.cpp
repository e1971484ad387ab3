/*
 * Takes the game through a fixed list of stops and saves a picture of each. A stop usually begins
 * with Load, which builds a new world and starts a scene; it then stages something by direct
 * calls, held keys or clicked widgets, runs frames until it shows, and ends in Take. Take checks
 * and saves the picture and adds its drawing figures to one shared text file. A failed check goes
 * into the Report and the tour carries on. Objects belong to the current world, so no reference to
 * one may be used after the next Load.
 */
#include "tests/playtest/Tour.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/Content.h"
#include "content/enemies/Enemies.h"
#include "content/items/Items.h"
#include "content/models/CarBody.h"
#include "content/road/Pieces.h"
#include "content/road/houses/HouseDesign.h"
#include "content/scenes/Workshop.h"
#include "content/story/Town.h"
#include "game/player/PlayerStats.h"
#include "game/player/items/PickableObject.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/road/House.h"
#include "game/road/WayPiece.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "game/road/car/ControllerChanger.h"
#include "game/road/car/OpenCarDoor.h"
#include "game/road/enemies/EnemyController.h"
#include "game/road/enemies/EnemyPatrolWay.h"
#include "game/road/props/OpenShelf.h"
#include "game/road/props/TraderTrigger.h"
#include "game/shell/CharacterCanvas.h"
#include "game/story/Indicator.h"
#include "game/story/Mission.h"
#include "game/story/MissionManager.h"
#include "game/story/dialogue/DialogueItem.h"
#include "game/story/dialogue/DialogueManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/host/Screenshot.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "tests/support/TestWidgets.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {

namespace {

/// Long enough for a panel to fade in.
constexpr double kMoment = 0.3;

// A number that cannot be read leaves 0, so a missing part fails the same test as a zero or
// negative size. "1280x720" reads as 1280, 'x' and 720, while "1280" leaves `cross` and `height`
// at 0 and throws. Text after the height is not looked at.
Vec2 ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char cross = 0;
    std::istringstream(text) >> width >> cross >> height;
    if (cross != 'x' || width <= 0 || height <= 0) {
        throw std::runtime_error("--size takes the form 1280x720");
    }
    return {width, height};
}

// Letters and digits go to lower case and other characters become dashes: "view van forward" is
// saved as view-van-forward.png. Titles that differ only in case or punctuation would therefore
// overwrite each other. The letters are unsigned because std::isalnum is undefined for negative
// values.
std::string FileNameOf(std::string_view title) {
    std::string name;
    for (const unsigned char letter : title) name += std::isalnum(letter) ? std::tolower(letter) : '-';
    return name + ".png";
}

// A picture counts as blank when it has fewer than eight distinct colours, and so does an empty
// one. The search stops at the eighth, so an ordinary picture is seldom read to its end.
bool IsBlank(const Texture& picture) {
    constexpr std::size_t kLeastColors = 8;
    std::set<int> colors;
    for (std::size_t i = 0; i < picture.bytes.size() && colors.size() < kLeastColors; i += 4) {
        // Sixteen levels a channel, packed into one number, so that faint differences in shade do
        // not count as colours: (200, 100, 50) becomes 12, 6 and 3, which is 3171. The fourth byte
        // of each pixel is left out.
        colors.insert(picture.bytes[i] / 16 << 8 | picture.bytes[i + 1] / 16 << 4 | picture.bytes[i + 2] / 16);
    }
    return colors.size() < kLeastColors;
}

/// Each stop has a world of its own, so that nothing left over from one shows in the next.
class Tour {
public:
    Tour(const TourOptions& options, Report& tourReport)
        : worldOptions{.seed = options.seed, .screenSize = ParseSize(options.size)},
          directory(options.directory),
          report(tourReport) {}

    int Pictures() const { return pictures; }

    void EveryScene() {
        // This world serves only to ask for the scene names, as Load replaces it for each scene.
        NewWorld();
        for (const std::string& scene : Scenes::Names()) {
            Load(scene);
            Wait(2);
            Take("scene " + scene);
        }
    }

    void RoadPieces() {
        // One world for all the pieces: each Visit joins its piece to the last one, so the road
        // grows as the lists are worked through, and the two calls at the end add to the same
        // road.
        Load("game", story::kMissionCount);
        ControllerChanger::Instance->ChangeController(true);
        Wait(1);
        Take("piece yard");
        for (const auto& list :
             {road::FirstPieces(), road::CommonPieces(), road::RarePieces(), road::TraderPieces(), {story::Town()}}) {
            for (const Template<WayPiece>& piece : list) Visit(piece);
        }
        UnderThePines();
        PastTheHomes();
    }

    /// What a walker sees up close: the van from inside, the yard's key, the open ground and the town's people.
    void Views() {
        Load("game", 0);
        Wait(1);
        const Object& van = PlayerCar()->Owner();
        const Vec3 stand = models::GetCamperFittings().standPoint;
        // Both points are given in the van's own frame, so the view holds wherever the van stands
        // and whichever way it faces.
        LookFrom(van.TransformPoint(stand), van.TransformPoint(stand + Vec3{-0.3f, 1.55f, 3}));
        Take("view van forward");
        LookFrom(van.TransformPoint(stand), van.TransformPoint(stand + Vec3{0.2f, 1.2f, -3}));
        Take("view van back");
        LookFrom(van.TransformPoint(stand), van.TransformPoint(stand + Vec3{-0.2f, 0.75f, 1.1f}));
        Take("view van seats");
        const Vec3 filler = models::GetCamperFittings().filler.center;
        // The product works on each axis: x is pushed out to 1.8 times the filler's, which puts
        // the walker outside the van's side, y drops to 0 for the feet, and z is kept before the
        // step of 0.8 along kForward.
        LookFrom(van.TransformPoint(filler * Vec3{1.8f, 0, 1} + kForward * 0.8f), van.TransformPoint(filler));
        Take("view van filler");
        van.GetInChildren<OpenCarDoor>()->OpenDoor();
        Wait(1.2);
        const Vec3 doorstep = models::GetCamperFittings().doorstep;
        LookFrom(van.TransformPoint(doorstep + Vec3{0.6f, 0, 2.2f}), van.TransformPoint({0.3f, 1.2f, doorstep.z}));
        Take("view van doorway");
        van.GetInChildren<OpenCarDoor>()->OpenDoor();
        Wait(1.2);
        LookFrom(road::Yard().walker.position, road::Yard().key.position);
        Take("view yard key");
        const Point key = road::Yard().key.position;
        LookFrom(key + Vec3{-2.5f, 0, -1}, key);
        Take("view yard key close");

        // Each as it is while the thing it waits for is carried.
        const Object& waitingVan = VanWithIndicatorOver(story::kInsertAccumulator, "Battery Bay");
        const Vec3 bay = models::GetCamperFittings().batteryBay.center;
        LookFrom(waitingVan.TransformPoint(bay * Vec3{1, 0, 1} + Vec3{2.2f, 0, -0.6f}), waitingVan.TransformPoint(bay));
        Take("view van battery bay");

        const Object& packedVan = VanWithIndicatorOver(story::kGrabSupplies, "Table");
        packedVan.GetInChildren<OpenCarDoor>()->OpenDoor();
        Wait(1.2);
        const Vec3 table = models::GetCamperFittings().supplies;
        LookFrom(packedVan.TransformPoint(table + Vec3{1.4f, -0.7f, 0.2f}), packedVan.TransformPoint(table));
        Take("view van table");

        // From the far side, as a walker shut out of the side door sees it.
        Load("game", story::kHitTheRoad);
        Wait(1);
        const Object& readyVan = PlayerCar()->Owner();
        // Negating x mirrors the door's centre to the other side of the van, while its height and
        // its place along the van stay the same.
        const Vec3 cab = models::GetCamperFittings().cabDoor.center * Vec3{-1, 1, 1};
        LookFrom(readyVan.TransformPoint(cab * Vec3{1, 0, 1} + Vec3{-1.3f, 0, -0.5f}), readyVan.TransformPoint(cab));
        Take("view van cab door");

        Load("game", story::kGrabAxe);
        Wait(3.5);
        const Vec3 block = road::Yard().machete.position;
        // 3.5 m from the machete, on the line towards the walker's starting place. The two places
        // must differ on the ground plan, or there would be no direction to normalise.
        LookFrom(block + Normalized(Flat(road::Yard().walker.position - block)) * 3.5f, block);
        Take("view yard machete");

        Load("game", story::kMissionCount);
        WaySpawnManager& generator = *WaySpawnManager::Instance;
        generator.SpawnUniquePiece(road::CommonPieces().at(0), *generator.GetLastWayPiece());
        const Object& piece = generator.GetLastWayPiece()->Owner();
        const road::Course& course = *piece.Require<road::RoadCourse>().course;
        const float z = course.Length() * 0.3f;
        // A course gives places relative to its piece, and only the piece's position is added, not
        // its rotation, so this relies on pieces standing unturned. The walker is 9 m to the side
        // and looks at a point 12 m further along and 16 m to the side.
        const Point verge = piece.Position() + course.At(road::Spot{z, 9});
        LookFrom(verge, piece.Position() + course.At(road::Spot{z + 12, 16}) + kUp * 0.8f);
        Take("view open ground");
        LookFrom(piece.Position() + course.At(road::Spot{z + 20, -4}),
                 piece.Position() + course.At(road::Spot{z + 26, -9}));
        Take("view verge");
        // These are fixed distances along the first common piece, unlike the views above, which
        // scale with its length. They have to change when that piece's layout does, or when
        // another takes its place at the head of the list.
        LookFrom(piece.Position() + course.At(road::Spot{235, 24.4f}),
                 piece.Position() + course.At(road::Spot{236, 27}) + kUp * 0.6f);
        Take("view loggers bench");

        generator.SpawnUniquePiece(road::CommonPieces().at(1), *generator.GetLastWayPiece());
        // Houses may be switched off in a new piece, so the search has to include inactive ones,
        // and the house is switched on before it is looked at.
        Object& house = generator.GetLastWayPiece()->Owner().GetInChildren<House>(Inactive::Include)->Owner();
        house.SetActive(true);
        LookFrom(house.TransformPoint({-7.5f, 0, 5}), house.TransformPoint({-3, 0.9f, 1}));
        Take("view house wall");
        LookFrom(house.TransformPoint({-2.6f, road::HouseDesign::kFloor, 1.2f}),
                 house.TransformPoint({-4.3f, 0.7f, -3}));
        Take("view kitchen");
        // The walker is not moved, so this picture has the same view as the last and differs by
        // what the doors do in 1.5 s.
        for (const Ref<OpenShelf>& door : house.GetAllInChildren<OpenShelf>()) door->OpenDoor();
        Wait(1.5);
        Take("view kitchen opened");

        // From the end of the counter, where a walker who came round the side would stand.
        generator.SpawnUniquePiece(road::TraderPieces().at(0), *generator.GetLastWayPiece());
        const Object& trader = generator.GetLastWayPiece()->Owner().GetInChildren<TraderTrigger>()->Owner();
        LookFrom(trader.TransformPoint({3.4f, 0, 2.6f}), trader.TransformPoint({0, 1, 0}));
        Take("view trader stall");

        Load("game", story::kTalkToTownBoss);
        for (const Ref<Animator>& figure : FindAllInScene<Animator>()) {
            const Object* person = figure->Owner().Parent();
            // The first animated figure whose parent has this name is enough: the town is reached
            // through that parent, and the `break` below ends the search once the town's pictures
            // are taken.
            if (!person || person->Name() != "Townsperson") continue;
            const Point at = person->Position();
            LookFrom(at + person->Rotation() * Vec3{0.6f, 0, 3.2f}, at + kUp * 1.2f);
            for (int moment = 1; moment <= 2; ++moment) {
                Wait(0.7);
                Take(fmt::format("view townsperson {}", moment));
            }
            const Object& town = *person->Parent();
            const road::Course& street = *town.Require<road::RoadCourse>().course;
            const auto spot = [&](float along, float side, float up = 0) {
                return town.Position() + street.At(road::Spot{along, side}) + kUp * up;
            };
            LookFrom(spot(229.5f, -6), spot(226, -11.5f, 0.8f));
            Take("view town shop");
            // Behind the shops, between their backs and the wall.
            LookFrom(spot(217.3f, 22.5f), spot(226, 26.3f, 1.2f));
            Take("view town wall");
            break;
        }
    }

    /// The walker stands there and looks at the point.
    static void LookFrom(const Point& feet, const Point& point) {
        Object& walker = PlayerStats::Instance->Owner();
        // Turns the body on the level only; looking up or down is left to the eye pitch. The small
        // lift keeps the feet from starting in the ground.
        walker.SetPose(feet + kUp * 0.05f, LookRotation(Flat(point - feet)));
        // The camera's height is read only after these frames, when the walker has had time to
        // settle and the camera to follow. Reading it sooner could give a pitch for a place the
        // eye then leaves.
        Wait(0.3);
        const Vec3 look = point - PlayerStats::Instance->playerCam->Position();
        // The pitch is positive upwards: a point 1 m below the eye and 1 m away gives atan2(-1,
        // 1), or -45 degrees.
        PlayerStats::Instance->controller->SetEyePitch(kRadToDeg * std::atan2(look.y, Length(Flat(look))));
        Wait(0.4);
    }

    /// Each enemy coming at the walker from the door of a farmhouse.
    void Enemies() {
        for (const Template<EnemyController>& kind : enemies::All()) {
            Load("game", story::kMissionCount);
            WaySpawnManager& generator = *WaySpawnManager::Instance;
            generator.SpawnUniquePiece(road::CommonPieces().at(1), *generator.GetLastWayPiece());
            const Object& piece = generator.GetLastWayPiece()->Owner();
            Object& house = piece.GetInChildren<House>(Inactive::Include)->Owner();
            house.SetActive(true);

            // In the house's frame the walker is at (3, 15) on the ground plan and the enemy at
            // (0, 7), about 8.5 m apart, so the enemy has to cover over 5 m before it counts as
            // close.
            const Point place = house.TransformPoint({3, 0.2f, 15});
            PlayerStats::Instance->Owner().SetPose(place, LookRotation(Flat(house.Position() - place)));
            EnemyController& enemy = kind.Instantiate(house.TransformPoint({0, 0, 7}), house.Rotation());
            enemy.SetPatrolWay(piece.GetInChildren<EnemyPatrolWay>());
            WeaponManager::Instance->SelectWeapon(WeaponType::Machete);
            const auto isClose = [&] { return Distance(enemy.Owner().Position(), place) < 3.2f; };
            // Stops at the first frame in which the enemy is close, or after 1000. When it never
            // comes, the check fails but the pictures are still taken, which shows where it got
            // to.
            for (int frames = 0; frames < 1000 && !isClose(); ++frames) hands::RunFrame();
            report.Check(isClose(), fmt::format("the {} comes for the walker", kind.Name()));
            Take("enemy " + kind.Name());
            // Its whole health in one hit, then 1.5 s for the fall before the body's place is
            // read.
            enemy.TakeDamage(enemy.enemyMaxHealth);
            Wait(1.5);
            // Stepped back from the body and looking down at it.
            const Point body = enemy.Owner().Position();
            const Vec3 away = Normalized(Flat(place - body));
            PlayerStats::Instance->Owner().SetPose(body + away * 3.2f, LookRotation(-away));
            PlayerStats::Instance->controller->SetEyePitch(-32);
            Wait(0.2);
            Take("enemy " + kind.Name() + " fallen");
        }
    }

    void CameraModes() {
        using enum VEXO_Camera::CameraMode;
        const std::pair<VEXO_Camera::CameraMode, const char*> modes[] = {
            {TPS, "chase"},           {FPS, "cabin"}, {WHEEL, "wheel"},         {FIXED, "fixed"},
            {CINEMATIC, "cinematic"}, {TOP, "top"},   {TRUCKTRAILER, "trailer"}};
        for (const auto& [mode, name] : modes) {
            // The trailer camera needs a trailer in the scene, and the van has to be hitched to it
            // before the camera is switched.
            Load(mode == TRUCKTRAILER ? "demo-transport" : "demo-blank");
            if (mode == TRUCKTRAILER) BackOntoTheTrailer();
            VEXO_SceneManager::Instance().activePlayerCamera->ChangeCamera(mode);
            hands::Hold(Key::W);
            Wait(2.5);
            Take(fmt::format("camera {}", name));
        }
    }

    void Panels(bool touch) {
        // Takes effect with the next world, so each group of panels below has to begin with Load.
        worldOptions.touch = touch;
        MenuPanels();
        WalkerPanels();
        DrivingAndDeath();
        TheEnd();
        VehiclePanels();
        Workshop();
        Showcase();
    }

private:
    void MenuPanels() {
        Load("menu");
        Click("Settings");
        TakePanel("settings");
        Click("Close");
        Click("Play");
        // The bar is under way, and the game not yet there.
        hands::RunFrame();
        // Take is called directly because TakePanel first waits 0.3 s, in which the loading could
        // finish.
        Take(PanelTitle("loading"));
    }

    void WalkerPanels() {
        Load("game", story::kFindKey);
        CharacterCanvas& hud = *CharacterCanvas::Instance;
        TakePanel("announcement");
        Wait(3);

        // A canister in the hands, and another on offer.
        const Object& eye = *PlayerStats::Instance->playerCam;
        const auto isFuel = [](const items::CarriedKind& kind) { return &kind.data == items::Fuel(); };
        // The search result is used without a test, so the carried kinds must include fuel.
        const auto canister = items::TemplateOf(*std::ranges::find_if(items::CarriedKinds(), isFuel));
        canister.Instantiate(eye.Position() + eye.Forward()).Interact();
        hud.ShowNoEmptySlotWarning();
        Wait(kMoment);
        Object& offered = canister.Instantiate(eye.Position() + eye.Forward() * 1.5f - kUp * 0.2f).Owner();
        hands::RunFrame();
        Take(PanelTitle("interaction"));
        // Removed so that it is no longer on offer in the pictures that follow.
        offered.Destroy();
        Wait(3);

        // What is carried in both hands sits low, where the slots and their prompts are.
        for (const auto& [data, name] : {std::pair{items::Accumulator(), "battery"}, {items::Supplies(), "box"}}) {
            items::TemplateOf(items::KindOf(data)).Instantiate(eye.Position() + eye.Forward()).Interact();
            TakePanel(fmt::format("carrying {}", name));
        }

        WeaponManager::Instance->UnlockNewWeapon(WeaponType::Machete);
        WeaponManager::Instance->SelectWeapon(WeaponType::Machete);
        hud.ActiveSelectVeaponButton(true);
        hud.ShowNoWayWithoutRVPanel();
        TakePanel("armed");
        Wait(3);

        WeaponManager::Instance->UnlockNewWeapon(WeaponType::Colt);
        WeaponManager::Instance->SelectWeapon(WeaponType::Colt);
        TakePanel("armed with the colt");
        // Back to the machete, so that the hurt and panel pictures below are not taken with the
        // colt in hand.
        WeaponManager::Instance->SelectWeapon(WeaponType::Machete);

        // A hit shows round the edge of the view, and most on the side it came from: here, behind and to the left.
        PlayerStats::Instance->TakeDamage(10, eye.Position() - eye.Rotation() * Vec3{1, 0, 1.4f});
        hands::RunFrame();
        Take(PanelTitle("hurt"));
        // Gives back the 10 taken above, so that the panels after it do not start from a hurt
        // walker.
        PlayerStats::Instance->HealPlayer(10);

        // Each panel is opened through a pointer to its member function and has to be closed again
        // before the next, so one added here needs the same bool argument and a "Close" widget.
        for (const auto& [show, name] : {std::pair{&CharacterCanvas::ActiveTradePanel, "trade"},
                                         {&CharacterCanvas::ActiveRadioControlPanel, "radio"},
                                         {&CharacterCanvas::ActiveSelectWeaponPanel, "weapons"}}) {
            (hud.*show)(true);
            TakePanel(name);
            Click("Close");
        }
    }

    /// The van once the mission is under way, with the indicator over this spot of it showing.
    const Object& VanWithIndicatorOver(int missionID, std::string_view spot) {
        Load("game", missionID);
        Wait(3.5);
        // Indicators that are switched off are included, as those are the ones to show. Each must
        // have a parent, whose name is compared with `spot`; if no name matches, the van is
        // returned with nothing switched on.
        for (const Ref<Indicator>& indicator : FindAllInScene<Indicator>(Inactive::Include)) {
            if (indicator->Owner().Parent()->Name() == spot) indicator->Owner().SetActive(true);
        }
        return PlayerCar()->Owner();
    }

    void TheEnd() {
        Load("game", story::kReachDesert);
        Wait(3.5);  // until the mission is under way
        MissionManager::Instance->GetCurrentMission(story::kReachDesert)->FinishMission();
        Wait(3);
        TakePanel("the end");
        // With the waits in TakePanel, the two pictures come about 3.3 s and 9.6 s after the
        // mission is finished.
        Wait(6);
        TakePanel("after the end");
    }

    void DrivingAndDeath() {
        Load("game", story::kTalkToTownBoss);
        DialogueManager::Instance->StartNewDialogue(*Ref<DialogueHolder>(FindInScene<DialogueHolder>()));
        TakePanel("dialogue");
        // The conversation has to end before the player is put behind the wheel, or it would still
        // be running in the driving picture.
        DialogueManager::Instance->EndConversation();

        ControllerChanger::Instance->ChangeController(true);
        Wait(1);
        TakePanel("driving");
        Click("Get out");
        // The full maximum in one hit, so it is enough whatever health the walker has left.
        PlayerStats::Instance->TakeDamage(PlayerStats::Instance->maxPlayerHealth);
        Wait(6.5);
        TakePanel("death");
    }

    void VehiclePanels() {
        Load("demo-blank");
        Click("Options");
        TakePanel("options");
        Choose("Gearbox", 1);
        // Touch devices leave here with the options panel still open, which SteeringModes relies
        // on. Rebinding keys is pictured only on the other kind.
        if (IsTouchDevice()) return SteeringModes();
        Click("Controls");
        TakePanel("controls");
        Click("Steering <Keyboard>");
        TakePanel("rebinding");
    }

    void SteeringModes() {
        // The index follows the names, so their order has to be that of the dropdown: arrows is 0
        // and joystick 3. Each round starts with the options open, closes them to show the
        // controls, and opens them again for the next.
        int index = 0;
        for (const char* name : {"arrows", "tilt", "wheel", "joystick"}) {
            Choose("Touch steering", index++);
            Click("Close");
            TakePanel(fmt::format("steering {}", name));
            Click("Options");
        }
    }

    /// Every tab, with a choice from each put on the car.
    void Workshop() {
        // The names are the labels of the widgets to click, and a null choice means the tab is
        // only opened. All tabs share one world, so choices add up: by the neon picture the car
        // has also been given paint, wheels and the rest.
        const std::pair<const char*, const char*> tabs[] = {
            {"Paint", "Blue"},    {"Wheels", "Gold mesh"}, {"Spoilers", "Race wing"}, {"Sirens", "Light bar"},
            {"Decals", "Flames"}, {"Neon", "Lime"},        {"Upgrades", nullptr},     {"Tuning", nullptr}};
        Load("demo-customization");
        VEXO::Transport(kShowroomPlace, {});
        Wait(1);
        for (const auto& [tab, choice] : tabs) {
            Click(tab);
            if (choice) Click(choice);
            TakePanel(fmt::format("workshop {}", tab));
        }
    }

    void Showcase() {
        Load("showcase");
        for (const char* tab : {"Character", "Revolver", "Fly"}) {
            Click(tab);
            TakePanel(fmt::format("showcase {}", tab));
        }
    }

    void BackOntoTheTrailer() {
        VEXO_CarController& car = *VEXO_SceneManager::Instance().activePlayerVehicle;
        hands::Hold(Key::S);
        // Reverses until the trailer is hitched, for 1000 frames at most. The key is released
        // either way, before the caller holds W.
        for (int frames = 0; frames < 1000 && !car.ConnectedTrailer(); ++frames) hands::RunFrame();
        hands::Release(Key::S);
        report.Check(car.ConnectedTrailer(), "the trailer hitches");
    }

    /// From the driver's camera, on the way down into the piece's valley and at the bottom.
    void Visit(const Template<WayPiece>& recipe) {
        WaySpawnManager& generator = *WaySpawnManager::Instance;
        // Joined to the piece that is last at this moment; the new one then becomes the last,
        // which is why it is fetched again below.
        generator.SpawnUniquePiece(recipe, *generator.GetLastWayPiece());
        const Object& piece = generator.GetLastWayPiece()->Owner();
        const road::Course& course = *piece.Require<road::RoadCourse>().course;
        int view = 0;
        for (const float share : {0.15f, 0.4f}) {
            // On a course of 400 m the two views are at 60 m and 160 m.
            DriveTo(piece, course.Length() * share);
            Take(fmt::format("piece {} {}", recipe.Name(), ++view));
            hands::Release(Key::W);
        }
    }

    /// Driven into the view at about 50 km/h, as a player would see it, with the throttle still held.
    static void DriveTo(const Object& piece, float z) {
        constexpr float kSpeed = 14;    // m/s
        constexpr double kRunUp = 1.5;  // s
        const road::Course& course = *piece.Require<road::RoadCourse>().course;
        // Starts 14 * 1.5 = 21 m early, so that the van arrives at about the asked place when the
        // run-up ends. For a place less than 21 m along, the start lies before the course's zero.
        z -= kSpeed * kRunUp;
        VEXO::Transport(piece.Position() + course.At(z) + kUp * 0.2f, LookRotation(course.Direction(z)));
        hands::RunFrame();
        PlayerCar()->Owner().Require<RigidBody>().SetVelocity(course.Direction(z) * kSpeed);
        // On the throttle, which also lets the van off the handbrake that holds it while it stands.
        hands::Hold(Key::W);
        // Returns with W still held, because the picture is to be taken under throttle. The caller
        // has to release it afterwards.
        Wait(kRunUp);
    }

    /// Each home of two pieces, driven past from the chase and the cab camera: the first house switched on, the
    /// other left burnt, beside their sheds, wells and barns.
    void PastTheHomes() {
        using enum VEXO_Camera::CameraMode;
        const auto pieces = road::CommonPieces();
        for (const char* name : {"Farm", "Pinewood"}) {
            WaySpawnManager& generator = *WaySpawnManager::Instance;
            // The result of the search is used without a test, so both names must stay in the list
            // of common pieces.
            generator.SpawnUniquePiece(*std::ranges::find(pieces, name, &Template<WayPiece>::Name),
                                       *generator.GetLastWayPiece());
            const Object& piece = generator.GetLastWayPiece()->Owner();
            // Only the first house found is switched on; the loop below visits them all, and so
            // needs the inactive ones too.
            piece.GetInChildren<House>(Inactive::Include)->Owner().SetActive(true);
            int home = 0;
            for (const Ref<House>& house : piece.GetAllInChildren<House>(Inactive::Include)) {
                const float z = AlongRoad(piece, house->Owner().Position());
                ++home;
                for (const auto& [mode, camera] : {std::pair{TPS, "chase"}, std::pair{FPS, "cab"}}) {
                    VEXO_SceneManager::Instance().activePlayerCamera->ChangeCamera(mode);
                    for (const float ahead : {70.0f, 35.0f}) {
                        // For a house 150 m along, the pictures are taken at about 80 m and 115 m,
                        // after run-ups from 59 m and 94 m.
                        DriveTo(piece, z - ahead);
                        Take(fmt::format("homes {} {} {} {}m", name, home, camera, ahead));
                    }
                    hands::Release(Key::W);
                }
            }
        }
        // Puts the chase camera back after the last cab view, so that whatever follows in this
        // world does not inherit it.
        VEXO_SceneManager::Instance().activePlayerCamera->ChangeCamera(TPS);
    }

    /// How far along a piece's road a place lies, to the metre.
    static float AlongRoad(const Object& piece, const Point& place) {
        const road::Course& course = *piece.Require<road::RoadCourse>().course;
        const Vec3 local = place - piece.Position();
        // Tries the course metre by metre and keeps the nearest, measured on the ground plan so
        // that height plays no part. Of two equally near places the first one wins, and a course
        // without length gives 0.
        float nearest = 0;
        for (float z = 0; z < course.Length(); ++z) {
            if (Length(Flat(course.At(z) - local)) < Length(Flat(course.At(nearest) - local))) nearest = z;
        }
        return nearest;
    }

    /// The van just ahead of a pine by the road, and the chase camera behind it, which has to keep out of the crown.
    void UnderThePines() {
        WaySpawnManager& generator = *WaySpawnManager::Instance;
        const auto pieces = road::CommonPieces();
        const auto pines = std::ranges::find(pieces, "Pinewood", &Template<WayPiece>::Name);
        generator.SpawnUniquePiece(*pines, *generator.GetLastWayPiece());
        const Object& piece = generator.GetLastWayPiece()->Owner();
        const road::Course& course = *piece.Require<road::RoadCourse>().course;
        const auto crowns = piece.Find("Foliage")->GetAllInChildren<CapsuleCollider>();
        // How far a crown is from standing exactly 10 m off the road's line: one at 12 m scores 2
        // and one at 7 m scores 3, so the first is preferred. The crown's centre is compared with
        // the course directly, so both have to be in the piece's frame.
        const auto offRoad = [&](const CapsuleCollider& crown) {
            return std::abs(Length(Flat(crown.Center() - course.At(crown.Center().z))) - 10);
        };
        // Needs at least one capsule under "Foliage", as the result is dereferenced at once.
        const Vec3 crown =
            (*std::ranges::min_element(crowns, {}, [&](const auto& c) { return offRoad(*c); }))->Center();
        const Vec3 way = course.Direction(crown.z);
        // 5 m past the crown along the road and 30 m above it. The ray of 60 m thus finds ground
        // from 30 m above the crown's centre to 30 m below, and passes through triggers.
        const Point above = piece.Position() + crown + way * 5.0f + kUp * 30.0f;
        const auto ground = Physics::Raycast(above, -kUp, 60, {kDefaultRaycastLayers, Triggers::Ignore});
        report.Check(ground.has_value(), "there is ground beside the pines");
        if (!ground) return;
        VEXO::Transport(ground->point + kUp * 0.6f, LookRotation(way));
        VEXO_SceneManager::Instance().activePlayerCamera->ChangeCamera(VEXO_Camera::CameraMode::TPS);
        Wait(3);
        Take("camera chase under a pine");

        // Driven into the trunk, the van stops before the lowest branches reach into its cab.
        VEXO_SceneManager::Instance().activePlayerCamera->ChangeCamera(VEXO_Camera::CameraMode::FPS);
        // The same place as before but facing the other way, so that the pine which was behind the
        // van is now ahead of it.
        VEXO::Transport(ground->point + kUp * 0.6f, LookRotation(-way));
        hands::Hold(Key::W);
        Wait(2.5);
        hands::Release(Key::W);
        Wait(1);
        Take("camera cabin against a pine");
    }

    static void Wait(double seconds) {
        // Measured on the unscaled clock, so that the wait also ends when a panel slows or stops
        // the game's time. Whole frames are run, so it can last slightly longer than asked.
        const double end = Time::UnscaledNow() + seconds;
        while (Time::UnscaledNow() < end) hands::RunFrame();
    }

    void NewWorld() {
        // Destroys the old world before the new one is built, so the two never exist together. The
        // content has to be installed anew in each.
        world.emplace(worldOptions);
        InstallContent();
    }

    void Load(std::string_view scene, std::optional<int> missionID = {}) {
        NewWorld();
        // Set before the scene loads, so that it is in place when the scene starts. Without an ID
        // it is empty, and the scene begins in its own way.
        Service<story::DebugStart>().missionID = missionID;
        Scenes::Load(scene);
        Wait(kMoment);
    }

    void Click(std::string_view widget) {
        // A widget that cannot be clicked is reported under its scene's name, and the tour goes on
        // with whatever is on the screen.
        report.Check(hands::ClickWidget(widget),
                     fmt::format("'{}' is within reach in {}", widget, Scenes::CurrentName()));
    }

    static void Choose(std::string_view dropdown, int index) {
        hands::Choose(Ref<Object>(hands::FindWidget(dropdown))->Require<Dropdown>(), index);
    }

    static std::string PanelTitle(std::string_view name) {
        // The prefix keeps the two passes of Panels apart: without it the touch pictures would
        // overwrite the others, as both passes use the same names.
        return fmt::format("{} {}", IsTouchDevice() ? "touch" : "panel", name);
    }

    void TakePanel(std::string_view name) {
        Wait(kMoment);
        Take(PanelTitle(name));
    }

    void Take(const std::string& title) {
        const Texture picture = TakeScreenshot();
        const std::string path = directory / FileNameOf(title);
        report.Check(Camera::Main() && !IsBlank(picture), fmt::format("{} shows something", path));
        // A blank picture is saved as well, so that there is something to look at when the check
        // above fails.
        report.Check(picture.SavePng(path), fmt::format("{} can be written", path));
        // What each picture cost to draw, which does not depend on how busy the machine is.
        const Renderer::Statistics drawn = OffScreenRenderer().GetStatistics();
        figures << fmt::format("{} triangles={} shadowTriangles={} draws={}\n", FileNameOf(title), drawn.triangles,
                               drawn.shadowTriangles, drawn.meshDraws);
        ++pictures;
    }

    WorldOptions worldOptions;
    std::optional<World> world;
    std::filesystem::path directory;
    // Has to stay declared below `directory`, because members are initialised in the order of
    // their declaration and this one opens its file from that path.
    std::ofstream figures{directory / "figures.txt"};
    Report& report;
    int pictures = 0;
};

}  // namespace

Report RunTour(const TourOptions& options) {
    // Comes before the Tour is made, since its constructor opens figures.txt there and
    // std::ofstream creates no directories.
    std::filesystem::create_directories(options.directory);
    // Set up before the first world, so that errors logged at any stop are counted at the end.
    const LogCapture log;
    Report report;
    Tour tour(options, report);
    tour.EveryScene();
    tour.RoadPieces();
    tour.Enemies();
    tour.Views();
    tour.CameraModes();
    // Kept last, because Panels changes the options that later worlds are built from: after the
    // second pass they would all be touch devices.
    for (const bool touch : {false, true}) tour.Panels(touch);
    report.Set("pictures", std::int64_t{tour.Pictures()});
    report.Set("errors", std::ssize(log.Errors()));
    report.Check(log.Errors().empty(), "no error is logged");
    return report;
}

}  // namespace ll
