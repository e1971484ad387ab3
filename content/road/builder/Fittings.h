#pragma once

#include "content/kit/Model.h"
#include "content/road/builder/PiecePlan.h"

/// The live objects of a piece. Each of these makes its meshes at once, and every copy of the piece shares them.
namespace ll::road {

/// Stands fast until a car runs into it.
Fitting Knockable(const kit::Model& model, const Mark& mark, float mass);
/// Turns about the origin of the model, in degrees a second about its own axes.
Fitting Spinning(const kit::Model& model, const Mark& mark, const Vec3& speed);
/// Drifts to and fro on the water.
Fitting Bobbing(const kit::Model& model, const Mark& mark);
/// Crows that circle this place.
Fitting Crows(const Vec3& center);
Fitting Smoke(const Vec3& place, const Color& color, float size);
/// Flames, their light and their smoke.
Fitting Fire(const Vec3& place);
Fitting SpareCanister(const Mark& mark);
Fitting SpareFirstAid(const Mark& mark);
Fitting PatrolWay(std::vector<Vec3> points);

/// Has the next piece built when the car gets there.
Fitting SpawnTrigger(float z);
/// Stops the walker at a spawn trigger that never turns solid, and says why.
Fitting WalkerWall(float z);
/// Closes the road at `z` once the piece lies behind the car. The model lies in the piece's space.
Fitting BackWayBlocker(float z, const kit::Model& barricade);

}  // namespace ll::road
