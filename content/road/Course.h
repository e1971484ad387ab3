#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Rotation.h"

namespace ll::road {

inline constexpr float kAsphaltHalfWidth = 3.8f;
/// To the outer edge of the gravel shoulder.
inline constexpr float kRoadHalfWidth = 5.4f;
/// How high over the centre line a reset puts the van's middle.
inline constexpr float kResetLift = 0.9f;
/// No bend of the road is tighter than this radius, in m. The van's steering is tuned so that a held key takes it
/// round such a bend at cruising speed.
inline constexpr float kSharpestBend = 110;
/// The road is straight between cross-sections this far apart.
inline constexpr float kRowLength = 4;

/// A place on a piece, by the road.
struct Spot {
    float z = 0;
    float side = 0;  ///< m to the right of the centre line
};

/// A pose that stands upright.
struct Mark {
    Vec3 position;
    float heading = 0;  ///< degrees to the right of +Z

    Quat Rotation() const { return Yaw(heading); }
    /// Where a mark given in this one's space lies.
    Mark operator*(const Mark& local) const {
        return {position + Rotation() * local.position, heading + local.heading};
    }
};

/// Keys of {z, value}, in order.
using Keys = std::vector<Vec2>;

/// Runs through the keys in half waves, and is level at each of them and beyond the first and the last.
float Waved(const Keys& keys, float z);

/// A piece's centre line, as a function of z. It runs straight on beyond both ends.
class Course {
public:
    /// `length` is a whole number of rows. The keys give x and y.
    Course(float length, const Keys& bends, const Keys& heights);

    float Length() const { return static_cast<float>(rows.size() - 1) * kRowLength; }
    Vec3 At(float z) const;
    /// At the road's own height.
    Vec3 At(const Spot& spot) const { return At(spot.z) + kRight * spot.side; }
    Vec3 Direction(float z) const;
    /// Degrees to the right of +Z.
    float Heading(float z) const { return SignedAngle(kForward, Flat(Direction(z)), kUp); }

private:
    std::vector<Vec3> rows;
};

/// On the root of every piece, for whatever steers along the road.
class RoadCourse : public Component {
public:
    std::shared_ptr<const Course> course;
};

/// The middle of the asphalt at this z of the world; nothing where no piece lies. It is always free of wrecks.
std::optional<Point> CentreLineAt(double z);

}  // namespace ll::road
