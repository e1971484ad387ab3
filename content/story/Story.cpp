#include "content/story/Story.h"

#include <optional>

#include "content/items/ItemBody.h"
#include "content/items/Items.h"
#include "content/kit/Meshes.h"
#include "content/models/Items.h"
#include "content/models/Weapons.h"
#include "content/road/Pieces.h"
#include "content/sounds/RadioSounds.h"
#include "content/sounds/SoundRigs.h"
#include "content/story/Indicators.h"
#include "content/story/Script.h"
#include "content/story/Town.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "game/road/car/OpenCarDoor.h"
#include "game/road/car/RadioController.h"
#include "game/road/props/SwingingGate.h"
#include "game/shell/CharacterCanvas.h"
#include "game/shell/MessagePanel.h"
#include "game/story/MissionManager.h"
#include "game/story/MissionPanel.h"
#include "game/story/dialogue/DialogueManager.h"
#include "game/story/dialogue/LeaderDialogue.h"
#include "game/story/missions/MissionDriveForward.h"
#include "game/story/missions/MissionFillCar.h"
#include "game/story/missions/MissionFindKey.h"
#include "game/story/missions/MissionFindRadioDetail.h"
#include "game/story/missions/MissionFixRadio.h"
#include "game/story/missions/MissionGrabAxe.h"
#include "game/story/missions/MissionGrabRevolver.h"
#include "game/story/missions/MissionGrabSupplies.h"
#include "game/story/missions/MissionHitTheRoad.h"
#include "game/story/missions/MissionInsertAccumulator.h"
#include "game/story/missions/MissionReachTown.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "vehicle/addons/VEXO_FuelTank.h"

namespace ll::story {

namespace {

constexpr float kIndicatorGap = 0.1f;  // m above what it points at

/// Something that a mission switches on when the time comes.
struct Dormant {
    Object& object;
    Collider& collider;
    Object& indicator;
};

/// Under `marker`, level with it and over the middle of `box`, whose thing need not be centred on its origin: a gun
/// is held by its grip.
Object& OverTheMiddle(Object& marker, const BoxCollider& box) {
    const Vec3 middle = marker.InverseTransformPoint(box.Owner().TransformPoint(box.LocalBounds().Center()));
    return marker.AddChild("Middle", {middle.x, 0, middle.z});
}

/// The indicator hangs over the collider unless `indicatorHeight` puts it elsewhere above the collider's middle.
Dormant MakeDormant(BoxCollider& collider, std::optional<float> indicatorHeight = {}) {
    collider.SetEnabled(false);
    const float height = indicatorHeight.value_or(collider.LocalBounds().max.y + kIndicatorGap);
    return {collider.Owner(), collider, AddIndicator(OverTheMiddle(collider.Owner(), collider), height)};
}

template <class Trigger>
Trigger& AddTrigger(Object& object, const ObjectData* needs = nullptr) {
    auto& trigger = object.Add<Trigger>();
    trigger.isUseWithoutItem = needs == nullptr;
    if (needs) trigger.datasMayUsed = {needs};
    return trigger;
}

/// The van has stood in the yard for a long time, and its tank is as dry as its battery is flat: the gauge says so from
/// the first frame, not only once the battery's mission has begun. Its full level is taken at its start, so the tank is
/// emptied only on the first frame, and only when the story begins in the yard.
class DryTankInTheYard : public Component {
public:
    void OnFrame() override {
        SetEnabled(false);
        if (MissionManager::Instance->CurrentMissionID() != kFindKey) return;
        if (VEXO_FuelTank* tank = FuelTankOf(PlayerCar())) tank->fuelTankCapacity = 0;
    }
};

/// What the voice on the radio says, for a player who cannot hear it: phones are often played muted.
class BroadcastWords : public Component {
public:
    Ref<AudioSource> radio;
    AudioClipPtr broadcast;

