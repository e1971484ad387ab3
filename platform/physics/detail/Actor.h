#pragma once

#include <vector>

#include "platform/physics/detail/Convert.h"

struct btDbvtNode;

namespace ll::detail {

class Body;
class Shape;

/// Shapes that move as one, and one leaf of the scene's tree: all of a body's, or a single static one.
struct Actor {
    std::uint64_t id = 0;
    Body* body = nullptr;
    std::vector<Shape*> shapes;
    Aabb bounds;
    btDbvtNode* leaf = nullptr;

    bool needsRefit = false;
    bool changed = false;        ///< since contacts were last looked for
    bool pushed = false;         ///< likewise, and by being moved: wakes what it touches
    std::uint64_t examined = 0;  ///< the last step that looked for its contacts
};

}  // namespace ll::detail
