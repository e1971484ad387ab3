/*
 * Draws a world's random numbers from one source, seeded from its options.
 */
#include "platform/core/Random.h"

#include "platform/core/World.h"

namespace ll {

namespace {

struct WorldRandom {
    RandomSource source{World::Current().Options().seed};
};

}  // namespace

RandomSource& Random() {
    return Service<WorldRandom>().source;
}

}  // namespace ll