    void OnFrame() override {
        const bool isOnAir = radio && radio->IsPlaying() && radio->clip == broadcast;
        if (isOnAir && !wasOnAir) Run(Subtitle());
        wasOnAir = isOnAir;
    }

private:
    Routine Subtitle() {
        // Each line stays for the message panel's three seconds, and the next comes a moment after it has gone.
        constexpr float kFirst = 0.9f, kEvery = 3.1f;
        constexpr std::string_view kLines[] = {
            "\"...this is Hope Wells...\"", "\"...water for all. Keep driving north...\"",
            "\"...fuel cans by the traders' stalls, and in the houses. This is Hope...\""};
        co_await Seconds(kFirst);
        for (const std::string_view line : kLines) {
            if (CharacterCanvas::Instance) CharacterCanvas::Instance->messagePanel->ShowAnyMessage(std::string(line));
            co_await Seconds(kEvery);
        }
    }

    bool wasOnAir = false;
};

/// Says that the story is over once the last mission's own announcement has gone, and leaves a card on the HUD so that
/// the drive on does not look like a mission that failed to start.
class Epilogue : public Component {
public:
    Ref<Mission> lastMission;

    void OnFrame() override {
        if (!lastMission || !lastMission->IsFinished()) return;
        SetEnabled(false);
        Run(Tell());
    }

private:
    Routine Tell() {
        // Past the two seconds of "Mission Complete", and each line for the message panel's three.
        constexpr float kAfterCompletion = 2.5f, kTitleFor = 6.5f, kEvery = 3.2f;
        co_await Seconds(kAfterCompletion);
        MissionPanel* panel = MissionPanel::OnHud();
        if (panel) {
            panel->informPanel->informText->SetText(kEnding.title);
            panel->informPanel->informText->color = kWhite;
        }
        for (const char* line : kEnding.lines) {
            if (CharacterCanvas::Instance) CharacterCanvas::Instance->messagePanel->ShowAnyMessage(line);
            co_await Seconds(kEvery);
        }
        co_await Seconds(kTitleFor - kEnding.lines.size() * kEvery);
        if (!(panel = MissionPanel::OnHud())) co_return;
        panel->informPanel->ClearData();
        panel->missionHeaderText->SetText(kEnding.card.title);
        panel->missionValuesText->SetText(kEnding.card.hint);
    }
};

/// A hidden copy of an item, as it stands once it has been put in its place.
Object& AddPlaced(Object& van, const ObjectData* data, const Vec3& position) {
    Object& placed = van.AddChild(data->displayedName, position, Yaw(90));
    items::AddLook(placed, *items::KindOf(data).look);
    placed.SetActive(false);
    return placed;
}

class StoryBuilder {
public:
    StoryBuilder(SceneBuilder& sceneBuilder, const player::VanFittings& fittings)
        : scene(sceneBuilder), van(fittings), root(scene.Add("Story", yard.van.position, yard.van.Rotation())) {}

    MissionManager& Build() {
        root.Add<DialogueManager>();
        root.Add<DryTankInTheYard>();
        FindKey();
        InsertAccumulator();
        FillCar();
        GrabSupplies();
        GrabAxe();
        GrabRevolver();
        HitTheRoad();
        DriveForward();
        FindRadioDetail();
        FixRadio();
        ReachTown();
        AddMission<MissionTalkToTownBoss>(kTalkToTownBoss);
        root.Add<Epilogue>().lastMission = AddMission<FakeMissionReachDesert>(kReachDesert);
        return root.Add<MissionManager>();
    }

private:
    template <class Type>
    Type& AddMission(MissionId id) {
        const MissionText& text = kMissionTexts[id];
        Object& object = root.AddChild(text.title);
        object.SetActive(false);
        auto& mission = object.Add<Type>();
        mission.missionID = id;
        mission.missionHeader = text.title;
        mission.missionValues = text.hint;
        mission.moneyReward = text.reward;
        return mission;
    }

    /// Things in the yard are roots of their own, since the yard is torn down like any piece.
    Dormant AddProp(std::string name, const road::Mark& mark, const items::Look& look) {
        BoxCollider& box = items::AddProp(scene.Add(std::move(name), mark.position, mark.Rotation()), look);
        const Dormant prop = MakeDormant(box);
        // It is never thrown, so its box can be as large as a thumb would like.
        box.SetSize(box.Size() + Vec3(0.25f)).SetTrigger(true);
        return prop;
    }

