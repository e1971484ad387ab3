/*
 * Loads the real scenes at several screen sizes and checks where their widgets lie. Each test runs
 * once as a desktop and once as a touch device, which the fixture passes to its TestWorld.
 * ExpectTidy gathers the active controls and texts under some roots and checks their reach, size,
 * place and distance from one another. Two further tests project a box from the world onto the
 * screen and check that widgets keep clear of it.
 */
#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/items/Items.h"
#include "content/scenes/Workshop.h"
#include "game/player/ObjectInteractPanel.h"
#include "game/player/PlayerObjectHolder.h"
#include "game/player/PlayerStats.h"
#include "game/player/items/PickableObject.h"
#include "game/road/car/ControllerChanger.h"
#include "game/shell/CharacterCanvas.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWidgets.h"
#include "tests/support/TestWorld.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/extras/ui/VEXO_UIManager.h"

namespace ll {
namespace {

// Two are 16:9 and far apart in size; 4:3 is the narrowest shape and 20:9 the widest.
const Vec2 kScreens[] = {{960, 540}, {1024, 768}, {2400, 1080}, {3840, 2160}};

/// The parameter says whether the device is a touch screen.
class LayoutTest : public testing::TestWithParam<bool> {
protected:
    // The member test is built before this body runs, so the content is installed with its world
    // in place.
    LayoutTest() { InstallContent(); }

    void Load(std::string_view scene) {
        Scenes::Load(scene);
        test.RunFrames(3);
    }

    /// On every size of screen, the controls within `root` are on it, within reach, apart and large enough, and no two
    /// of its texts cross.
    void ExpectTidy(const std::vector<Object*>& roots) {
        for (const Vec2& screen : kScreens) {
            test.world.SetScreenSize(screen);
            std::vector<Ref<Control>> controls;
            std::vector<Ref<Text>> texts;
            for (const Object* root : roots) {
                // Roots that are switched off are passed over, so a scene may keep hidden windows
                // without failing.
                if (!root->IsActive()) continue;
                root->CollectInChildren(controls, Inactive::Skip);
                root->CollectInChildren(texts, Inactive::Skip);
            }
            std::erase_if(controls, [](const Control* control) { return !control->TakesPointers(); });
            // The reminder lies under the exit button on purpose.
            std::erase_if(texts, [](const Text* text) {
                return text->GetText().empty() || text->Owner().Require<UiRect>().GetCanvas()->PaintsInWorld() ||
                       text->Owner().Parent()->Name() == "ExitReminder";
            });
            // Without a control the loops below would pass with nothing checked. The assertion
            // leaves only this helper; the calling test goes on.
            ASSERT_FALSE(controls.empty());

            for (const Control* control : controls) {
                EXPECT_TRUE(hands::CanReach(control->Owner())) << Describe(*control);
                // Touch controls need 9 % of the screen's height, or of the height a 16:9 screen
                // of that width would have if that is less. 1024 by 768 counts as 576 high and
                // asks for 51.84 pixels; 2400 by 1080 asks for 97.2. On a desktop any height will
                // do.
                const float least = GetParam() ? 0.09f * std::min(screen.y, screen.x * 9 / 16) : 0;
                EXPECT_GE(BoundsOf(*control).Size().y, least) << Describe(*control);
            }
            ExpectApartAndOnScreen(controls);
            ExpectApartAndOnScreen(texts);
        }
    }

