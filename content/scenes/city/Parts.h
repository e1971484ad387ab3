#pragma once

#include "content/kit/Model.h"
#include "content/kit/Shapes.h"
#include "content/scenes/City.h"

/// What the town is made of. The models are in world space.
namespace ll::city {

inline const Area kPavedAreas[] = {kCrossStreet, kForecourt, kDepot, kBreakersYard};
inline const Area kMeadow{{-900, -900}, {900, 900}};
inline constexpr float kMeadowLevel = -0.04f;
inline constexpr float kPavementWidth = 2.6f;

/// The ring, this far outside its centre line. It runs anticlockwise seen from above, starting eastwards at the
/// western end of the high street; every such line has the same number of points.
kit::Profile RingLine(float offset);
/// Negative inside the ring.
float DistanceFromRing(const Vec2& place);
bool IsPaved(const Vec2& place, float margin);

kit::Model Streets();
kit::Model Meadow();
kit::Model Markings();

struct Scenery {
    kit::Model looks;
    kit::Model solids;
};
Scenery MakeScenery();

/// The filling station, the workshop, the speed zone, the teleporter and the spike strip.
void AddStations(Object& town);
/// The hammer, the press and the shredder.
void AddMachines(Object& town);
/// Cones, barrels and crates to knock over.
void AddProps(Object& town);
/// The waypoints, brake zones and obstacles.
void AddCircuit(Object& town);

/// A board with black and yellow stripes on both sides, centred on the origin.
kit::Model HazardBoard(const Vec3& size);

}  // namespace ll::city
