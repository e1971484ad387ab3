/*
 * Breaks wire shapes down into single segments and gathers them in one world service. Line is the
 * only writer, which spheres and boxes also go through, and Segments exposes the list to a reader
 * until it is cleared in the ReadDevices phase.
 */
#include "platform/render/DebugLines.h"

#include <vector>

#include "platform/core/World.h"

namespace ll::DebugLines {
namespace {

constexpr int kCircleSegments = 24;

struct Lines {
    Lines() {
        // The callback keeps `this`, so the object must stay at its address while scheduled.
        World::Current().Schedule(Phase::ReadDevices, [this] { segments.clear(); });
    }

    std::vector<Segment> segments;
};

// `u` and `v` carry the radius as their length. Each step turns 15 degrees, so step 6 lies at
// center + v.
void Circle(const Point& center, const Vec3& u, const Vec3& v, const Color& color) {
    const auto at = [&](int step) {
        const float angle = kTwoPi * step / kCircleSegments;
        return center + u * std::cos(angle) + v * std::sin(angle);
    };
    for (int step = 0; step < kCircleSegments; ++step) Line(at(step), at(step + 1), color);
}

}  // namespace

void Line(const Point& from, const Point& to, const Color& color) {
    Service<Lines>().segments.push_back({from, to, color});
}

void WireSphere(const Point& center, float radius, const Color& color) {
    Circle(center, kRight * radius, kUp * radius, color);
    Circle(center, kUp * radius, kForward * radius, color);
    Circle(center, kForward * radius, kRight * radius, color);
}

void WireBox(const Point& center, const Vec3& size, const Quat& rotation, const Color& color) {
    // A corner's number has one bit an axis.
    const auto at = [&](int corner) {
        return center + rotation * ((Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f) * size);
    };
    for (int corner = 0; corner < 8; ++corner) {
        // Drawing only from a clear bit to a set one gives each of the 12 edges once: corner 5 (x
        // and z set) draws just to 7.
        for (const int axis : {1, 2, 4}) {
            if (!(corner & axis)) Line(at(corner), at(corner | axis), color);
        }
    }
}

std::span<const Segment> Segments() {
    return Service<Lines>().segments;
}

}  // namespace ll::DebugLines