    void ExpectApartAndOnScreen(const auto& widgets) {
        const Rect screen{{}, test.world.ScreenSize()};
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            const Rect bounds = BoundsOf(*widgets[i]);
            EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max)) << Describe(*widgets[i]);
            // Stopping at i compares each pair once and no widget with itself.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(bounds.Overlaps(BoundsOf(*widgets[j])))
                    << Describe(*widgets[i]) << " and " << Describe(*widgets[j]);
            }
        }
    }

    /// A text's rectangle has room above and below its letters.
    static Rect BoundsOf(const Component& widget) {
        const Rect bounds = widget.Owner().Require<UiRect>().ScreenBounds();
        // A text 50 pixels high loses 10 at the top and 10 at the bottom, so lines set close
        // together do not count as crossing.
        const Vec2 room{0, dynamic_cast<const Text*>(&widget) ? bounds.Size().y * 0.2f : 0};
        return {bounds.min + room, bounds.max - room};
    }

    /// The box on the screen round a box in the world, as the main camera sees it.
    static Rect SeenBounds(const WorldBounds& box) {
        // Starts inside out, so that the first corner sets both ends.
        Rect seen{Vec2(1e6f), Vec2(-1e6f)};
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner choose between the low and high end on each axis: 5 is 101
            // in binary and takes the high x, the low y and the high z.
            const Point place{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                              corner & 4 ? box.max.z : box.min.z};
            const Vec2 pixel(Camera::Main()->WorldToScreen(place));
            seen = {glm::min(seen.min, pixel), glm::max(seen.max, pixel)};
        }
        return seen;
    }

    std::string Describe(const Component& widget) const {
        const auto* text = dynamic_cast<const Text*>(&widget);
        // The width alone tells which screen failed, since no two in kScreens share one.
        return fmt::format("'{}' in {} at {}", text ? text->GetText() : widget.Owner().Name(), Scenes::CurrentName(),
                           test.world.ScreenSize().x);
    }

    // GoogleTest sets the parameter before it builds the fixture, so a member may read it here.
    TestWorld test{{.touch = GetParam()}};
};

TEST_P(LayoutTest, TheGamesHud) {
    Load("game");
    test.RunSeconds(3.5);
    CharacterCanvas& hud = *CharacterCanvas::Instance;
    // Switches on buttons, a warning and a long sum of money together, so that they are checked
    // against one another on a crowded screen.
    hud.ActiveAttackButton(true);
    hud.ActiveSelectVeaponButton(true);
    hud.UpdatePlayerMoney(1234567);
    hud.ShowNoEmptySlotWarning();
    hud.objectInteractPanel->ActivePermanentButtons();
    hud.objectInteractPanel->ActiveTakeButton(true);
    hud.objectInteractPanel->ActiveUseItemButton(true);
    hud.objectInteractPanel->SetItemName("Jewellery box");
    ExpectTidy(RootObjects());

    for (const char* name : {"Trader", "Radio", "Weapon", "Dialogue"}) {
        Object* window = hud.Owner().Find(name);
        window->SetActive(true);
        // The window is the only root here, so its overlap with the HUD behind it does not count.
        ExpectTidy({window});
        window->SetActive(false);
    }

    ControllerChanger::Instance->ChangeController(true);
    test.RunFrames(3);
    ExpectTidy(RootObjects());
}

TEST_P(LayoutTest, TheHeldPromptsLeaveWhatIsHeldInSight) {
    Load("game");
    test.RunSeconds(3.5);
    const Object& eye = *PlayerStats::Instance->playerCam;
    for (const ObjectData* kind : {items::Accumulator(), items::Supplies()}) {
        // The item is placed one unit in front of the camera and picked up by way of its own
        // interaction.
        items::TemplateOf(items::KindOf(kind)).Instantiate(eye.Position() + eye.Forward()).Interact();
        test.RunSeconds(1);
        const PickableObject* held = HeldObject();
        ASSERT_NE(held, nullptr);
        for (const Vec2& screen : kScreens) {
            test.world.SetScreenSize(screen);
            test.RunFrames(2);
            const Rect seen = SeenBounds(RendererBounds(held->Owner()));
            // What is held must fill more than a tenth of the width. Were it tiny or out of view,
            // the overlap checks below would pass without proving anything.
            ASSERT_GT(seen.Size().x, screen.x * 0.1f);
            for (const char* prompt : {"Drop", "Throw"}) {
                const Object* widget = hands::FindWidget(prompt);
                ASSERT_TRUE(widget && widget->IsActive()) << prompt;
                EXPECT_FALSE(widget->Require<UiRect>().ScreenBounds().Overlaps(seen))
                    << prompt << " over the " << kind->uniqueName << " at " << screen.x;
            }
        }
    }
}

