/*
 * Runs the demo world as a player would, through clicks, sliders and keys, and checks what
 * customizing does to the car. Describe turns the car into text, so a test compares strings taken
 * before and after a choice, a reset, a reload or a swap. Workshop adds the steps for moving,
 * restarting and replacing the car, and CustomizeEverything makes every kind of change in one go.
 * Choices travel between worlds through Store, where the coupe's text lies under the key "Coupe".
 * Several tests overwrite that text and spawn the car again, since it is read for a newly spawned
 * car.
 */
#include <regex>

#include "content/scenes/Workshop.h"
#include "content/vehicles/Cars.h"
#include "platform/render/Camera.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/MutatedText.h"
#include "tests/vehicle/ui/DemoWorld.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/extras/customization/CustomizationButtons.h"
#include "vehicle/extras/customization/Managers.h"
#include "vehicle/feedback/effects/VEXO_WheelSlipParticles.h"
#include "vehicle/feedback/lights/VEXO_Light.h"
#include "vehicle/input/camera/VEXO_ShowroomCamera.h"

namespace ll {
namespace {

using testing::IsEmpty;

// Three decimals hide rounding noise, so 0.25 reads "0.250". Alpha is left out, which means that a
// change in opacity alone does not show.
std::string Hue(const Color& color) {
    return fmt::format("{:.3f} {:.3f} {:.3f}", color.r, color.g, color.b);
}

/// All that customizing can change, read from the car itself rather than from its loadout.
std::string Describe(VEXO_CarController& car) {
    std::string text = fmt::format("{:.2f} Nm, {:.2f} km/h, helper {:.4f}\n", car.Engine()->maximumTorqueAsNM,
                                   car.Engine()->maximumSpeed, car.Stability()->tractionHelperStrength);
    for (const VEXO_Axle* axle : {car.FrontAxle(), car.RearAxle()}) {
        // The product is what counts, so a change to either factor shows, while two changes that
        // cancel out do not.
        text += fmt::format("brakes {:.1f}\n", axle->maxBrakeTorque * axle->brakeMultiplier);
        for (VEXO_WheelCollider* part : axle->Wheels()) {
            const WheelCollider& wheel = part->GetWheelCollider();
            const SuspensionSpring& spring = wheel.suspensionSpring;
            text += fmt::format("wheel {:.3f} {:.3f} {:.3f} {:.1f} {:.1f} {:.3f}\n", wheel.radius, part->camber,
                                wheel.suspensionDistance, spring.spring, spring.damper, spring.targetPosition);
        }
    }
    const Object& root = car.Owner();
    // A part that is not on the car adds no line. That is how taking off a spoiler can bring back
    // exactly the text of the car as built.
    for (const MeshRenderer* shown : root.GetAllInChildren<MeshRenderer>()) {
        text += "\n" + shown->Owner().Name();
        for (int slot = 0; slot < shown->MaterialCount(); ++slot) text += ", " + Hue(shown->GetMaterial(slot)->color);
    }
    for (const DecalProjector* projector : root.GetAllInChildren<DecalProjector>()) {
        // A projector whose colour is fully transparent counts as no decal at all, and the
        // material's name tells one decal from another.
        if (projector->material->color.a > 0)
            text += "\n" + projector->Owner().Name() + " " + projector->material->name;
    }
    for (VEXO_Light* lamp : root.GetAllInChildren<VEXO_Light>()) text += "\nlamp " + Hue(lamp->GetLightColor());
    // The first slip particles found stand for all wheels. The car must have at least one, as the
    // result is used without a check.
    return text + "\nsmoke " + Hue(root.GetInChildren<VEXO_WheelSlipParticles>()->WheelParticles()->startColor);
}

class Workshop : public DemoWorld {
public:
    explicit Workshop(WorldOptions options = {}) : DemoWorld("demo-customization", std::move(options)) {}

    // The frames after the move let the world notice where the car now is, before the caller looks
    // at buttons or cameras.
    void GoTo(const Point& place) {
        VEXO::Transport(place, {});
        RunFrames(3);
    }

