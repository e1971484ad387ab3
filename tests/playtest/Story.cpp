/*
 * Plays the story through the robot and reports how far it got, what it met and whether the
 * analytics agree. Each frame the robot asks for goes through one hook, which advances the world,
 * lets the watch sample it and now and then takes a picture. The story player works through the
 * missions on top of that robot, and the first one it cannot play ends the run. The report then
 * joins three sources: the game's state at the end, the player's tally and what the watch gathered
 * on the way.
 */
#include "tests/playtest/Story.h"

#include <chrono>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/story/Story.h"
#include "game/player/PlayerStats.h"
#include "game/player/items/Items.h"
#include "game/road/House.h"
#include "game/road/WayDistanceManager.h"
#include "game/road/WayPiece.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "game/road/enemies/EnemyController.h"
#include "game/shell/GameScene.h"
#include "game/shell/SavedData.h"
#include "game/story/Mission.h"
#include "game/story/MissionManager.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/host/Screenshot.h"
#include "tests/playtest/StateHash.h"
#include "tests/playtest/robot/StoryPlayer.h"
#include "tests/support/TestWorld.h"

namespace ll {

namespace {

constexpr int kFramesBetweenShots = 400;

void TakeShot(const std::string& directory) {
    const std::string subject =
        MissionManager::Instance ? fmt::format("mission-{:02}", MissionManager::Instance->CurrentMissionID()) : "menu";
    // The padded frame number makes the files sort by time, as in 000400-mission-03.png.
    SaveScreenshot(fmt::format("{}/{:06}-{}.png", directory, Time::FrameCount(), subject));
}

// Calls onMilestone once in the menu and again after each mission played. False means that the
// button, the loading or a mission failed, and the robot is left where it got stuck.
bool PlayFromTheMenu(Robot& robot, StoryPlayer& player, const std::function<void()>& onMilestone) {
    constexpr double kLongestLoad = 30;
    Scenes::Load(0);
    robot.Wait(1);
    onMilestone();
    const auto isLoaded = [] { return Scenes::CurrentIndex() == kGameSceneIndex; };
    if (!robot.Press("Play") || !robot.WaitFor("the game", isLoaded, kLongestLoad)) return false;
    // Mission IDs run from 0, so an ID equal to the count means that the last one is over.
    while (MissionManager::Instance->CurrentMissionID() < story::kMissionCount) {
        if (!player.PlayMission()) return false;
        onMilestone();
    }
    return true;
}

int MissionsCompleted() {
    int count = 0;
    for (int id = 0; id < story::kMissionCount; ++id)
        count += MissionManager::Instance->GetCurrentMission(id)->IsFinished();
    return count;
}

/// The Play button's event, then each mission's two. Traders come when they come.
bool HoldsTheWholeStory(const std::string& analytics) {
    // The list continues with Mission_0_started, Mission_0_complete, Mission_1_started and so on.
    std::vector<std::string> expected{"Button_Play_in_MainMenu_pushed"};
    for (int id = 0; id < story::kMissionCount; ++id) {
        for (const char* what : {"started", "complete"}) expected.push_back(fmt::format("Mission_{}_{}", id, what));
    }
    std::vector<std::string> events;
    std::istringstream lines(analytics);
    // Every line has to be a JSON object with an "event" string; anything else throws.
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line).at("event"));
    std::erase(events, "Trader_Reached");
    // Compares whole lists, so a missing, repeated, extra or misplaced event fails.
    return events == expected;
}

