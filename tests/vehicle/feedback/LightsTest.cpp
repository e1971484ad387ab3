/*
 * Works the light switches of a posed saloon and checks which lamps shine, how their lenses and
 * flares follow, and how the list of lamps is kept. The fixture spawns the car itself, so a test
 * begins with a complete car. Most tests set a switch or a value on the car, let time run so that
 * the lamps can fade, and compare brightness with the intensity set on each lamp. Lamps are looked
 * up by kind, and the first of a kind stands for the rest.
 */
#include <gmock/gmock.h>

#include "platform/render/MeshRenderer.h"
#include "tests/support/TestInput.h"
#include "tests/vehicle/feedback/PosedCar.h"
#include "vehicle/feedback/lights/FlareBrightness.h"
#include "vehicle/feedback/lights/VEXO_Light.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"

namespace ll {
namespace {

using enum LightType;
using testing::UnorderedElementsAreArray;

class Lights : public PosedCar {
protected:
    Lights() { Spawn(); }

    VEXO_Lights& Switches() const { return *car->Lights(); }

    // The kind must be present in the list, because the result of the search is dereferenced
    // without a check for the end.
    VEXO_Light& Lamp(LightType type) const {
        return **std::ranges::find(Switches().lights, type, [](const VEXO_Light* lamp) { return lamp->lightType; });
    }

    float Brightness(LightType type) const { return Lamp(type).LightSource()->intensity; }

