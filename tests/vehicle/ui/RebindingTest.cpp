/*
 * Checks that keys can be rebound from the controls list, that they outlast a restart, and that a
 * cancelled or cut-off rebinding does no harm. A click on a row starts the capture, the next key
 * press feeds it, and the tests then read the row's texts together with the state of the action
 * behind it. The rows are found by action and device name.
 */
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/vehicle/ui/DemoWorld.h"
#include "vehicle/extras/ui/VEXO_UI_RebindInput.h"
#include "vehicle/input/VEXO_GamepadIcons.h"
#include "vehicle/input/VEXO_Input.h"

namespace ll {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

VEXO_UI_RebindInput& Row(std::string_view name) {
    return DemoWorld::Widget<VEXO_UI_RebindInput>(name);
}

TEST(RebindingTest, NewKeysDriveAfterARestartUntilTheyAreReset) {
    // Outlives both worlds below. The first world is gone before the second one starts, so the new
    // keys can only come back from this directory.
    const TemporaryDirectory data;
    {
        DemoWorld demo("demo-blank", {.dataDirectory = data.Path()});
        demo.Click({"Options", "Controls", "Throttle <Keyboard>"});
        hands::Press(Key::U);
        // Steering takes two keys in a fixed order, first the negative side and then the positive:
        // H followed by J is shown as "H/J".
        demo.Click({"Steering <Keyboard>"});
        const Text& prompt = *Row("Steering <Keyboard>").RebindPrompt();
        EXPECT_EQ(prompt.GetText(), "Binding 'Negative'. Waiting for input...");
        hands::Press(Key::H);
        EXPECT_THAT(prompt.GetText(), StartsWith("Binding 'Positive'. "));
        hands::Press(Key::J);
        EXPECT_FALSE(hands::FindWidget("Waiting"));
        EXPECT_EQ(Row("Steering <Keyboard>").BindingText()->GetText(), "H/J");
    }

    DemoWorld demo("demo-blank", {.dataDirectory = data.Path()});
    EXPECT_EQ(hands::FindWidget("Hint")->GetInChildren<Text>()->GetText(), "U");
    demo.HoldFor(Key::W, 0.5);
    EXPECT_EQ(demo.Player()->Inputs()->throttleInput, 0);
    // U is not released, so the car is still accelerating while H steers. H is the negative side,
    // hence the angle below -5.
    hands::Hold(Key::U);
    demo.HoldFor(Key::H, 1);
    EXPECT_GT(demo.Player()->speed, 3);
    EXPECT_LT(demo.Player()->steerAngle, -5);

    demo.Click({"Options", "Controls", "Reset all"});
    EXPECT_EQ(Row("Throttle <Keyboard>").BindingText()->GetText(), "W");
    EXPECT_EQ(Row("Steering <Keyboard>").BindingText()->GetText(), "A/D");
}

TEST(RebindingTest, AnInterruptedRebindingLeavesTheActionWorking) {
    DemoWorld demo("demo-blank");
    demo.Click({"Options", "Controls", "Steering <Keyboard>"});
    VEXO_UI_RebindInput& row = Row("Steering <Keyboard>");
    std::vector<bool> overlayAtStop;
    row.StopRebindEvent().Add(&row.Owner(), [&](VEXO_UI_RebindInput&, RebindOperation&) {
        overlayAtStop.push_back(row.rebindOverlay->IsActiveSelf());
    });
    // The action is off while its keys are being captured, and each way out of the capture has to
    // switch it on again.
    EXPECT_FALSE(row.ActionReference()->IsEnabled());
    hands::Press(Key::Escape);
    EXPECT_TRUE(!row.OngoingRebind() && row.ActionReference()->IsEnabled());
    EXPECT_TRUE(row.Owner().IsActive()) << "Escape only cancels";
    demo.Click({"Steering <Keyboard>"});
    hands::Press(Key::H);
    hands::Press(Key::J);
    // One entry for each stop: Escape reports while the overlay is still up, whereas H and J
    // report with it already hidden.
    EXPECT_THAT(overlayAtStop, ElementsAre(true, false, false));
    row.ResetToDefault();

    demo.Click({"Steering <Keyboard>"});
    // Hiding the panel in the middle of a capture must end it, so the H pressed next is not taken
    // and the defaults restored above stay.
    demo.Hud().rebindInputs->SetActive(false);
    hands::Press(Key::H);
    EXPECT_TRUE(row.ActionReference()->IsEnabled() && !row.rebindOverlay->IsActiveSelf());
    EXPECT_EQ(row.BindingText()->GetText(), "A/D");
}

TEST(RebindingTest, ARowOnItsOwnWaitsInItsTextAndReportsALostBinding) {
    DemoWorld demo("demo-blank");
    demo.Click({"Options", "Controls"});
    VEXO_UI_RebindInput& row = Row("Look Back <Keyboard>");
    // Without an overlay or a prompt the row has only its own binding text left to show that it is
    // waiting.
    row.rebindOverlay = nullptr;
    row.SetRebindPrompt(nullptr);
    demo.Click({"Look Back <Keyboard>"});
    EXPECT_EQ(row.BindingText()->GetText(), "<Waiting...>");
    hands::Press(Key::Escape);

    row.SetBindingId("lost");
    demo.Click({"Look Back <Keyboard>"});
    EXPECT_FALSE(row.OngoingRebind());
    EXPECT_THAT(demo.log.Errors(), ElementsAre("Cannot find binding with ID 'lost' on 'Look Back'"));
}

TEST(RebindingTest, GamepadRowsShowTheSymbolsOfThePadThatIsPluggedIn) {
    DemoWorld demo("demo-blank");
    demo.Click({"Options", "Controls"});
    const auto& symbols = demo.Hud().rebindInputs->Require<VEXO_GamepadIcons>();
    const VEXO_UI_RebindInput& row = Row("Look Back <Gamepad>");
    const Image& icon = row.Owner().Find("ActionBindingIcon")->Require<Image>();
    // No pad has been connected yet, and the Xbox symbols are the ones shown in that case.
    EXPECT_EQ(icon.sprite, symbols.xbox.buttonWest);
    EXPECT_FALSE(row.BindingText()->Owner().IsActive());

    const DeviceId pad = Input::Connect(DeviceKind::DualSense);
    demo.Click({"Look Back <Gamepad>"});
    hands::SetControl(pad, "buttonEast", 1);
    demo.RunFrames(2);
    EXPECT_EQ(icon.sprite, symbols.ps4.buttonEast);

    // A keyboard key has no pad symbol, so the row must go back from the icon to text.
    demo.Click({"Look Back <Gamepad>"});
    hands::Press(Key::Y);
    EXPECT_TRUE(row.BindingText()->Owner().IsActive() && !icon.Owner().IsActive());
}

}  // namespace
}  // namespace ll