/// What the run met on its way, sampled once a frame: the lows of the tank and the health, the enemies that were
/// placed and those that came after the walker, what the houses held, and when each mission ended.
class Watch {
public:
    void Sample() {
        // In the menu and while the game loads there is nothing to sample yet.
        if (!MissionManager::Instance || !CarManagement::Instance || !PlayerStats::Instance) return;
        // The tank is filled and the walker patched up in the yard; both count from the road on.
        if (MissionManager::Instance->CurrentMissionID() > story::kHitTheRoad) {
            const float litres = CarManagement::Instance->GetRemainingFuel();
            if (litres < lowestLitres) {
                lowestLitres = litres;
                lowestLitresMission = MissionManager::Instance->CurrentMissionID();
                lowestLitresAt = WayDistanceManager::Instance->WayDistance();
            }
            const int health = PlayerStats::Instance->PlayerHealth();
            // Sums only the drops: health going 100, 70, 90, 60 gives 30 + 30 = 60, though the
            // lowest is 60 and the net loss 40. The first sample has nothing to compare with and
            // adds none.
            if (lastHealth) damageTaken += std::max(*lastHealth - health, 0);
            lastHealth = health;
            lowestHealth = std::min(lowestHealth, health);
        }
        SurveyNewPiece();
        for (const EnemyController* enemy : FindAllInScene<EnemyController>()) {
            const EnemyState state = enemy->CurrentState();
            if (state != EnemyState::Chase && state != EnemyState::Attack) continue;
            const auto isThisOne = [enemy](const Ref<const EnemyController>& chaser) { return chaser.Get() == enemy; };
            // An enemy that gives up and comes again is still one chaser.
            if (std::ranges::none_of(chasers, isThisOne)) chasers.emplace_back(enemy);
        }
        const int mission = MissionManager::Instance->CurrentMissionID();
        // The mission starts out as -1, so the first sample in the game always stamps a time. That
        // stamp is the start of the first mission played, and each later one ends a mission.
        if (mission != currentMission) {
            missionEnds.push_back(Time::UnscaledNow());
            currentMission = mission;
        }
    }

    void Fill(Report& report) const {
        report.Set("lowest_litres", lowestLitres);
        report.Set("lowest_litres_mission", std::int64_t{lowestLitresMission});
        report.Set("lowest_litres_at_m", lowestLitresAt);
        report.Set("lowest_health", std::int64_t{lowestHealth});
        report.Set("damage_taken", std::int64_t{damageTaken});
        report.Set("enemies_placed", std::int64_t{enemiesPlaced});
        report.Set("enemies_chasing", std::ssize(chasers));
        report.Set("houses", std::int64_t{houses});
        report.Set("empty_houses", std::int64_t{emptyHouses});
        report.Set("poor_houses", std::int64_t{poorHouses});
        report.Set("house_items", std::int64_t{houseItems});
        report.Set("house_cans", std::int64_t{houseCans});
        report.Set("house_value", std::int64_t{houseValue});
        std::string minutes;
        // Each pair of neighbouring stamps gives one duration: stamps at 2, 122 and 212 s become
        // "2.0 1.5". The mission still under way when the run ends is not listed.
        for (std::size_t i = 1; i < missionEnds.size(); ++i) {
            minutes += fmt::format("{}{:.1f}", minutes.empty() ? "" : " ", (missionEnds[i] - missionEnds[i - 1]) / 60);
        }
        report.Set("mission_minutes", minutes);
    }

private:
    /// Less than this, and no fuel, is a house that was not worth the stop, $.
    static constexpr int kPoorHaul = 30;

    void SurveyNewPiece() {
        const WayPiece* newest = WaySpawnManager::Instance ? WaySpawnManager::Instance->GetLastWayPiece() : nullptr;
        // A piece is surveyed once, at the first sample that finds it newest, so what the walker
        // takes later does not change the figures.
        if (!newest || newest == surveyed.Get()) return;
        surveyed = newest;
        enemiesPlaced += static_cast<int>(std::ssize(newest->Owner().GetAllInChildren<EnemyController>()));
        for (const House* house : newest->Owner().GetAllInChildren<House>()) {
            ++houses;
            const auto loot = house->Owner().GetAllInChildren<PickableObject>();
            emptyHouses += loot.empty();
            houseItems += static_cast<int>(std::ssize(loot));
            int cans = 0;
            int value = 0;
            for (const PickableObject* item : loot) {
                cans += item->Owner().Get<FuelCanister>() != nullptr;
                if (const auto* goods = item->Owner().Get<SalebleItem>()) value += goods->price;
            }
            houseCans += cans;
            houseValue += value;
            // A house with goods for $29 and no canister is poor, one with $30 is not. An empty
            // house counts here as well as among the empty ones.
            poorHouses += cans == 0 && value < kPoorHaul;
        }
    }

