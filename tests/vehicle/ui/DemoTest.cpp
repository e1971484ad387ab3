/*
 * Plays the demo scenes through their on-screen widgets and checks what a player would see: the
 * scene reached, the car on show, its place and motion, the trailer and the texts. Each test
 * builds a fresh DemoWorld for one scene, then alternates clicks or held keys with simulated time
 * before it reads the result. Cars are reached through the scene or the active player, and a Ref
 * kept across a swap tells whether the old car is gone.
 */
#include "platform/physics/RigidBody.h"
#include "platform/storage/Store.h"
#include "platform/ui/Text.h"
#include "tests/vehicle/ui/DemoWorld.h"
#include "vehicle/extras/demo/DemoPanels.h"
#include "vehicle/extras/demo/VEXO_CarSelectionExample.h"
#include "vehicle/extras/demo/VEXO_Demo.h"
#include "vehicle/extras/demo/VEXO_DemoAIO.h"
#include "vehicle/extras/ui/VEXO_UI_DashboardButton.h"

namespace ll {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// With exactly one car the result is its object's name. None or several give a count such as "0
// cars", which equals no expected name and explains itself in the failure text.
std::string CarOnShow() {
    const auto cars = FindAllInScene<VEXO_CarController>();
    return cars.size() == 1 ? cars[0]->Owner().Name() : fmt::format("{} cars", cars.size());
}

TEST(DemoTest, EveryDemoOpensFromTheLauncherAndLeadsBack) {
    const std::pair<const char*, const char*> demos[] = {
        {"City", "demo-city"},
        {"Traffic", "demo-city-ai"},
        {"Transport", "demo-transport"},
        {"Damage", "demo-damage"},
        {"Workshop", "demo-customization"},
        {"Pick a car", "demo-car-selection"},
        {"Test track", "demo-blank"},
        {"API", "demo-api"},
        {"Override", "demo-override-inputs"},
        {"Workshop", "demo-customization"},
        {"Model showcase", "showcase"},
    };
    DemoWorld demo("demo", {.touch = true});
    // Waits, with a bound of 5, until the "Loading" widget is gone, then runs three more frames
    // before the scene name is compared.
    const auto travel = [&](std::string_view button, std::string_view scene) {
        demo.Click({button});
        EXPECT_TRUE(demo.RunUntil([] { return !hands::FindWidget("Loading"); }, 5));
        demo.RunFrames(3);
        EXPECT_EQ(Scenes::CurrentName(), scene);
    };
    for (const auto& [button, scene] : demos) {
        travel(button, scene);
        EXPECT_FALSE(VEXO_DemoAIO::Instance->content->IsActive() || VEXO_DemoAIO::Instance->credits->IsActive());
        travel("Back to demos", "demo");
        // The launcher's scene has just been loaded again, so a second launcher piling up beside
        // the first would be caught here.
        EXPECT_THAT(FindAllInScene<VEXO_DemoAIO>(), SizeIs(1));
    }
    EXPECT_THAT(demo.log.Errors(), IsEmpty());

    // The log was still empty just before, so the single error counted below comes from this call,
    // which must bring up neither widget.
    VEXO_DemoAIO::Instance->LoadScene("");
    EXPECT_FALSE(hands::FindWidget("Loading") || hands::FindWidget("Back to demos"));
    EXPECT_THAT(demo.log.Errors(), SizeIs(1));
}

TEST(DemoTest, ACardsTitleLightsUpUnderTheMouseAndIsPlainAgainAfterTheVisit) {
    DemoWorld demo("demo");
    const Object& card = *hands::FindWidget("API");
    const Text& title = *card.GetInChildren<Text>();
    // A copy, while title is a reference: the later checks compare the live colour with the one
    // from before the mouse arrived.
    const Color plain = title.color;
    hands::MoveMouseTo(card.Require<UiRect>().ScreenCenter());
    demo.RunSeconds(0.5);
    EXPECT_LT(title.color.b, plain.b - 0.3f);
    hands::Click(card);
    EXPECT_EQ(title.color, plain);
}

TEST(DemoTest, OnlyAClickOnItsButtonUnhitchesTheTrailer) {
    DemoWorld demo("demo-transport");
    hands::Hold(Key::S);
    // The remaining steps prove nothing without a trailer, so the test ends here if none gets
    // connected.
    ASSERT_TRUE(demo.RunUntil([&] { return demo.Player()->ConnectedTrailer() != nullptr; }, 20));
    hands::Release(Key::S);

    auto& button = demo.Widget<VEXO_UI_DashboardButton>("Unhitch");
    // With an imageOn to work on, CheckImage must refresh the button without letting the trailer
    // go; that is left to the click.
    button.imageOn = button.Owner().AddChild("On");
    button.CheckImage();
    EXPECT_TRUE(demo.Player()->ConnectedTrailer());
    demo.Click({"Unhitch"});
    EXPECT_FALSE(demo.Player()->ConnectedTrailer());
}

TEST(DemoTest, ASwappedCarKeepsPlaceAndMotionAndABadChoiceKeepsTheCar) {
    DemoWorld demo("demo-blank");
    demo.HoldFor(Key::W, 2);
    demo.Click({"Options"});
    demo.Choose("Car", 2);
    // A Ref turns false once its car is destroyed, which is how the swap is confirmed. Place and
    // velocity are copied now because the old car cannot be asked afterwards.
    const Ref<VEXO_CarController> old = demo.Player();
    const Point place = old->Owner().Position();
    const Vec3 velocity = old->Rigid()->Velocity();

    demo.Click({"Swap car"});
    EXPECT_FALSE(old);
    EXPECT_EQ(CarOnShow(), "Estate");
    // The new car may sit somewhat higher than the old one: at the same place the distance is 0.5
    // and passes, 1.2 above it is 0.7 and fails.
    EXPECT_LT(Distance(demo.Player()->Owner().Position(), place + kUp * 0.5f), 0.6f);
    EXPECT_LT(Length(demo.Player()->Rigid()->Velocity() - velocity), 1);

    const Ref<VEXO_CarController> kept = demo.Player();
    // One index below the range and one above it. Neither may replace or destroy the car when the
    // swap is clicked.
    for (const int index : {-1, 99}) {
        FindInScene<VEXO_Demo>()->SelectVehicle(index);
        demo.Click({"Swap car"});
    }
    EXPECT_TRUE(kept && kept == demo.Player());
}

TEST(DemoTest, TheCarThatWasTakenIsDrivenPutBackAndRemembered) {
    DemoWorld demo("demo-car-selection");
    EXPECT_FALSE(demo.Player() || demo.Hud().dashboard->IsActive());
    demo.Click({"Previous"});
    EXPECT_EQ(CarOnShow(), "Camper");
    demo.Click({"Next", "Next", "Take this one"});
    const Ref<VEXO_CarController> car = demo.Player();
    const Point spot = car->Owner().Position();
    demo.HoldFor(Key::W, 2);
    EXPECT_GT(Distance(car->Owner().Position(), spot), 3);
    EXPECT_TRUE(demo.Hud().dashboard->IsActive());

    demo.Click({"Another car"});
    demo.RunFrames(3);
    EXPECT_LT(Distance(car->Owner().Position(), spot), 0.3f);
    EXPECT_FALSE(demo.Player() || car->engineRunning);

    // This only browses past the car that was taken, so the reloaded scene must show the taken one
    // and not the last one looked at.
    demo.Click({"Next"});
    Scenes::Load("demo-car-selection");
    demo.RunFrames();
    EXPECT_EQ(CarOnShow(), "Coupe");
}

TEST(DemoTest, AStoredSelectionThatIsNoCarShowsTheFirst) {
    DemoWorld demo("demo-blank");
    // An index too high, a negative one, and text where a number is expected. All use the same
    // key, so each replaces the one before.
    const std::function<void()> spoilers[] = {[] { Store::SetInt("SelectedVEXOVehicle", 99); },
                                              [] { Store::SetInt("SelectedVEXOVehicle", -1); },
                                              [] { Store::SetString("SelectedVEXOVehicle", "{"); }};
    for (const auto& spoil : spoilers) {
        spoil();
        Scenes::Load("demo-car-selection");
        demo.RunFrames();
        EXPECT_EQ(CarOnShow(), "Saloon");
    }
}

TEST(DemoTest, TheApiPanelBringsACarToLifeStepByStep) {
    DemoWorld demo("demo-api");
    // The first three buttons are clicked while there is no car yet. They must neither log trouble
    // that stops the test nor carry over to the car spawned last, which has to arrive inert.
    demo.Click({"Take control", "Engine on", "Register", "Spawn"});
    demo.RunSeconds(1.5);
    const Ref<VEXO_CarController> car = FindInScene<VEXO_CarController>();
    EXPECT_FALSE(demo.Player() || car->canControl || car->engineRunning);

    demo.Click({"Register", "Take control", "Engine on"});
    demo.HoldFor(Key::W, 2);
    EXPECT_GT(car->speed, 10);
    demo.Click({"Deregister"});
    EXPECT_FALSE(demo.Player());
}

TEST(DemoTest, TheSlidersDriveOnlyWhileTheOverrideIsOn) {
    DemoWorld demo("demo-override-inputs");
    const auto& example = *FindInScene<VEXO_UI_OverrideVehicleExample>();
    // The override is still off, so the slider's own label follows the move but the car must stay
    // put.
    hands::Slide(*example.throttle, 0.8f);
    demo.RunSeconds(1);
    EXPECT_LT(demo.Player()->AbsoluteSpeed(), 1);
    EXPECT_EQ(example.throttle->Owner().GetAllInChildren<Text>().back()->GetText(), "0.8");

    demo.Click({"Use the sliders"});
    demo.RunSeconds(2);
    EXPECT_GT(demo.Player()->speed, 10);
    EXPECT_EQ(example.statusText->GetText(), "Status: Enabled");

    demo.Click({"Drive it myself"});
    demo.RunFrames(3);
    EXPECT_EQ(demo.Player()->throttleInput_P, 0);
    EXPECT_EQ(example.statusText->GetText(), "Status: False");
}

}  // namespace
}  // namespace ll