    template <class Item>
    Item& AddItem(const ObjectData* data, const road::Mark& mark, Ref<Collider> Item::*collider) {
        auto& item = scene.Add(data->displayedName, mark.position, mark.Rotation()).template Add<Item>();
        BoxCollider& box = items::AddItemBody(item, items::KindOf(data));
        box.SetEnabled(false);
        item.*collider = box;
        item.indicator = AddIndicator(OverTheMiddle(*item.lyingMarker, box), box.LocalBounds().max.y + kIndicatorGap);
        return item;
    }

    void FindKey() {
        static const items::Look look(models::CarKey().Scaled(1.25f));
        const Dormant prop = AddProp("Key", yard.key, look);
        auto& key = AddTrigger<KeyOnCar>(prop.object);
        key.col = prop.collider;
        key.indicator = prop.indicator;
        key.mission = AddMission<MissionFindKey>(kFindKey);
        key.mission->key = key;
    }

    void InsertAccumulator() {
        auto& mission = AddMission<MissionInsertAccumulator>(kInsertAccumulator);
        mission.accumulatorData = items::Accumulator();
        mission.accumItem = AddItem(items::Accumulator(), yard.accumulator, &ItemAccumulator::itemCol);

        // Over the tray itself: the top of the bay, which reaches up for the aim's sake, is at the cab door's handle.
        constexpr float kOverBattery = 0.32f;
        const Dormant bay = MakeDormant(player::AddUseSpot(mission.Owner(), "Battery Bay", places.batteryBay),
                                        places.battery.y + kOverBattery - places.batteryBay.center.y);
        mission.insertTrigger = AddTrigger<AccumulatorInsertTrigger>(bay.object, items::Accumulator());
        mission.insertTrigger->triggerCol = bay.collider;
        mission.insertTrigger->indicator = bay.indicator;
        mission.insertTrigger->installed = AddPlaced(van.van, items::Accumulator(), places.battery);
    }

    void FillCar() {
        auto& mission = AddMission<MissionFillCar>(kFillCar);
        mission.canisterData = items::Fuel();
        mission.canister1 = AddItem(items::Fuel(), yard.canister1, &StartCanister::canCollider);
        mission.canister2 = AddItem(items::Fuel(), yard.canister2, &StartCanister::canCollider);
        mission.originFillTrigger = van.filler;

        Object& filler = player::AddUseSpot(mission.Owner(), "First Filler", places.filler).Owner();
        Object& beside = filler.AddChild("Beside", kRight * (Sign(places.filler.center.x) * 0.12f));
        AddTrigger<StartFillCarTrigger>(filler, items::Fuel()).indicator = AddIndicator(beside, 0.14f);
    }

    void GrabSupplies() {
        auto& mission = AddMission<MissionGrabSupplies>(kGrabSupplies);
        mission.suppliesBox = AddItem(items::Supplies(), yard.suppliesBox, &SuppliesBox::col);

        // Just over the table, where it stands out against the table top and not against the yard through the window.
        constexpr float kOverTable = 0.22f;
        const Dormant table = MakeDormant(player::AddUseSpot(van.van, "Table", places.suppliesBay),
                                          places.supplies.y + kOverTable - places.suppliesBay.center.y);
        mission.placeTrigger = AddTrigger<SuppliesPlaceTrigger>(table.object, items::Supplies());
        mission.placeTrigger->mission = mission;
        mission.placeTrigger->col = table.collider;
        mission.placeTrigger->indicator = table.indicator;
        mission.placeTrigger->supplies = AddPlaced(van.van, items::Supplies(), places.supplies);
    }

    void GrabAxe() {
        // It stands in the block by its tip.
        static const items::Look look(
            models::Machete().Scaled(1.3f).Turned(160, 0, 0).Centered().Grounded().At(0, -0.09f, 0));
        const Dormant prop = AddProp("Machete", yard.machete, look);
        auto& axe = AddTrigger<StartAxe>(prop.object);
        axe.axeCollider = prop.collider;
        axe.indicator = prop.indicator;
        axe.mission = AddMission<MissionGrabAxe>(kGrabAxe);
        axe.mission->startAxe = axe;
    }

