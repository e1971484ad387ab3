#include "content/models/scenery/Wrecks.h"
#include "content/road/Pieces.h"
#include "content/road/builder/PieceBuilder.h"
#include "tests/game/GameTest.h"

namespace ll {
namespace {

/// How the van comes at the fence.
enum class Driving { Coasting, UnderThrottle, Steering, Sliding };

const char* NameOf(Driving driving) {
    constexpr const char* kNames[] = {"coasting", "under throttle", "steering into it", "sliding sideways"};
    return kNames[static_cast<int>(driving)];
}

/// Past this, the van's nose or flank is seen through the pickets: more than a mirror that leans over them.
constexpr float kThrough = 0.5f;  // m

/// The van, driven at the solids of a piece at speed.
class CrashTest : public GameTest {
protected:
    void Spawn(const Template<WayPiece>& recipe) {
        Begin();
        WaySpawnManager& road = *WaySpawnManager::Instance;
        road.SpawnUniquePiece(recipe, *road.GetLastWayPiece());
        piece = &road.GetLastWayPiece()->Owner();
        course = piece->Require<road::RoadCourse>().course;
        ControllerChanger::Instance->ChangeController(true);
        RunSeconds(0.5);
    }

    /// The corners of the van's hull, in the piece's space.
    std::vector<Vec3> Corners() const {
        std::vector<Vec3> corners;
        for (const Component* component : Van().Components()) {
            const auto* box = dynamic_cast<const BoxCollider*>(component);
            if (!box) continue;
            const Vec3 half = box->Size() * 0.5f;
            for (int i = 0; i < 8; ++i) {
                const Vec3 corner{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
                corners.push_back(piece->InverseTransformPoint(Van().TransformPoint(box->Center() + corner)));
            }
        }
        return corners;
    }

    /// Sets the van off on the ground 7 m short of `aim` in the piece, heading `way` at `kmh`, and drives on for
    /// 2.4 s, calling `watch` every frame.
    void Drive(const Vec3& aim, const Vec3& way, float kmh, Driving driving, const std::function<void()>& watch) {
        RigidBody& body = Van().Require<RigidBody>();
        const QueryFilter ground{kDefaultRaycastLayers, Triggers::Ignore, &Van()};
        // Out of the way, so that where it stood last does not stand in the way of the ray.
        body.SetPose(*road::CentreLineAt(piece->TransformPoint(aim).z) + kUp * 3.0f, Quat{});
        body.SetVelocity({});
        RunFrames();
        const auto below = Physics::Raycast(piece->TransformPoint(aim - way * 7.0f) + kUp * 30.0f, -kUp, 60, ground);
        ASSERT_TRUE(below);
        const Vec3 facing = driving == Driving::Sliding ? Yaw(90) * way : way;
        body.SetPose(below->point + kUp * 1.0f, LookRotation(piece->TransformDirection(facing)));
        body.SetVelocity({});
        RunFrames();
        body.SetVelocity(piece->TransformDirection(way) * (kmh / 3.6f));
        if (driving == Driving::UnderThrottle || driving == Driving::Steering) hands::Hold(Key::W);
        if (driving == Driving::Steering) hands::Hold(Key::D);
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
            watch();
        }
        hands::Release(Key::W);
        hands::Release(Key::D);
    }

    Object* piece = nullptr;
    std::shared_ptr<const road::Course> course;
};

/// A garden fence of each kind that the road has, 24 m long, 12 m to the right of the road in a clearing with nothing
/// else near, and the road's own fences.
struct Field {
    const char* what;
    models::FenceStyle style;
    float from;  ///< z; it runs to 24 m further
};
constexpr Field kGardenFences[] = {{"pickets", models::FenceStyle::Pickets, 110},
                                   {"split rails", models::FenceStyle::Rails, 190},
                                   {"sheet iron", models::FenceStyle::Sheets, 270}};
constexpr float kGardenFenceSide = 12;
constexpr float kGardenFenceLength = 24;

const road::PiecePlan& FieldPlan() {
    static const road::PiecePlan plan = [] {
        std::vector<road::Clearing> clearings;
        for (const Field& field : kGardenFences)
            clearings.push_back({{field.from + kGardenFenceLength / 2, kGardenFenceSide + 8}, 20});
        road::PieceBuilder field({.seed = 5, .bends = {{0, 0}}, .clearings = clearings});
        for (const Field& fence : kGardenFences) {
            field.Fence(fence.style,
                        {{fence.from, kGardenFenceSide}, {fence.from + kGardenFenceLength, kGardenFenceSide}});
        }
        return field.Finish();
    }();
    return plan;
}

/// From square on to glancing, to either hand.
constexpr float kApproaches[] = {0, 30, 50, 65, -30, -65};
constexpr Driving kDrivings[] = {Driving::Coasting, Driving::UnderThrottle, Driving::Steering, Driving::Sliding};
constexpr float kSpeeds[] = {40, 70, 100};  // km/h

class FenceCrashTest : public CrashTest {
protected:
    FenceCrashTest() {
        Spawn({"Fenced field", [](Object& root) { FieldPlan().Assemble(root); }});
    }