    // A kind counts as lit above 90 percent of its intensity, so a lamp that is half faded or
    // glows dimly is left out. Taillights are not looked at.
    std::vector<LightType> LitAfter(double seconds) {
        RunSeconds(seconds);
        std::vector<LightType> lit;
        for (const LightType type : {Headlight_LowBeam, Headlight_HighBeam, Brakelight, Reverselight,
                                     IndicatorLeftLight, IndicatorRightLight}) {
            if (Brightness(type) > 0.9f * Lamp(type).intensity) lit.push_back(type);
        }
        return lit;
    }
};

TEST_F(Lights, EachLampFollowsItsSwitch) {
    // The steps build on each other. Brake 0.09 is too little and 0.1 is enough; the reset clears
    // brake and reverse together. High beam shines alone until it is tied to low beam, then waits
    // for that to be switched on.
    const struct {
        std::function<void()> change;
        std::vector<LightType> lit;
    } steps[] = {
        {[&] { car->brakeInput_V = 0.09f; }, {}},
        {[&] { car->brakeInput_V = 0.1f; }, {Brakelight}},
        {[&] { car->reversingNow = true; }, {Brakelight, Reverselight}},
        {[&] { car->ResetVehicle(); }, {}},
        {[&] { Switches().highBeamHeadlights = true; }, {Headlight_HighBeam}},
        {[&] { Switches().highBeamWithLowBeamOnly = true; }, {}},
        {[&] { Switches().lowBeamHeadlights = true; }, {Headlight_LowBeam, Headlight_HighBeam}},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_THAT(LitAfter(0.3), UnorderedElementsAreArray(step.lit)) << &step - steps;
    }

    // With low beam on and no brake, the brake lamp glows at 0.3 in place of a tail light. Once a
    // separate tail light is known, that glow has to go.
    EXPECT_NEAR(Brightness(Brakelight), 0.3f, 1e-3f);
    Switches().tailLightFound = true;
    RunSeconds(0.3);
    EXPECT_NEAR(Brightness(Brakelight), 0, 1e-3f);
}

TEST_F(Lights, IndicatorsAreLitForTheFirstHalfOfEachSecond) {
    Switches().indicatorsLeft = true;
    EXPECT_THAT(LitAfter(0.4), UnorderedElementsAreArray({IndicatorLeftLight}));
    EXPECT_THAT(LitAfter(0.5), testing::IsEmpty());
    Switches().indicatorsAll = true;
    EXPECT_THAT(LitAfter(0.4), UnorderedElementsAreArray({IndicatorLeftLight, IndicatorRightLight}));
    EXPECT_LT(Lamp(IndicatorLeftLight).Owner().Position().x, 0);
}

TEST_F(Lights, KeysWorkTheSwitchesOfThePlayersCarAndTheCarPublishesThem) {
    // The keys are read through the controller, which the fixture leaves off.
    car->SetEnabled(true);
    // Q and E ask for left and right in turn; the later one replaces the earlier instead of adding
    // to it.
    for (const Key key : {Key::L, Key::Q, Key::E}) hands::Press(key);
    RunFrames();
    EXPECT_TRUE(car->lowBeamLights && car->indicatorsRightLights);
    EXPECT_FALSE(car->highBeamLights || car->indicatorsLeftLights);
    hands::Press(Key::Z);
    EXPECT_TRUE(Switches().indicatorsAll && !Switches().indicatorsRight);
    // Pressing L again would normally switch low beam off, so finding it still on shows that the
    // key was ignored.
    car->canControl = false;
    hands::Press(Key::L);
    EXPECT_TRUE(Switches().lowBeamHeadlights);
}

TEST_F(Lights, LensAndFlareFollowTheLightUntilTheLampBreaks) {
    VEXO_Light& lamp = Lamp(Headlight_LowBeam);
    Switches().lowBeamHeadlights = true;
    RunFrames();
    // After one frame the light is partway up, and its brightness gives the fade step: intensity
    // times frame time times smoothness times 100.
    EXPECT_NEAR(Brightness(Headlight_LowBeam), lamp.intensity * kFrame * lamp.smoothness * 100, 1e-4f);

    // Damage adds up: 3.2 leaves the lamp working, and a further 0.06, tiny by itself, breaks it.
    lamp.OnCollision(3.2f);
    RunSeconds(0.5);
    const Material& lens = *lamp.emissiveRenderer->GetMaterial();
    EXPECT_TRUE(lens.emissive);
    EXPECT_NEAR(lens.emission.r, lamp.emissiveColor.r * lamp.intensity, 1e-3f);
    EXPECT_GT(lamp.lensFlare_SRP->intensity, 0.1f);
    // A lamp that is off keeps a dark lens, so lighting one lens must not change a material that
    // others share.
    EXPECT_EQ(Lamp(Reverselight).emissiveRenderer->GetMaterial()->emission.r, 0);

    lamp.OnCollision(0.06f);
    RunSeconds(0.5);
    EXPECT_TRUE(lamp.broken);
    // Neither value goes below zero, so a sum of zero means that both are dark.
    EXPECT_NEAR(lens.emission.r + lamp.lensFlare_SRP->intensity, 0, 1e-3f);

    lamp.OnRepair();
    EXPECT_EQ(lamp.strength, 100);
    // The switch was never turned off, so the mended lamp comes back on by itself.
    EXPECT_THAT(LitAfter(0.3), testing::Contains(Headlight_LowBeam));
    // A switched-off lamp goes dark at once, with no frame in between, and takes no damage even
    // from a hit of 100.
    lamp.SetEnabled(false);
    lamp.OnCollision(100);
    EXPECT_FALSE(lamp.broken);
    EXPECT_EQ(Brightness(Headlight_LowBeam), 0);
}

TEST_F(Lights, TheListForgetsDestroyedLampsAndALampWithoutACarGoesDark) {
    EXPECT_EQ(Switches().Headlights().size(), 4u);
    const std::size_t before = Switches().lights.size();
    // This lamp is in the list already. Had it been added twice, the sizes below would be one too
    // high.
    Switches().RegisterLight(Lamp(Brakelight));
    // Of two neighbours, the second moves into the first one's place and is found a frame later.
    Switches().lights[0]->Owner().Destroy();
    Switches().lights[1]->Owner().Destroy();
    Object& loose = Object::Create("Loose");
    auto& light = loose.Add<Light>();
    loose.Add<VEXO_Light>();
    // Starts lit so that the zero at the end is the work of the lamp, which has no car to take a
    // switch from.
    light.intensity = 1;
    RunFrames(2);
    EXPECT_EQ(Switches().lights.size(), before - 1);
    RunFrames(1);
    EXPECT_EQ(Switches().lights.size(), before - 2);
    EXPECT_EQ(light.intensity, 0);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// The kinds of the four lists do not overlap, so when their sizes add up to the full list no lamp
// is left out.
TEST_F(Lights, EveryLampIsInTheListOfItsKindAndARefillFindsSwitchedOffOnesToo) {
    const struct {
        VEXO_Lights::Lamps (VEXO_Lights::*list)() const;
        std::vector<LightType> kinds;
    } lists[] = {{&VEXO_Lights::Headlights, {Headlight_LowBeam, Headlight_HighBeam}},
                 {&VEXO_Lights::Brakelights, {Brakelight, Taillight}},
                 {&VEXO_Lights::Reverselights, {Reverselight}},
                 {&VEXO_Lights::Indicatorlights, {IndicatorLeftLight, IndicatorRightLight}}};
    std::size_t listed = 0;
    for (const auto& [list, kinds] : lists) {
        const VEXO_Lights::Lamps lamps = (Switches().*list)();
        EXPECT_FALSE(lamps.empty());
        for (const VEXO_Light* lamp : lamps) EXPECT_THAT(kinds, testing::Contains(lamp->lightType));
        listed += lamps.size();
    }
    EXPECT_EQ(listed, Switches().lights.size());

    const std::size_t before = Switches().lights.size();
    // The lamp is made inactive before the list is emptied, so a search that skipped inactive
    // objects would come up one short.
    Switches().lights.front()->Owner().SetActive(false);
    Switches().lights.clear();
    Switches().GetAllLights();
    EXPECT_EQ(Switches().lights.size(), before);
}

TEST_F(Lights, AFlareFadesWithDistanceAndAngle) {
    const Object& source = Object::Create("Source");
    const struct {
        // At 50 degrees, twice the distance halves the brightness: 0.25 at 8 and 0.125 at 16. Seen
        // from straight ahead it keeps the full 1.5 even at 50. Distance 0 gives no direction and
        // must not divide by zero, and from 100 degrees on nothing is seen.
        float degrees, distance, brightness;
    } cases[] = {{0, 50, 1.5f}, {0, 0, 1.5f}, {50, 8, 0.25f}, {50, 16, 0.125f}, {100, 8, 0}, {170, 8, 0}};
    for (const auto& [degrees, distance, brightness] : cases) {
        camera->Owner().SetPosition(Yaw(degrees) * kForward * distance);
        EXPECT_NEAR(FlareBrightness(1.5f, source, camera->Owner()), brightness, 1e-4f) << degrees << " " << distance;
    }
}

}  // namespace
}  // namespace ll