TEST_P(LayoutTest, TheMenuAndTheDemos) {
    for (const char* scene : {"menu", "demo-car-selection", "demo-api", "demo-override-inputs"}) {
        Load(scene);
        ExpectTidy(RootObjects());
    }
    const VEXO_UIManager& hud = *VEXO_UIManager::Instance();
    hud.dnrp->SetActive(true);
    ExpectTidy(RootObjects());
    hud.settings->SetActive(true);
    // Only the opened panel is checked, as it may cover the other widgets.
    ExpectTidy({hud.settings});
    // The rebinding panel is checked on the desktop alone.
    if (!GetParam()) {
        hud.rebindInputs->SetActive(true);
        ExpectTidy({hud.rebindInputs});
    }
    Load("demo");
    ExpectTidy(RootObjects());
}

TEST_P(LayoutTest, TheDrivingWidgetsLeaveTheCarInSight) {
    Load("proving-ground");
    const VEXO_UIManager& hud = *VEXO_UIManager::Instance();
    // All the gear widgets are shown at once, so each of them is held against the car.
    for (Object* gears : {hud.dnrp, hud.gearUp, hud.gearDown}) gears->SetActive(true);
    const Object& car = VEXO_SceneManager::Instance().activePlayerVehicle->Owner();
    for (const Vec2& screen : kScreens) {
        test.world.SetScreenSize(screen);
        test.RunFrames(2);
        // The box round the car, as the chase camera sees it.
        const Rect seen = SeenBounds(RendererBounds(car));
        ASSERT_GT(seen.Size().x, screen.x * 0.1f);

        std::vector<Ref<Image>> images;
        for (const Object* root : RootObjects()) root->CollectInChildren(images, Inactive::Skip);
        int looked = 0;
        for (const Image* image : images) {
            const UiRect& rect = image->Owner().Require<UiRect>();
            const Rect bounds = rect.ScreenBounds();
            // Leaves out images without a screen canvas, wholly transparent ones and large ones.
            // At 960 by 540, anything wider than 480 or higher than 270 is passed over.
            if (!rect.GetCanvas() || rect.GetCanvas()->PaintsInWorld() || image->color.a == 0 ||
                bounds.Size().x > screen.x / 2 || bounds.Size().y > screen.y / 2)
                continue;
            ++looked;
            EXPECT_FALSE(bounds.Overlaps(seen)) << Describe(*image);
        }
        // Guards against a filter that leaves out nearly everything, which would let the loop pass
        // unnoticed.
        EXPECT_GT(looked, 30);
        const auto boundsOf = [&](const char* name) {
            return hud.dashboard->Find(name)->Require<UiRect>().ScreenBounds();
        };
        // The telltales are found beneath the gauges in the tree, yet must lie outside their
        // rectangle.
        EXPECT_FALSE(boundsOf("Gauges/Telltales").Overlaps(boundsOf("Gauges"))) << screen.x;
    }
}

TEST_P(LayoutTest, TheWorkshopAndTheShowcase) {
    // The roots are collected once, before the first click, so a tab's contents are seen only if
    // they lie under a root that was there already. A failed click leaves this lambda, not the
    // test.
    const auto expectTidyTabs = [this](std::initializer_list<const char*> tabs, const std::vector<Object*>& roots) {
        for (const char* tab : tabs) {
            ASSERT_TRUE(hands::ClickWidget(tab)) << tab;
            ExpectTidy(roots);
        }
    };
    const auto tabs = {"Paint", "Wheels", "Spoilers", "Sirens", "Decals", "Neon", "Upgrades", "Tuning"};
    Load("demo-customization");
    // The same tabs are gone through in both places, since the view behind them differs but the
    // layout must hold.
    for (const Point& place : {kShowroomPlace, kFittingBayPlace}) {
        VEXO::Transport(place, {});
        test.RunFrames(3);
        expectTidyTabs(tabs, RootObjects());
        ASSERT_TRUE(hands::ClickWidget("Done"));
    }
    Load("showcase");
    expectTidyTabs({"Character", "Revolver", "Fly"}, RootObjects());
}

INSTANTIATE_TEST_SUITE_P(Devices, LayoutTest, testing::Bool());

}  // namespace
}  // namespace ll
