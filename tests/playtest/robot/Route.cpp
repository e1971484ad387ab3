#include "tests/playtest/robot/Route.h"

#include <map>
#include <queue>

#include "game/road/Tags.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "platform/physics/Physics.h"
#include "tests/playtest/robot/Senses.h"

namespace ll {

namespace {

constexpr float kCell = 0.2f;  // m; narrower than the van's step
constexpr float kSoleRadius = 0.2f;
/// The walker comes to no harm from a fall, so a player steps off a boulder or a ledge without a second thought.
constexpr float kLongestDrop = 3;
constexpr float kShunnedRadius = 0.15f;
constexpr float kCostOfClimbing = 3;  // m of way for each metre up or down
/// Above 1 the search hurries towards the goal instead of looking for the shortest way.
constexpr float kHaste = 2;
constexpr std::size_t kMostSteps = 60000;

/// What the walker bumps into. Enemies do not stay where they are.
LayerMask Obstacles(Layer walker) {
    LayerMask mask = LayerMask::All().Without(Layer::Named(layers::kEnemy));
    for (int index = 0; index < Layer::kCount; ++index) {
        if (!Physics::LayersCollide(walker, Layer{index})) mask = mask.Without(Layer{index});
    }
    return mask;
}

/// A* over a grid that is felt out as the search reaches it.
class Search {
public:
    explicit Search(const RouteRequest& wanted) : request(wanted) {
        if (NavMesh::CalculatePath(guide, request.from, request.towards) != NavPathStatus::Complete) guide.clear();
        guide.insert(guide.begin(), request.from);
        guide.push_back(request.towards);
    }

    std::vector<Point> Run() {
        steps.push_back({.feet = request.from});
        open.emplace(0, 0);
        while (!open.empty() && steps.size() < kMostSteps) {
            const int index = open.top().second;
            open.pop();
            if (request.isGoal(steps[index].feet)) return WayTo(index);
            for (int x = -1; x <= 1; ++x) {
                for (int z = -1; z <= 1; ++z) {
                    if (x != 0 || z != 0) TryStep(index, x, z);
                }
            }
        }
        return {};
    }

private:
    struct Step {
        Point feet;
        int x = 0;
        int z = 0;
        int previous = -1;
        float cost = 0;
    };

    void TryStep(int index, int alongX, int alongZ) {
        const Step last = steps[index];
        const int x = last.x + alongX;
        const int z = last.z + alongZ;
        // A cell that is too high from the ground may be one step from the stair beside it.
        const int level = RoundToInt(static_cast<float>(last.feet.y - request.from.y) / kCell);
        const auto [cell, isNew] = triedFrom.try_emplace({x, z}, level);
        if (!isNew && cell->second >= level) return;
        cell->second = level;

        const std::optional<Point> feet = Foothold(last.feet, x, z, alongX, alongZ);
        if (!feet) return;
        cell->second = std::numeric_limits<int>::max();
        const Vec3 way = *feet - last.feet;
        const float cost = last.cost + Length(Flat(way)) + std::abs(way.y) * kCostOfClimbing;
        open.emplace(cost + kHaste * WayLeft(*feet), static_cast<int>(steps.size()));
        steps.push_back({*feet, x, z, index, cost});
    }

    /// Where the feet go in a cell: its middle, or a little to one side of the way there, as the walker slides along a
    /// wall into a slot that runs across the grid.
    std::optional<Point> Foothold(const Point& last, int x, int z, int alongX, int alongZ) {
        const Point middle{request.from.x + x * kCell, last.y, request.from.z + z * kCell};
        const Vec3 across = Normalized(Vec3{static_cast<float>(-alongZ), 0, static_cast<float>(alongX)}) * (kCell / 2);
        for (const Vec3& slide : {Vec3{}, across, -across}) {
            const std::optional<Point> feet = Footing(middle + slide);
            if (feet && !IsShunned(*feet) && HasRoom(*feet)) return feet;
        }
        return std::nullopt;
    }

    /// The ground within a step above or a fall below this place.
    std::optional<Point> Footing(const Point& place) const {
        const Point above = place + kUp * (stepHeight + kSoleRadius);
        const auto hit = Physics::SphereCast(above, kSoleRadius, -kUp, stepHeight + kLongestDrop, filter);
        if (!hit || hit->point.y > place.y + stepHeight) return std::nullopt;
        return Point{place.x, hit->point.y, place.z};
    }

    bool HasRoom(const Point& feet) {
        const float knees = stepHeight + body.radius;
        const float head = body.standingHeight - body.radius;
        return std::ranges::all_of(std::array{knees, (knees + head) / 2, head}, [&](float height) {
            Physics::OverlapSphere(touched, feet + kUp * height, body.radius, filter);
            return touched.empty();
        });
    }

    bool IsShunned(const Point& feet) const {
        return std::ranges::any_of(request.shunned,
                                   [&](const Point& at) { return Distance(at, feet) < kShunnedRadius; });
    }

    /// Over to the guide, and then along it.
    float WayLeft(const Point& feet) const {
        constexpr float kCostOfStraying = 2;
        float least = std::numeric_limits<float>::max();
        float beyond = 0;
        for (std::size_t end = guide.size() - 1; end > 0; --end) {
            const Vec3 leg = Flat(guide[end - 1] - guide[end]);
            const Vec3 toFeet = Flat(feet - guide[end]);
            const float along = Clamp(Dot(toFeet, Normalized(leg)), 0, Length(leg));
            least = std::min(least, beyond + along + kCostOfStraying * Length(toFeet - Normalized(leg) * along));
            beyond += Length(leg);
        }
        return least;
    }

    std::vector<Point> WayTo(int index) const {
        std::vector<Point> way;
        for (; index >= 0; index = steps[index].previous) way.push_back(steps[index].feet);
        std::ranges::reverse(way);
        return way;
    }

    using Entry = std::pair<float, int>;

    const RouteRequest& request;
    const FirstPersonCharacter& body = senses::Body();
    const float stepHeight = body.Owner().Require<CharacterController>().stepOffset;
    const QueryFilter filter{Obstacles(body.Owner().GetLayer()), Triggers::Ignore, &body.Owner()};
    std::vector<Point> guide;
    std::vector<Step> steps;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    /// The highest level from which each cell has been tried.
    std::map<std::pair<int, int>, int> triedFrom{{{0, 0}, std::numeric_limits<int>::max()}};
    std::vector<Ref<Collider>> touched;
};

}  // namespace

std::vector<Point> FindRoute(const RouteRequest& request) {
    return Search(request).Run();
}

}  // namespace ll
