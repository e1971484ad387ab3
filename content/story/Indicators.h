#pragma once

#include "platform/core/Object.h"

namespace ll::story {

/// A hidden arrow and beam, this far above `target`, for a mission to show.
Object& AddIndicator(Object& target, float height);

}  // namespace ll::story
