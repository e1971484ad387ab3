#pragma once

#include "content/story/Story.h"

namespace ll {
class WayPiece;
}

namespace ll::story {

/// The town with its leader and its triggers, less whatever belongs to missions before `from`.
Template<WayPiece> Town(int from = kReachTown);

}  // namespace ll::story
