#pragma once

#include "content/kit/Model.h"
#include "content/road/builder/Landscape.h"

namespace ll::road {

/// The faceted land on both sides of a piece's road.
class Ground {
public:
    /// How far the land reaches to each side of the centre line, m.
    static constexpr float kHalfWidth = 200;

    explicit Ground(Landscape lie);

    const Landscape& Lie() const { return land; }
    const std::shared_ptr<const Course>& GetCourse() const { return course; }
    const kit::Model& Terrain() const { return terrain; }

    /// Exactly on the facets, or on the road.
    Vec3 At(const Spot& spot) const;
    Spot SpotAt(const Vec3& place) const { return {place.z, place.x - course->At(place.z).x}; }
    /// The distance from the centre line to the fence on the side that `side` has the sign of.
    float FenceDistance(float z, float side) const;
    /// Negative inside the fences.
    float BeyondFence(const Spot& spot) const { return std::abs(spot.side) - FenceDistance(spot.z, spot.side); }
    bool IsOnRoad(const Spot& spot) const;
    Color ColorAt(const Spot& spot) const;
    /// In about 0..1, with features `size` metres across. Each channel is a pattern of its own.
    float Noise(const Spot& spot, float size, int channel) const;

    /// Noise that is high where trees gather and the ground takes the colour of its patches.
    float Woodedness(const Spot& spot) const;

private:
    using Column = std::vector<Vec3>;

    float DistanceToPass(float z) const;
    float Relief(const Spot& spot) const;
    float Height(const Spot& spot) const;
    Column MakeColumn(float side, float spacing) const;
    void AddStrip(const Column& left, const Column& right);
    void AddFacet(const Vec3& a, const Vec3& b, const Vec3& c);
    void IndexFacets();
    std::size_t CellAt(const Spot& spot) const;

    Landscape land;
    std::shared_ptr<const Course> course;
    kit::Model terrain;
    /// The facets that touch each cell of a coarse grid over z and side.
    std::vector<std::vector<std::uint32_t>> cells;
};

}  // namespace ll::road
