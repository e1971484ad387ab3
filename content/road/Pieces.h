#pragma once

#include <functional>
#include <vector>

#include "content/road/Course.h"
#include "platform/core/Template.h"

namespace ll {

class SwingingGate;
class WayPiece;

/// The pieces of the endless road. Each starts and ends on a pass at y = 0 and dips into a valley of its own between
/// the two, so the climb to its end hides the place where the next one appears.
namespace road {

std::vector<Template<WayPiece>> CommonPieces();
std::vector<Template<WayPiece>> RarePieces();
/// They have no houses and no enemies.
std::vector<Template<WayPiece>> FirstPieces();
/// With the trader behind his stall, and a canister. Each trader the road comes to is the next of `TraderPieces`.
Template<WayPiece> TraderPiece();
std::vector<Template<WayPiece>> TraderPieces();

/// The objects of a town under construction that its story hangs on.
struct TownSite {
    Object& piece;
    Object& arrival;  ///< has a trigger collider across the whole way in
    Object& leader;   ///< empty: where the leader stands, facing those who come
    Object& barrier;  ///< closes the way out until it is switched off
    Object& desert;   ///< has a trigger collider across the whole desert beyond the barrier
};
Template<WayPiece> TownPiece(std::function<void(const TownSite&)> addStory);

/// Goes at the world's origin. Its `spawnNewPiecePoint` is where the first piece goes.
Template<WayPiece> StartYard();
/// The closed gate, for `YardMarks::gate`. Nothing gets past or over it until its bar is switched off; then its
/// leaves swing open.
Template<SwingingGate> YardGate();

/// Where things begin in the yard, in world coordinates. Each mark lies on the ground or on a piece of furniture.
struct YardMarks {
    Mark van;
    Mark walker;
    Mark gate;
    Mark key;          ///< on a crate near the van
    Mark accumulator;  ///< on the workbench under the tin roof
    Mark canister1;    ///< beside the barrels under the tin roof
    Mark canister2;    ///< by the dry well
    Mark suppliesBox;  ///< on a crate by the porch
    Mark machete;      ///< on the chopping block by the woodpile
    Mark revolver;     ///< on the picnic table at the back
    Mark firstAid;     ///< beside the revolver
};
const YardMarks& Yard();

/// The game's sun, sky and fog.
Template<> Daylight();

/// For the game scene's definition: they make every piece's shared meshes, colliders and navigation tile.
std::vector<std::function<void()>> Preparations();

}  // namespace road
}  // namespace ll
