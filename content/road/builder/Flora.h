#pragma once

#include "content/kit/Model.h"

/// A few specimens of each kind of plant and stone, made once, for the pieces to scatter.
namespace ll::road::flora {

using Kinds = std::vector<kit::Model>;

const Kinds& Pines();
const Kinds& FarPines();
/// Green and turning.
const Kinds& Oaks();
const Kinds& FarOaks();
const Kinds& Birches();
const Kinds& FarBirches();
const Kinds& Poplars();
const Kinds& AppleTrees();
const Kinds& DeadTrees();
const Kinds& Cacti();
const Kinds& Bushes();
const Kinds& Sagebrush();
const Kinds& Stumps();
/// One-sided and nearly white, for Detail::Grass.
const Kinds& Tufts();
const Kinds& Flowers();
const Kinds& Reeds();
const Kinds& Pebbles();
const Kinds& Boulders();
const Kinds& Outcrops();
const Kinds& RedBoulders();

/// Specimens drawn in place of a kind's from `from` m, one for each and each grown to its size.
struct StandIns {
    const Kinds* kinds = nullptr;  ///< null for a kind that is simple enough already
    float from = 0;
};
StandIns StandInsFor(const Kinds& kinds);

}  // namespace ll::road::flora