    void GrabRevolver() {
        auto& mission = AddMission<MissionGrabRevolver>(kGrabRevolver);
        mission.missionValues2 = kFirstAidHint;
        mission.stearingWheelCol = van.seat;

        static const items::Look look(models::Colt().Scaled(1.3f).Turned(0, 0, 90).Centered().Grounded());
        const Dormant gun = AddProp("Colt", yard.revolver, look);
        mission.revolver = AddTrigger<StartRevolver>(gun.object);
        mission.revolver->mission = mission;
        mission.revolver->revCollider = gun.collider;
        mission.revolver->indicator = gun.indicator;

        const Dormant kit = AddProp("First-aid kit", yard.firstAid, items::FirstAidLook());
        mission.firstAid = AddTrigger<StartFirstAid>(kit.object);
        mission.firstAid->mission = mission;
        mission.firstAid->aidCollider = kit.collider;
        mission.firstAid->indicator = kit.indicator;
    }

    void HitTheRoad() {
        auto& mission = AddMission<MissionHitTheRoad>(kHitTheRoad);
        // Over the side door, which a player walking round the van looks for; from the doorway the seat is in sight.
        Object& door = *van.van.GetInChildren<OpenCarDoor>()->door;
        const BoxCollider& panel = door.Require<BoxCollider>();
        Object& middle = door.AddChild("Door Middle", panel.Center());
        mission.indicator = AddIndicator(middle, panel.Size().y / 2 + kIndicatorGap);
        mission.blockCol = scene.Add(road::YardGate(), yard.gate.position, yard.gate.Rotation()).bar;
    }

    void DriveForward() {
        auto& mission = AddMission<MissionDriveForward>(kDriveForward);
        mission.distanceToDrive = 2000;
        mission.pointToCountDistance = {"Where the drive began", [](Object& /*root*/) {}};
    }

    void FindRadioDetail() {
        auto& mission = AddMission<MissionFindRadioDetail>(kFindRadioDetail);
        mission.transistorData = items::Transistor();
        mission.piecesBeforeSpawnTransistor = 1;
    }

    void FixRadio() {
        auto& mission = AddMission<MissionFixRadio>(kFixRadio);
        mission.normalRadioTrigger = van.radioTrigger;
        mission.radioSource = sounds::AddPositionalSource(van.radio.Owner(), nullptr, 4, 40);
        mission.broadcast = sounds::Broadcast();
        auto& words = mission.Owner().Add<BroadcastWords>();
        words.radio = mission.radioSource;
        words.broadcast = mission.broadcast;

        Object& radio = player::AddUseSpot(van.van, "Broken Radio", places.radio).Owner();
        AddTrigger<RadioFixTrigger>(radio, items::Transistor()).missionFixRadio = mission;
        AddIndicator(radio.AddChild("Before", -kForward * 0.1f), 0.08f).SetActive(true);
        radio.SetActive(false);
        mission.radioFixTrigger = radio;
    }

    void ReachTown() {
        auto& mission = AddMission<MissionReachTown>(kReachTown);
        mission.piecesBeforeSpawnTown = 8;
        mission.townPiece = Town();
    }

    const road::YardMarks& yard = road::Yard();
    const models::CamperFittings& places = models::GetCamperFittings();
    SceneBuilder& scene;
    const player::VanFittings& van;
    /// Has the pose of the parked van, so that a trigger below a mission lies where it would on the van.
    Object& root;
};

/// Provides what the skipped missions would have brought from the road.
void PrepareDebugStart(int missionID, WaySpawnManager& road) {
    if (missionID == kFixRadio) {
        items::TemplateOf(items::KindOf(items::Transistor())).Instantiate(road::Yard().key.position);
    } else if (missionID == kTalkToTownBoss || missionID == kReachDesert) {
        road.wayPieces = {Town(missionID)};
    }
}

}  // namespace

void AddStory(SceneBuilder& scene, const player::VanFittings& van, WaySpawnManager& road) {
    MissionManager& manager = StoryBuilder(scene, van).Build();
    if (const std::optional<int> missionID = Service<DebugStart>().missionID) {
        manager.debugMode = true;
        manager.debugMissionID = *missionID;
        PrepareDebugStart(*missionID, road);
    }
}

}  // namespace ll::story
