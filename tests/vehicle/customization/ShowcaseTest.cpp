/*
 * Runs the showcase scene as a visitor would, with clicks, held keys and mouse movement, and
 * checks what the revolver, the character and the camera do. Each test opens a new demo world,
 * finds its object in the scene and lets frames pass between input and check. Keys are held across
 * frames and released again, since a key left down would act on the next step.
 */
#include <set>

#include "content/models/scenery/Showrooms.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "tests/vehicle/ui/DemoWorld.h"
#include "vehicle/extras/showcase/QK7R_ctrl.h"
#include "vehicle/extras/showcase/RevolverController.h"
#include "vehicle/extras/showcase/Velmo_CameraMove.h"

namespace ll {
namespace {

TEST(ShowcaseTest, TheCylinderStopsAtEveryChamberAtAnyFrameRate) {
    DemoWorld demo("showcase");
    const RevolverController& revolver = *FindInScene<RevolverController>();
    demo.Click({"Revolver", "Turntable"});
    for (int turn = 1; turn <= 26; ++turn) {
        demo.Click({"Next chamber"});
        // Frames shrink from 0.05 seconds to about 0.002 over the 26 turns. The angle is measured
        // from the start, so small errors at each chamber would add up and show.
        const double frame = 0.05 / turn;
        for (double time = 0; time < 0.8; time += frame) demo.world.RunFrame(frame);
        ASSERT_FALSE(revolver.rotatingCyl) << turn;
        ASSERT_LT(Angle(revolver.cylTr->LocalRotation(), Yaw(60.0f * static_cast<float>(turn))), 0.1f) << turn;
    }
    const Quat before = revolver.Owner().Rotation();
    demo.RunSeconds(1);
    EXPECT_NEAR(Angle(before, revolver.Owner().Rotation()), revolver.revRotSpeed, 0.5f);
}

TEST(ShowcaseTest, TheCharacterPlaysItsMovesAndStaysInTheCourt) {
    DemoWorld demo("showcase");
    const QK7R_ctrl& character = *FindInScene<QK7R_ctrl>();
    const auto codeOf = [&](Key key) {
        hands::Hold(key);
        demo.RunFrames();
        const int code = character.anim->GetInteger("moving");
        hands::Release(key);
        demo.RunFrames();
        EXPECT_EQ(character.anim->GetInteger("moving"), 0);
        return code;
    };
    struct Case {
        Key key;
        int code;
        int battle;
    };
    // The order of the rows matters, because the battle state carries over: Y turns it on, Down
    // keeps it, and Digit1 turns it off again.
    const Case cases[] = {{Key::Up, 1, 0}, {Key::MouseRight, 3, 0}, {Key::Space, 6, 0},
                          {Key::Y, 5, 1},  {Key::Down, 12, 1},      {Key::Digit1, 0, 0},
                          {Key::C, 7, 0},  {Key::Digit2, 0, 1},     {Key::K, 15, 1}};
    for (const auto& [key, code, battle] : cases) {
        EXPECT_EQ(codeOf(key), code) << KeyLabel(key);
        EXPECT_EQ(character.anim->GetInteger("battle"), battle) << KeyLabel(key);
        EXPECT_EQ(character.runSpeed, battle ? 3 : 1) << KeyLabel(key);
    }
    std::set<int> hits;
    for (int i = 0; i < 20; ++i) hits.insert(codeOf(Key::U));
    // One key leads to two different moves, and twenty presses must show both and no third.
    EXPECT_THAT(hits, testing::ElementsAre(8, 9));

    for (int leg = 0; leg < 6; ++leg) {
        demo.HoldFor(Key::Up, 9);
        const Point place = character.Owner().Position();
        EXPECT_GT(Length(place.ToVec3()), 3);
        EXPECT_LT(Length(place.ToVec3()), models::kCourtRadius);
        EXPECT_NEAR(place.y, 0, 0.2);
        demo.HoldFor(Key::Right, 1.1);
    }
}

TEST(ShowcaseTest, TheCameraFliesWithinItsFenceUntilItIsFrozen) {
    DemoWorld demo("showcase");
    hands::Press(Key::F3);
    const Object& eye = Camera::Main()->Owner();
    const auto& flight = eye.Require<Velmo_CameraMove>();
    // The first wait lets the camera reach full speed before one frame is measured, and the last
    // lets it come to rest for the next call.
    const auto speedWith = [&](std::initializer_list<Key> keys) {
        for (const Key key : keys) hands::Hold(key);
        demo.RunSeconds(0.4);
        const Point from = eye.Position();
        demo.RunFrames();
        for (const Key key : keys) hands::Release(key);
        const float speed = Distance(from, eye.Position()) / static_cast<float>(demo.kFrame);
        demo.RunSeconds(0.4);
        return speed;
    };
    EXPECT_NEAR(speedWith({Key::W, Key::LeftControl}), flight.normalMoveSpeed / 4, 0.01f);
    // Shift wins when both keys are held: the speed is three times the normal one, not a quarter.
    EXPECT_NEAR(speedWith({Key::D, Key::LeftControl, Key::RightShift}), flight.normalMoveSpeed * 3, 0.01f);
    EXPECT_NEAR(speedWith({Key::Q}), flight.climbSpeed, 0.01f);

    hands::Press(Key::F);
    EXPECT_EQ(speedWith({Key::W}), 0);
    hands::Press(Key::F);
    hands::MoveMouseBy({0, 5000});
    demo.HoldFor(Key::W, 20);
    // However far the mouse moves, the view stops at straight up, so W now climbs until the fence
    // holds the camera.
    EXPECT_NEAR(eye.Forward().y, 1, 1e-4f);
    EXPECT_THAT(eye.Position().y, testing::AllOf(testing::Gt(15), testing::Lt(30)));
    EXPECT_LT(Length(FindInScene<QK7R_ctrl>()->Owner().Position().ToVec3()), 0.2f)
        << "the character has not followed the keys";
}

}  // namespace
}  // namespace ll
