#include <gmock/gmock.h>

#include "content/Content.h"
#include "game/shell/BackgroundCanvas.h"
#include "platform/core/Scenes.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWidgets.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

/// The game is loaded as the loading screen loads it, and the window shows the frame after the one that changed scenes.
TEST(FirstFrame, TheFuelGaugeShowsTheDryTankFromTheFirstFrameThatIsDrawn) {
    TestWorld test;
    InstallContent();
    Scenes::LoadAsync(Scenes::IndexOf("game"));
    ASSERT_TRUE(test.RunUntil([&] { return test.world.ChangedSceneInLastFrame(); }, 5));
    test.RunFrames();

    const Slider& gauge = *BackgroundCanvas::Instance->fuelSlider;
    EXPECT_FALSE(gauge.Owner().IsActive()) << "a bar filled to " << gauge.NormalizedValue();
    const auto shown = FindAllInScene<Text>(Inactive::Skip);
    EXPECT_TRUE(std::ranges::any_of(shown, [](const Ref<Text>& text) { return text->GetText() == "Tank empty"; }));
}

}  // namespace
}  // namespace ll
