/*
 * Derives collision shapes from visible models: triangle lists, upright prisms and boxes. Standing
 * first sorts the faces: one with a corner under the reach is filed in that corner's grid cell,
 * neighbouring cells merge into separate things, and the rest counts as overhead. Footprint,
 * Overhead and BoxesOf read that result, while Skirt tests the faces against the reach itself. The
 * reach is compared with the model's own y, so the ground is expected at y = 0.
 */
#include "content/kit/Solids.h"

#include <map>
#include <optional>

#include "content/kit/Shapes.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace ll::kit {

TriangleList ToTriangles(const Model& model) {
    TriangleList triangles;
    for (const Face& face : model.faces) {
        for (const Vec3& corner : face.corners) {
            // No corner is shared between faces, so the indices simply count up; a box of 12 faces
            // gives 36 positions.
            triangles.indices.push_back(static_cast<std::uint32_t>(triangles.positions.size()));
            triangles.positions.push_back(corner);
        }
    }
    return triangles;
}

std::shared_ptr<const CollisionMesh> ToCollisionMesh(const Model& model) {
    return CollisionMesh::Make(ToTriangles(model));
}

namespace {

/// Higher than this, a part is overhead: a walker or a car can only meet what holds it up.
constexpr float kReach = 1.3f;

/// The separate things that a model stands on the ground with, so that a walker can pass between a sign's two posts or
/// under a windmill's tower. Faces wholly overhead belong to none of them.
class Standing {
public:
    /// Closer than this, two feet are one thing: the walker would not fit between them.
    static constexpr float kCell = 0.4f;

    struct Thing {
        Profile feet;   ///< corners under the reach, seen from above
        Bounds bounds;  ///< of its faces, overhead corners too
    };

    // Files each face under the cells of its low corners, then merges neighbouring cells. Joining
    // the cells of one face keeps a long wall in one piece even when its corners lie many cells
    // apart.
    explicit Standing(const Model& model) {
        for (const Face& face : model.faces) {
            std::optional<std::size_t> first;
            for (const Vec3& corner : face.corners) {
                if (corner.y >= kReach) continue;
                const std::size_t cell = CellAt({corner.x, corner.z});
                things[cell].feet.emplace_back(corner.x, corner.z);
                for (const Vec3& any : face.corners) things[cell].bounds.Encapsulate(any);
                first ? Join(*first, cell) : void(first = cell);
            }
            if (!first) {
                for (const Vec3& corner : face.corners) overhead.Encapsulate(corner);
            }
        }
        for (const auto& [key, cell] : cells) {
            // Diagonal neighbours count too. Feet at x = 0.39 and 0.41 fall in cells 0 and 1 and
            // become one thing; at 0.39 and 0.81 they fall in cells 0 and 2 and stay apart unless
            // a face or another foot links them.
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dz = -1; dz <= 1; ++dz) {
                    const auto neighbour = cells.find({key.first + dx, key.second + dz});
                    if (neighbour != cells.end()) Join(cell, neighbour->second);
                }
            }
        }
    }

    std::vector<Thing> Things() {
        std::map<std::size_t, Thing> joined;
        for (std::size_t cell = 0; cell < things.size(); ++cell) {
            Thing& thing = joined[Root(cell)];
            thing.feet.insert(thing.feet.end(), things[cell].feet.begin(), things[cell].feet.end());
            thing.bounds.Encapsulate(things[cell].bounds);
        }
        std::vector<Thing> list;
        for (auto& [root, thing] : joined) list.push_back(std::move(thing));
        return list;
    }

    Bounds overhead;

