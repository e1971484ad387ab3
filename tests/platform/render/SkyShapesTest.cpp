#include <gtest/gtest.h>

#include "platform/render/detail/SkyShapes.h"

namespace ll::render {
namespace {

/// Of the horizon, degrees, that a part of the sky takes up as the eye at the origin sees it.
float WidthSeen(const Mesh& part) {
    float widest = 0;
    for (const Vec3& a : part.positions) {
        for (const Vec3& b : part.positions) widest = std::max(widest, Angle(Flat(a), Flat(b)));
    }
    return widest;
}

// The eye sees a quarter of the sky at most, and the parts that it does not see are left out one by one.
TEST(SkyShapesTest, EachPartOfTheSkyTakesUpANarrowStretchOfTheHorizon) {
    const std::vector<Mesh> clouds = MakeClouds(0.6f), mountains = MakeMountains(3);
    ASSERT_GT(clouds.size(), 20u);
    ASSERT_EQ(mountains.size(), static_cast<std::size_t>(kMountainSectors));
    for (const Mesh& cloud : clouds) EXPECT_LT(WidthSeen(cloud), 45);
    for (const Mesh& sector : mountains) EXPECT_LT(WidthSeen(sector), 360.0f / kMountainSectors + 5);
    EXPECT_TRUE(MakeMountains(0).empty());
}

}  // namespace
}  // namespace ll::render