    // Loading the scene replaces its objects, so callers ask for Player() again afterwards and
    // keep only text across the call.
    void Restart() {
        Scenes::Load(Scenes::CurrentIndex());
        RunFrames(5);
    }

    void Swap(const Template<VEXO_CarController>& car) {
        // The old car goes at once, before its successor is spawned, so that two player cars never
        // stand side by side. Pointers to the old one are dead from here on.
        Player()->Owner().DestroyNow();
        VEXO::SpawnVEXO(car, {0, 0, -30}, {}, true, true, true);
        RunFrames(5);
    }

    /// Each choice has to show on the car.
    static void CustomizeEverything() {
        // The car is looked up anew for the second description, because the work may replace it.
        // Nothing runs in between except the work itself.
        const auto expectChange = [](std::string_view widget, const auto& work) {
            const std::string before = Describe(*Player());
            work();
            EXPECT_NE(Describe(*Player()), before) << widget;
        };
        // Each pair is a button that opens a panel and a choice within it. The order matters only
        // in that every step has to differ from what the steps before it left. Each upgrade is
        // clicked once, which is why another test expects brake level "1".
        const std::pair<const char*, const char*> choices[] = {
            {"Spoilers", "Race wing"}, {"Paint", "Orange"},           {"Wheels", "Turbine"},
            {"Sirens", "Vee"},         {"Decals", "Flames"},          {"Back", "Number"},
            {"Left", "Bolt"},          {"Right", "Police"},           {"Neon", "Violet"},
            {"Upgrades", "Handling"},  {"Upgrades", "Engine torque"}, {"Upgrades", "Brakes"},
            {"Upgrades", "Top speed"}};
        for (const auto& choice : choices) expectChange(choice.second, [&] { Click({choice.first, choice.second}); });

        Click({"Tuning"});
        const auto sliders = hands::FindWidget("Tuning Panel")->GetAllInChildren<Slider>();
        // The fixed count makes a lost or added slider fail here, and it keeps the shares below 1:
        // the sixteenth gets 0.02 + 16 * 0.047 = 0.772.
        EXPECT_EQ(sliders.size(), 16u);
        float share = 0.02f;
        for (const Slider* slider : sliders) {
            // Every slider goes to a different share of its own range, starting at 0.067. Two
            // sliders wired to the wrong values are thus less likely to go unnoticed.
            share += 0.047f;
            expectChange(slider->Owner().Name(),
                         [&] { hands::Slide(*slider, Lerp(slider->MinValue(), slider->MaxValue(), share)); });
        }
    }
};

/// The parameter says whether the device is a touch screen.
class WorkshopDeviceTest : public testing::TestWithParam<bool> {};

TEST_P(WorkshopDeviceTest, ChangesOutliveTheProgramUntilTheyAreDeleted) {
    const TemporaryDirectory data;
    const WorldOptions options{.touch = GetParam(), .dataDirectory = data.Path()};
    std::string built, customized;
    {
        // The block ends this world before the next one opens the same directory, so only what was
        // written there can carry over.
        Workshop shop(options);
        built = Describe(*shop.Player());
        shop.GoTo(kShowroomPlace);
        shop.CustomizeEverything();
        customized = Describe(*shop.Player());
    }
    {
        Workshop shop(options);
        // Compared before visiting any workshop place: the stored choices have to be on the car
        // from the start.
        EXPECT_EQ(Describe(*shop.Player()), customized);
        shop.GoTo(kFittingBayPlace);
        shop.Click({"Upgrades"});
        EXPECT_EQ(shop.Widget<VEXO_UI_Upgrade>("Brakes").levelText->GetText(), "1");
        shop.Click({"Tuning"});
        EXPECT_EQ(Describe(*shop.Player()), customized) << "looking changes nothing";

        shop.Click({"Reset"});
        shop.RunFrames(3);
        EXPECT_EQ(Describe(*shop.Player()), built);
        // The key itself must be gone, not merely hold a text that describes the car as built.
        EXPECT_FALSE(Store::HasKey("Coupe"));
        EXPECT_THAT(shop.log.Errors(), IsEmpty());
    }
    // A third world shows that the deletion, too, reached the directory.
    const Workshop shop(options);
    EXPECT_EQ(Describe(*shop.Player()), built);
}

INSTANTIATE_TEST_SUITE_P(Devices, WorkshopDeviceTest, testing::Bool());

TEST(WorkshopTest, WhatWasRemovedStaysAway) {
    Workshop shop;
    const std::string built = Describe(*shop.Player());
    shop.GoTo(kShowroomPlace);
    // Each panel is opened, given a choice and then set back with "Stock" or "None". The restart
    // that follows checks the same for what was stored.
    shop.Click(
        {"Wheels", "Turbine", "Stock", "Spoilers", "Hoop", "None", "Sirens", "Vee", "None", "Neon", "Ice", "None"});
    EXPECT_EQ(Describe(*shop.Player()), built);
    shop.Restart();
    EXPECT_EQ(Describe(*shop.Player()), built);

    shop.GoTo(kShowroomPlace);
    shop.CustomizeEverything();
    // After the reset only a spoiler and decals are chosen anew. Anything of the old loadout that
    // survived unseen would come back on the restart and differ from afterReset.
    shop.Click({"Reset", "Spoilers", "Hoop", "Decals", "Wings"});
    const std::string afterReset = Describe(*shop.Player());
    shop.Restart();
    EXPECT_EQ(Describe(*shop.Player()), afterReset) << "neither the old decals nor the spoiler's paint come back";
}

TEST(WorkshopTest, EveryRoadCarKeepsItsOwnLoadoutAndIsAsBuiltWithoutOne) {
    Workshop shop;
    const std::pair<Template<VEXO_CarController>, TemplateBase::Builder> cars[] = {
        {vehicles::Saloon(), vehicles::BuildSaloon},
        {vehicles::Estate(), vehicles::BuildEstate},
        {vehicles::Coupe(), vehicles::BuildCoupe}};
    for (const auto& [car, plain] : cars) {
        // The same builder under the name "Plain", which is never customized here, gives the car
        // as built to compare with.
        shop.Swap({"Plain", plain});
        const std::string built = Describe(*shop.Player());
        shop.Swap(car);
        // From the second round on, the car before has already been customized, so choices that
        // leak from one car to another would show.
        EXPECT_EQ(Describe(*shop.Player()), built) << car.Name();
        shop.GoTo(kShowroomPlace);
        shop.CustomizeEverything();
        shop.Click({"Decals", "Front", "Done"});
    }
    EXPECT_THAT(shop.log.Errors(), IsEmpty());
}

TEST(WorkshopTest, TheShowroomTakesTheCarOnceUntilItHasBeenAway) {
    Workshop shop;
    const auto isOnShow = [] { return Camera::Main()->Owner().Get<VEXO_ShowroomCamera>() != nullptr; };
    // The key stays down until after "Done": first it must not move the car on show, then it must
    // drive it away.
    hands::Hold(Key::W);
    ASSERT_TRUE(shop.RunUntil(isOnShow, 10));
    shop.RunSeconds(2);
    EXPECT_LT(Distance(shop.Player()->Owner().Position(), kShowroomPlace), 0.3f) << "the pedal does nothing";
    EXPECT_FALSE(hands::FindWidget("Options"));

    shop.Click({"Done"});
    EXPECT_TRUE(hands::FindWidget("Options"));
    EXPECT_TRUE(shop.RunUntil([&] { return shop.Player()->Owner().Position().z > kShowroomPlace.z + 16; }, 10));
    hands::Release(Key::W);
    shop.GoTo(kShowroomPlace);
    // More than 16 units away is not far enough for the showroom to take the car again, while the
    // 31 units tried next are.
    EXPECT_FALSE(isOnShow());
    shop.GoTo(kShowroomPlace - kForward * 31.0f);
    shop.GoTo(kShowroomPlace);
    EXPECT_TRUE(isOnShow());
}

TEST(WorkshopTest, OnlyWhatTheCarSupportsIsOffered) {
    Workshop shop;
    shop.Player()->Customizer()->SpoilerManager()->DestroyNow();
    shop.GoTo(kFittingBayPlace);
    EXPECT_FALSE(shop.Widget<Button>("Spoilers").interactable);
    EXPECT_TRUE(shop.Widget<Button>("Sirens").interactable);

    // A colour that is mixed without a car waits for the next one.
    shop.Click({"Tuning"});
    // Kept in a variable because the car is about to stop being the player's and has to be
    // registered again.
    VEXO_CarController* car = shop.Player();
    VEXO::DeRegisterPlayerVehicle();
    hands::Slide(shop.Widget<Slider>("Headlights red"), 0.25f);
    EXPECT_FALSE(shop.Widget<Button>("Sirens").interactable);
    VEXO::RegisterPlayerVehicle(car);
    shop.RunFrames();
    EXPECT_NEAR(car->Customizer()->GetLoadout().customizationData->headlightColor.r, 0.25f, 0.01f);

    shop.Click({"Done"});
    shop.Swap(vehicles::Camper());
    for (const Point& place : {kShowroomPlace, kFittingBayPlace}) {
        shop.GoTo(place);
        EXPECT_FALSE(hands::FindWidget("Done"));
    }
}

TEST(WorkshopTest, BrokenTextGivesTheCarAsBuilt) {
    Workshop shop;
    const std::string built = Describe(*shop.Player());
    // The texts are cut short, of the wrong type or out of range. Some pair a plausible spoiler
    // with a bad field, so half a loadout must not be applied. 4294967297 is 2^32 + 1 and would
    // become 1 if cut to 32 bits, and 1e39 is too large for a float. The last is well formed, but
    // its indices and levels do not exist.
    for (
        const char* text :
        {"", "null", "[]", "7", "{", R"({"spoiler":1,"wheel":"2"})", R"({"spoiler":1,"paint":[1,0,0,1]})",
         R"({"spoiler":1.5})", R"({"spoiler":4294967297})", R"({"spoiler":1,"customizationData":null})",
         R"({"paint":{"r":1e39}})",
         R"({"spoiler":99,"siren":-7,"wheel":99,"decalIndexLeft":6,"neonIndex":-2,"engineLevel":7,"brakeLevel":-3})"}) {
        Store::SetString("Coupe", text);
        shop.Swap(vehicles::Coupe());
        EXPECT_EQ(Describe(*shop.Player()), built) << text;
    }
}

TEST(WorkshopTest, MutatedTextNeverWrecksTheWorld) {
    Workshop shop;
    const std::string built = Describe(*shop.Player());
    shop.GoTo(kFittingBayPlace);
    shop.CustomizeEverything();
    const std::string sound = Store::GetString("Coupe");

    std::vector<std::string> texts;
    // A fixed seed gives the same 80 texts on every run, so a failure can be repeated.
    RandomSource random(5);
    for (int i = 0; i < 80; ++i) texts.push_back(Mutated(sound, random));
    for (const char* number : {"0", "2", "1e6", "-1", "-50000", "3e38", "-3e38", "1e-40"}) {
        for (const std::string key : {"Distance", "SpringForce", "Damper", "Target", "cambers"}) {
            // The space after "$1" keeps the number's first digit out of the group reference,
            // since "$1" followed by "0" would read as "$10". Every match is replaced, up to the
            // next comma.
            texts.push_back(
                std::regex_replace(sound, std::regex("(" + key + "\\w+\":)[^,]+"), std::string("$1 ") + number));
        }
    }
    for (const std::string& text : texts) {
        Store::SetString("Coupe", text);
        shop.Swap(vehicles::Coupe());
        // Refused text must leave the car as built. Accepted text may change it, so then only the
        // drive below counts.
        if (!ParseLoadout(text)) {
            EXPECT_EQ(Describe(*shop.Player()), built) << text;
        }
        shop.HoldFor(Key::W, 0.5);
        // The point is where Swap spawns the car. A position that has become NaN fails as well,
        // because no comparison with it holds.
        ASSERT_LT(Distance(shop.Player()->Owner().Position(), {0, 0, -30}), 20) << text;
    }
}

}  // namespace
}  // namespace ll
