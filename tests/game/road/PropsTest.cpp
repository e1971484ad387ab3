#include <gmock/gmock.h>

#include "game/road/props/MoveObject.h"
#include "game/road/props/OnlyPlayerLayer.h"
#include "game/road/props/OpenShelf.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

TEST(MoveObjectTest, SwingsAboutItsStartAndRestsAtEachEnd) {
    TestWorld test;
    const Object& prop =
        Build("Prop", [](Object& root) { root.Add<MoveObject>().targetPosition = kUp * 0.5f; }, {0, 10, 0});
    test.RunSeconds(1.5);
    EXPECT_DOUBLE_EQ(prop.Position().y, 9.5);
    test.RunSeconds(1);
    EXPECT_NEAR(prop.Position().y, 10, 0.1);
    test.RunSeconds(1);
    EXPECT_DOUBLE_EQ(prop.Position().y, 10.5);
}

TEST(OpenShelfTest, ASecondUseInMidWayTurnsItBack) {
    TestWorld test;
    auto& drawer = Object::Create("Drawer").Add<OpenShelfMove>();
    drawer.openPosition = kForward;
    drawer.UseObject();
    test.RunSeconds(0.5);
    EXPECT_GT(drawer.Owner().LocalPosition().z, 0.4f);
    drawer.UseObject();
    test.RunSeconds(1.1);
    EXPECT_EQ(drawer.Owner().LocalPosition().z, 0);
    EXPECT_FALSE(drawer.isOpened);
}

TEST(OnlyPlayerLayerTest, TakesAKnownLayerAndReportsAnUnknownOne) {
    TestWorld test;
    const Layer known = Layer::Named(layers::kOnlyPlayer);
    const Object& wall = Build("Wall", [](Object& root) { root.Add<OnlyPlayerLayer>(); });
    const Object& odd = Build("Odd", [](Object& root) { root.Add<OnlyPlayerLayer>().playerLayerName = "Odd"; });
    test.RunSeconds(0.2);
    EXPECT_EQ(wall.GetLayer(), known);
    EXPECT_EQ(odd.GetLayer(), kDefaultLayer);
    EXPECT_THAT(test.log.Errors(),
                testing::ElementsAre("Layer 'Odd' not found. Please add it to the project settings."));
}

}  // namespace

}  // namespace ll