    /// Drives at the middle of the line from `a` to `b` from the side that `towardsUs` points to, and gives how far a
    /// corner of the van that crossed the line between the posts, and below `height`, got past it. Corners that come
    /// round the end of the fence do not count.
    float Through(const Vec3& a, const Vec3& b, float height, const Vec3& towardsUs, float degrees, float kmh,
                  Driving driving) {
        constexpr float kRound = 1e9f;
        const float length = Length(Flat(b - a));
        const Vec3 along = Flat(b - a) / length;
        float through = 0, reach = -kRound;
        std::vector<float> lastPast;
        const auto watch = [&] {
            const std::vector<Vec3> corners = Corners();
            lastPast.resize(corners.size(), -1);
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Vec3 from = corners[i] - a;
                const float t = Dot(Flat(from), along) / length;
                const float past = -Dot(Flat(from), towardsUs);
                const bool isBetweenPosts = t > 0.05f && t < 0.95f && from.y < height;
                if (isBetweenPosts) reach = std::max(reach, past);
                if (lastPast[i] == kRound && past > 0) continue;
                if (isBetweenPosts && (lastPast[i] <= 0 || lastPast[i] > 0.05f) && past > 0.05f)
                    through = std::max(through, past);
                lastPast[i] = isBetweenPosts || past <= 0 ? past : kRound;
            }
        };
        Drive((a + b) * 0.5f, Yaw(degrees) * -towardsUs, kmh, driving, watch);
        // Nothing else held it up on the way.
        EXPECT_GT(reach, -1.0f) << "short of the fence";
        return through;
    }
};

TEST_F(FenceCrashTest, TheVanNeverGetsThroughAGardenFenceThatStandsWhole) {
    for (const Field& fence : kGardenFences) {
        // On the ground, as its posts stand.
        const auto post = [&](float z) {
            const Point above = piece->TransformPoint(course->At(road::Spot{z, kGardenFenceSide}) + kUp * 20.0f);
            return piece->InverseTransformPoint(
                Physics::Raycast(above, -kUp, 40, LayerMask{}.With(kDefaultLayer))->point);
        };
        const Vec3 a = post(fence.from), b = post(fence.from + kGardenFenceLength);
        const float height = models::FenceSpan(fence.style, a, b, 1).GetBounds().max.y - std::max(a.y, b.y);
        for (const float hither : {1.0f, -1.0f}) {
            for (const float degrees : kApproaches) {
                for (const float kmh : kSpeeds) {
                    for (const Driving driving : kDrivings) {
                        SCOPED_TRACE(testing::Message()
                                     << fence.what << (hither > 0 ? " from the road, " : " from the garden, ")
                                     << degrees << " degrees, " << kmh << " km/h, " << NameOf(driving));
                        EXPECT_LT(Through(a, b, height, kRight * -hither, degrees, kmh, driving), kThrough);
                    }
                }
            }
        }
    }
}

TEST_F(FenceCrashTest, TheVanNeverGetsThroughTheFencesAlongTheRoad) {
    const QueryFilter walls{LayerMask{}.With(kIgnoreRaycastLayer), Triggers::Ignore, &Van()};
    for (const float side : {-1.0f, 1.0f}) {
        // The wall that stands for the fence, where it runs straight.
        std::vector<Vec3> posts;
        for (const float z : {332.0f, 348.0f}) {
            const Point from = piece->TransformPoint(course->At(z) + kUp * 1.0f);
            const auto wall = Physics::Raycast(from, piece->TransformDirection(kRight) * side, 60, walls);
            ASSERT_TRUE(wall) << z;
            posts.push_back(piece->InverseTransformPoint(wall->point) - kUp * 1.0f);
        }
        for (const float degrees : kApproaches) {
            for (const float kmh : kSpeeds) {
                for (const Driving driving : kDrivings) {
                    SCOPED_TRACE(testing::Message() << (side < 0 ? "left, " : "right, ") << degrees << " degrees, "
                                                    << kmh << " km/h, " << NameOf(driving));
                    EXPECT_LT(Through(posts[0], posts[1], 40, kRight * -side, degrees, kmh, driving), kThrough);
                }
            }
        }
    }
}

TEST_F(CrashTest, TheAirlinersWingNeverEndsUpInsideTheVansBody) {
    Spawn(road::RarePieces().at(1));
    ASSERT_EQ(piece->Name(), "Crash site");
    // The wing lies across the verge, its tip raised towards the road, as the piece puts it.
    constexpr road::Spot kWing{248, -16};
    constexpr float kWingHeading = 200, kWingScale = 1.2f;
    const QueryFilter ground{LayerMask{}.With(kDefaultLayer), Triggers::Ignore};
    const Point above = piece->TransformPoint(course->At(kWing) + kUp * 30.0f);
    const Vec3 foot = piece->InverseTransformPoint(Physics::Raycast(above, -kUp, 60, ground)->point);
    const Quat turn = Yaw(course->Heading(kWing.z) + kWingHeading);
    std::vector<Vec3> wing;
    for (const kit::Face& face : models::PlaneWing().Scaled(kWingScale).faces)
        wing.push_back(foot + turn * face.Center());

    const auto inVan = [&](const Vec3& place) {
        for (const Component* component : Van().Components()) {
            const auto* box = dynamic_cast<const BoxCollider*>(component);
            if (!box) continue;
            const Vec3 local = Van().InverseTransformPoint(piece->TransformPoint(place)) - box->Center();
            if (glm::all(glm::lessThan(glm::abs(local), box->Size() * 0.5f - 0.05f))) return true;
        }
        return false;
    };
    // Along the road at its raised half and at its middle, which a van that has left the road meets edge on.
    for (const float side : {-13.0f, -16.0f}) {
        for (const Vec3& way : {kForward, -kForward}) {
            for (const float kmh : {40.0f, 70.0f}) {
                int framesInside = 0;
                const auto watch = [&] { framesInside += std::ranges::any_of(wing, inVan); };
                Drive(course->At(road::Spot{kWing.z, side}), way, kmh, Driving::UnderThrottle, watch);
                EXPECT_EQ(framesInside, 0)
                    << side << " m aside, " << (way.z > 0 ? "ahead, " : "back, ") << kmh << " km/h";
            }
        }
    }
}

}  // namespace
}  // namespace ll