private:
    std::size_t CellAt(const Vec2& place) {
        // Rounding down, not towards zero, keeps cell 0 from being twice as wide: x = -0.1 belongs
        // to cell -1.
        const std::pair key{static_cast<int>(std::floor(place.x / kCell)),
                            static_cast<int>(std::floor(place.y / kCell))};
        const auto [found, isNew] = cells.try_emplace(key, things.size());
        // A new cell starts as its own root. `things` and `parents` must grow together, as one
        // index serves both.
        if (isNew) {
            things.emplace_back();
            parents.push_back(found->second);
        }
        return found->second;
    }

    // Follows the parents up to the cell that stands for the whole group and shortens the path on
    // the way. Join links roots, not the cells themselves, or it would tear a cell away from its
    // group.
    std::size_t Root(std::size_t cell) {
        while (parents[cell] != cell) cell = parents[cell] = parents[parents[cell]];
        return cell;
    }

    void Join(std::size_t a, std::size_t b) { parents[Root(a)] = Root(b); }

    std::map<std::pair<int, int>, std::size_t> cells;
    std::vector<Thing> things;
    std::vector<std::size_t> parents;
};

/// Lower things, such as a doormat or a fallen board, are stepped over or driven across.
constexpr float kStepOver = 0.35f;

}  // namespace

Model Footprint(const Model& model) {
    constexpr int kDirections = 8;
    const Bounds bounds = model.GetBounds();
    Model footprint;
    for (const Standing::Thing& thing : Standing(model).Things()) {
        if (thing.bounds.max.y < bounds.min.y + kStepOver) continue;
        Profile plan;
        // Joins the feet that lie farthest out in eight directions, so hollows in the plan are
        // filled. None of the directions runs along an axis: an upright box yields its four
        // corners, each picked twice, and Polygon drops the doubles from the caps.
        for (const Vec2& way : Ellipse({1, 1}, kDirections)) {
            plan.push_back(std::ranges::max(thing.feet, {}, [&](const Vec2& point) { return glm::dot(point, way); }));
        }
        footprint += Loft({RingAtY(plan, bounds.min.y), RingAtY(plan, bounds.max.y)}, kWhite);
    }
    return footprint;
}

Model Skirt(const Model& model, float top) {
    constexpr int kDirections = 8;
    std::vector<Vec3> low;
    for (const Face& face : model.faces) {
        if (std::ranges::any_of(face.corners, [](const Vec3& corner) { return corner.y < kReach; })) continue;
        for (std::size_t i = 0; i < face.corners.size(); ++i) {
            const Vec3& a = face.corners[i];
            const Vec3& b = face.corners[(i + 1) % face.corners.size()];
            if (a.y <= top) low.push_back(a);
            // Adds the point where an edge passes through `top`: with `top` at 2 and ends at 1.5
            // and 2.5 it lies halfway. A level edge, or one that ends exactly at `top`, gives no
            // negative product, so nothing is divided by zero or added twice.
            if ((a.y - top) * (b.y - top) < 0) low.push_back(Lerp(a, b, (top - a.y) / (b.y - a.y)));
        }
    }
    // The searches for the lowest and farthest points below need at least one point.
    if (low.empty()) return {};
    const float bottom = std::ranges::min(low, {}, &Vec3::y).y;
    Profile plan;
    for (const Vec2& way : Ellipse({1, 1}, kDirections)) {
        const Vec3 far = std::ranges::max(low, {}, [&](const Vec3& point) {
            return glm::dot(Vec2{point.x, point.z}, way);
        });
        plan.emplace_back(far.x, far.z);
    }
    return Loft({RingAtY(plan, bottom), RingAtY(plan, top)}, kWhite);
}

Bounds Overhead(const Model& model) {
    return Standing(model).overhead;
}

std::vector<Bounds> BoxesOf(const Model& model) {
    Standing standing(model);
    std::vector<Bounds> boxes;
    for (const Standing::Thing& thing : standing.Things()) boxes.push_back(thing.bounds);
    // The overhead box comes last, if there is one. Low things keep their boxes here, whereas
    // Footprint leaves them out.
    if (!standing.overhead.IsEmpty()) boxes.push_back(standing.overhead);
    return boxes;
}

BoxCollider& AddBoxCollider(Object& object, const Bounds& bounds) {
    return object.Add<BoxCollider>().SetCenter(bounds.Center()).SetSize(bounds.Size());
}

}  // namespace ll::kit