    // Any real reading is below infinity, so the first one is taken. If the run never gets past
    // the yard it stays infinite, which the JSON library writes as null.
    float lowestLitres = std::numeric_limits<float>::infinity();
    int lowestLitresMission = -1;
    double lowestLitresAt = 0;
    // Empty until the first sample on the road, so that patching up in the yard does not enter the
    // damage.
    std::optional<int> lastHealth;
    int lowestHealth = std::numeric_limits<int>::max();
    int damageTaken = 0;
    int enemiesPlaced = 0;
    int houses = 0;
    int emptyHouses = 0;
    int poorHouses = 0;
    int houseItems = 0;
    int houseCans = 0;
    int houseValue = 0;
    Ref<const WayPiece> surveyed;
    std::vector<Ref<const EnemyController>> chasers;
    int currentMission = -1;
    std::vector<double> missionEnds;
};

// Death is asked about before fuel, so a walker who dies with a dry tank is reported as "died";
// "stuck" is what remains when neither holds.
const char* Outcome(bool finished) {
    if (finished) return "finished";
    if (senses::IsDead()) return "died";
    return senses::IsStranded() ? "out of fuel" : "stuck";
}

// Reads the game's managers without checking them, so it may be called only once the game scene
// has been loaded.
void SetGameFigures(Report& report, const StoryPlayer::Tally& tally) {
    report.Set("missions_completed", MissionsCompleted());
    report.Set("distance_m", WayDistanceManager::Instance->WayDistance());
    report.Set("money", SavedData::Money());
    report.Set("health", PlayerStats::Instance->PlayerHealth());
    report.Set("litres_left", CarManagement::Instance->GetRemainingFuel());
    report.Set("stops", tally.stops);
    report.Set("cans_poured", tally.cansPoured);
    report.Set("kits_used", tally.kitsUsed);
    report.Set("items_sold", tally.itemsSold);
    // Written as 16 hex digits because the report's integers are signed 64-bit and could not hold
    // the upper half of the hash's range.
    report.Set("state_hash", fmt::format("{:016x}", StateHash()));
}

}  // namespace

Report RunStory(const StoryOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    // The directory and the log capture are declared before the world, so they are destroyed after
    // it and are still there while it shuts down.
    const TemporaryDirectory data;
    const LogCapture log;
    World world({.seed = options.seed, .touch = options.input == "touch", .dataDirectory = data.Path()});
    InstallContent();

    Robot robot;
    const auto takeShot = [&options] {
        if (!options.shots.empty()) TakeShot(options.shots);
    };
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
    Watch watch;
    // Has to be set before anything is played, as every figure of the watch depends on it.
    // Sampling comes after the frame, so it sees that frame's result.
    robot.runFrame = [&] {
        world.RunFrame(Robot::kFrame);
        watch.Sample();
        if (Time::FrameCount() % kFramesBetweenShots == 0) takeShot();
    };
    StoryPlayer player(robot);
    const bool finished = PlayFromTheMenu(robot, player, takeShot);
    // Shows where an unfinished run came to a halt, which may lie between two regular pictures.
    if (!finished) takeShot();

    Report report;
    report.Check(finished, fmt::format("the story is played to its end, but the robot {}", robot.Trouble()));
    report.Check(log.Errors().empty(), "no error is logged");
    // A run that broke off cannot hold all the events, so checking them would only repeat the
    // failure above.
    if (finished) {
        report.Check(HoldsTheWholeStory(ReadFile(data.Path() + "/analytics.jsonl")),
                     "the analytics file holds every mission's start and completion once, in order");
    }
    report.Set("outcome", Outcome(finished));
    // A run that never left the menu has no managers to read, and its report goes without these
    // figures.
    if (MissionManager::Instance) SetGameFigures(report, player.GetTally());
    watch.Fill(report);
    report.Set("enemies_killed", robot.Kills());
    report.Set("errors", std::ssize(log.Errors()));
    report.Set("game_seconds", Time::UnscaledNow());
    // Counted from the first line of the function, so it includes building the world and
    // installing the content.
    report.Set("wall_seconds", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return report;
}

}  // namespace ll
