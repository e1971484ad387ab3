/*
 * Checks the menu scene, the config behind its links, and the wrappers around ads and analytics. A
 * test sets up its own TestWorld, opens the menu or builds just the objects it needs, and acts
 * through keys, clicks or direct calls. Results are read from widgets, captured log lines and the
 * events file in a temporary data directory. Ad outcomes are raised by hand on the service, so no
 * real ad has to run.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/hud/MenuHud.h"
#include "game/shell/AdsManager.h"
#include "game/shell/AdsTimer.h"
#include "game/shell/AnalyticManager.h"
#include "game/shell/LoadingManager.h"
#include "game/shell/MenuCameraMovement.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/services/AdService.h"
#include "platform/services/Links.h"
#include "tests/support/MutatedText.h"
#include "tests/support/TestWidgets.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Content has to be installed before scene 0 can be loaded from it, and the frames afterwards let
// the scene's objects start before a test looks for widgets.
void OpenMenu(TestWorld& test) {
    InstallContent();
    Scenes::Load(0);
    test.RunFrames();
}

TEST(MenuTest, PlayReportsOnceAndLoadsTheGameBehindARisingBar) {
    // Declared before the world so that it is destroyed after it; the directory must outlast
    // whatever the world still writes there. The other tests that use one keep the same order.
    const TemporaryDirectory data;
    TestWorld test({.dataDirectory = data.Path()});
    OpenMenu(test);
    const Ref<Slider> bar = LoadingManager::Instance->loadingSlider;
    std::vector<float> shown;
    bar->onValueChanged.Add(bar, [&](float value) { shown.push_back(value); });

    // The second press comes while the first may still be loading, and must neither report nor
    // load again.
    hands::Press(Key::Enter);
    hands::Press(Key::Enter);
    ASSERT_TRUE(test.RunUntil([] { return Scenes::CurrentName() == "game"; }, 10));
    // More than two values rule out a bar that merely jumps from empty to full.
    ASSERT_GT(shown.size(), 2u);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(shown.back(), 1);
    EXPECT_TRUE(AnalyticManager::Instance && AdsManager::Instance);

    const std::string events = ReadFile(data.Path() + "/analytics.jsonl");
    EXPECT_THAT(events, HasSubstr("Button_Play_in_MainMenu_pushed"));
    // The first and the last match being the same means one report. With no match at all the two
    // would be equal as well, which is why the line above has to find one first.
    EXPECT_EQ(events.find("Button_Play"), events.rfind("Button_Play"));
    EXPECT_THAT(test.log.Warnings(), IsEmpty());
}

TEST(MenuTest, TheSensitivityOutlastsARestart) {
    const TemporaryDirectory data;
    // Each turn is one run of the program over the same directory. The first finds the default of
    // 0.4 and moves the slider to 0.85; the second must find 0.85.
    for (const float expected : {0.4f, 0.85f}) {
        TestWorld test({.touch = true, .dataDirectory = data.Path()});
        OpenMenu(test);
        ASSERT_TRUE(hands::ClickWidget("Settings"));
        const Slider& slider = hands::FindWidget("Sensitivity")->Require<Slider>();
        EXPECT_NEAR(slider.Value(), expected, 0.001f);
        // The open settings have to keep clicks from the button behind them, and closing them must
        // make it reachable again.
        EXPECT_FALSE(hands::ClickWidget("Play"));

        hands::Slide(slider, 0.85f);
        EXPECT_TRUE(hands::ClickWidget("Close"));
        EXPECT_TRUE(hands::CanReach(*hands::FindWidget("Play")));
    }
}

TEST(MenuTest, OnlyLinksWithAnAddressAreShown) {
    TestWorld test;
    const Object& menu = Build("Menu", [](Object& root) {
        // Just one link has an address here, so a single child is expected under the links.
        hud::BuildMenuCanvas(root, Config::Parse(R"({"links": {"videoChannel": "https://example.org/videos"}})"));
    });
    std::vector<std::string> opened;
    Service<Links>().OnOpened.Add(&menu, [&](const std::string& address) { opened.push_back(address); });

    ASSERT_THAT(menu.Find("Links")->Children(), SizeIs(1));
    hands::Click(*menu.Find("Links")->Children()[0]);
    EXPECT_THAT(opened, ElementsAre("https://example.org/videos"));
}

TEST(MenuTest, AMissingOrBrokenConfigGivesOneWarningAndTheDefaults) {
    // In order: no file, an empty one, one cut short, a wrong outermost type, a wrong type for the
    // links, and one bad value beside a good one. The last shows that the good address is dropped
    // too, so a config is never half read.
    const std::optional<std::string> texts[] = {
        std::nullopt,      "",
        "{\"links\": {",   "[]",
        R"({"links": 3})", R"({"links": {"storePage": "https://a.example", "videoChannel": 3}})"};
    for (const auto& text : texts) {
        LogCapture log;
        EXPECT_EQ(Config::Parse(text), Config{});
        EXPECT_THAT(log.Warnings(), SizeIs(1)) << text.value_or("missing");
    }
}

TEST(MenuTest, AMutatedConfigIsReadQuietlyOrDroppedWholeWithOneWarning) {
    const std::string intact = R"({"links": {"storePage": "https://a.example", "messengerChannel": "https://b.example",
                                             "videoChannel": "https://c.example", "promotedGame": "https://d.example"}})";
    // A fixed seed gives the same 300 texts on each run, so a failure can be repeated.
    RandomSource random(1);
    int read = 0;
    int dropped = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string text = Mutated(intact, random);
        LogCapture log;
        const Config config = Config::Parse(text);
        // A text without a warning counts as read, and its values are not compared, since a
        // mutation may change an address and still leave valid JSON.
        if (log.Warnings().empty()) {
            ++read;
            continue;
        }
        ++dropped;
        ASSERT_THAT(log.Warnings(), ElementsAre(HasSubstr("config.json"))) << text;
        ASSERT_EQ(config, Config{}) << text;
    }
    // Both outcomes must occur, or the loop would have tested only one of the two paths.
    EXPECT_GT(read, 0);
    EXPECT_GT(dropped, 0);
}

TEST(MenuTest, TheCameraSwaysOnItsChosenAxisAndGoesBackWhenSwitchedOff) {
    TestWorld test;
    const Point start{1, 2, 3};
    Object& eye = Build(
        "Camera", [](Object& root) { root.Add<MenuCameraMovement>().moveY = false; }, start);
    test.RunSeconds(1);
    // After one second the sway is 0.1 * sin(1), about 0.084 m to the right, with height and depth
    // unchanged.
    EXPECT_LT(Distance(eye.Position(), start + kRight * 0.1f * std::sin(1.0f)), 1e-4f);
    eye.SetActive(false);
    EXPECT_EQ(eye.Position(), start);
}

TEST(ServicesTest, ASecondMenuLeavesTheFirstWrappers) {
    TestWorld test;
    OpenMenu(test);
    // The references are taken before the second load, so the check is that the very same objects
    // remain and not just that there is one of each.
    const Ref<AnalyticManager> analytics = AnalyticManager::Instance;
    const Ref<AdsManager> ads = AdsManager::Instance;
    Scenes::Load(0);
    test.RunFrames();
    EXPECT_THAT(FindAllInScene<AnalyticManager>(), ElementsAre(analytics.Get()));
    EXPECT_THAT(FindAllInScene<AdsManager>(), ElementsAre(ads.Get()));
}

TEST(ServicesTest, AnEventThatCannotBeWrittenIsLoggedAndLost) {
    const TemporaryDirectory data;
    // A directory under the file's name makes opening it for writing fail.
    std::filesystem::create_directory(data.Path() + "/analytics.jsonl");
    TestWorld test({.dataDirectory = data.Path()});
    Object::Create("Analytics").Add<AnalyticManager>().ReportStoryFunnel(3, true);
    EXPECT_THAT(test.log.Errors(), SizeIs(1));
}

TEST(ServicesTest, RevenueIsReportedUnderItsAdType) {
    // The match is exact: "banner" in lower case is not a known type and becomes "other". The
    // capitals in the known names keep the given text from passing for the reported one.
    const std::pair<const char*, const char*> cases[] = {
        {"Banner", "banner"}, {"Interstitial", "interstitial"}, {"Rewarded", "rewarded"}, {"banner", "other"}};
    for (const auto& [given, reported] : cases) {
        const TemporaryDirectory data;
        TestWorld test({.dataDirectory = data.Path()});
        AnalyticManager& analytics = Object::Create("Analytics").Add<AnalyticManager>();
        analytics.ReportAdImpressionEvent(0.25, "EUR", given, "network", "unit", "placement", "exact");
        EXPECT_THAT(ReadFile(data.Path() + "/analytics.jsonl"),
                    testing::AllOf(HasSubstr("0.25"), HasSubstr("EUR"), HasSubstr(reported)));
    }
}

TEST(ServicesTest, AdsThatAreNotReadySaySoAndARewardIsPaidOnce) {
    struct Requester : Component, IShowAd {
        int rewards = 0;
        void OnAdShown() override { ++rewards; }
    };
    TestWorld test;
    AdsManager& ads = Object::Create("Ads").Add<AdsManager>();
    Requester& requester = Object::Create("Requester").Add<Requester>();
    std::vector<std::string> heard;
    ads.InterstitialAdNotReady.Add(&requester, [&] { heard.emplace_back("no interstitial"); });
    ads.rewardedAdNotReady.Add(&requester, [&] { heard.emplace_back("no video"); });
    ads.InterstitialAdFailedToShow.Add(&requester, [&] { heard.emplace_back("failed"); });
    ads.InterstitialAdClosed.Add(&requester, [&] { heard.emplace_back("closed"); });
    // Lets the manager start, so that it is listening to the service before anything is raised.
    test.RunFrames();

    ads.ShowInterstitial(nullptr);
    // No video is ready, yet the requester is remembered: the first completion below pays it and
    // the second finds nobody left to pay.
    ads.ShowRewardedVideo(&requester);
    const AdService& service = Service<AdService>();
    service.OnInterstitialFailedToShow.Raise("offline");
    service.OnInterstitialClosed.Raise();
    EXPECT_THAT(heard, ElementsAre("no interstitial", "no video", "failed", "closed"));

    service.OnRewardedCompleted.Raise();
    service.OnRewardedCompleted.Raise();
    EXPECT_EQ(requester.rewards, 1);
}

TEST(ServicesTest, TheAdTimerRunsThroughAPauseAndResetsAfterThreeSecondsOfPlay) {
    TestWorld test;
    Object::Create("Ads").Add<AdsManager>();
    AdsTimer& timer = Object::Create("Timer").Add<AdsTimer>();
    timer.timeBeforeInterstitial = 5;
    timer.ShowDelayInterstitial();
    // The call above came at zero, before the five seconds were up, so it must not start a reset.
    // Four seconds of play and two of pause then make 6.
    test.RunSeconds(4);
    Time::SetScale(0);
    test.RunSeconds(2);
    EXPECT_NEAR(timer.Timer(), 6, 0.05f);

    // At 6 the timer is past its 5, so this call takes effect. The reset comes after 3 s of play,
    // and the remaining half second is what the timer shows.
    timer.ShowDelayInterstitial();
    Time::SetScale(1);
    test.RunSeconds(3.5);
    EXPECT_NEAR(timer.Timer(), 0.5f, 0.05f);
}

}  // namespace
}  // namespace ll
