#pragma once

#include "content/kit/Model.h"

/// The parts that models are built from. Those given by a size are centred on the origin, and round ones stand along
/// Y. Solids face outwards whichever way round their points are listed.
namespace ll::kit {

using Profile = std::vector<Vec2>;
using Ring = std::vector<Vec3>;

Model Box(const Vec3& size, const Color& color);
/// A box between two opposite corners.
Model Block(const Vec3& corner, const Vec3& opposite, const Color& color);
/// Every edge is cut back by `bevel`. 44 faces.
Model BevelBox(const Vec3& size, float bevel, const Color& color);
Model BevelBlock(const Vec3& corner, const Vec3& opposite, float bevel, const Color& color);
/// A box whose bottom and top differ; both sizes are {x, z}.
Model Taper(const Vec2& bottom, const Vec2& top, float height, const Color& color);

Model Cylinder(float radius, float height, const Color& color, int sides = 10);
Model Cone(float bottomRadius, float topRadius, float height, const Color& color, int sides = 10);
Model Sphere(float radius, const Color& color, int sides = 8);
/// A lumpy ball of 20 faces, or of 80 when `fine`.
Model Rock(const Vec3& size, const Color& color, std::uint32_t seed = 1, bool fine = false);
/// Lies flat. `radius` reaches the middle of the tube.
Model Torus(float radius, float tubeRadius, const Color& color, int segments = 14, int sides = 6);

Model Rod(const Vec3& from, const Vec3& to, float radius, const Color& color, int sides = 6);
Model TaperedRod(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, const Color& color, int sides = 6);
/// A plank or a girder; `section` is {width, height}. The width lies level, and along X for an upright beam.
Model Beam(const Vec3& from, const Vec3& to, const Vec2& section, const Color& color);
/// A bent pipe, a handle or a wire.
Model Tube(const std::vector<Vec3>& path, float radius, const Color& color, int sides = 6);

/// Spins a profile of {radius, y} about Y and closes both ends. A profile that returns to its start makes a ring.
Model Lathe(const Profile& profile, const Color& color, int sides = 10);

/// A front view of {x, y}, which may be concave, made `depth` thick. A bevel cuts back both rims.
Model ExtrudeZ(const Profile& profile, float depth, const Color& color, float bevel = 0);
/// A side view of {z, y}.
Model ExtrudeX(const Profile& profile, float width, const Color& color, float bevel = 0);
/// A plan of {x, z}.
Model ExtrudeY(const Profile& profile, float height, const Color& color, float bevel = 0);

enum class Ends : bool { Open, Closed };
/// A skin over closed rings that have the same number of points.
Model Loft(const std::vector<Ring>& rings, const Color& color, Ends ends = Ends::Closed);

// Sheets have one side: the one from which their points run clockwise.

Model Triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color);
Model Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color);
/// Flat, and may be concave.
Model Polygon(const Ring& points, const Color& color);

// Profiles, about the origin

Profile Ellipse(const Vec2& radii, int sides = 10);
/// `steps` straight edges make each corner.
Profile RoundedRectangle(const Vec2& size, float radius, int steps = 1);
/// `steps` + 1 points; 0 degrees is +x and 90 is +y.
Profile Arc(const Vec2& center, float radius, float fromDegrees, float toDegrees, int steps);
/// A profile of {x, y} as a ring for Loft, at this z.
Ring RingAtZ(const Profile& profile, float z, const Vec2& offset = {});
/// A profile of {x, z} as a ring for Loft, at this y.
Ring RingAtY(const Profile& profile, float y, const Vec2& offset = {});

}  // namespace ll::kit
