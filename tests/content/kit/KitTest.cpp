/*
 * Checks the modelling kit by measuring the geometry it builds. Volume and IsWatertight judge a
 * solid from its triangles alone, so one table can cover many shapes and transformations. The
 * later tests build small models whose right answer can be worked out by hand, then look at
 * simplified copies, mesh slots, footprints, skirts, icons and letters.
 */
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "content/kit/Icon.h"
#include "content/kit/Lettering.h"
#include "content/kit/Meshes.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solids.h"

namespace ll::kit {
namespace {

using palette::kBlue;
using palette::kRed;

/// Negative for a solid that faces inwards.
float Volume(const Model& model) {
    // Each face spans a tetrahedron with the origin, whose signed volume is a sixth of this triple
    // product. In a closed solid the parts outside it cancel, so it may stand anywhere.
    float sum = 0;
    for (const Face& face : model.faces) sum += Dot(face.corners[0], Cross(face.corners[1], face.corners[2]));
    return sum / 6;
}

/// Every edge is run along once each way.
bool IsWatertight(const Model& model) {
    using Corner = std::tuple<float, float, float>;
    // A face adds 1 to each of its edges and takes 1 from the same edge reversed. A neighbour that
    // runs the edge the other way brings both back to 0; a hole or a turned face does not. Corners
    // must match exactly, so even a rounding difference counts as a gap.
    std::map<std::pair<Corner, Corner>, int> balance;
    for (const Face& face : model.faces) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 &a = face.corners[i], &b = face.corners[(i + 1) % 3];
            ++balance[{{a.x, a.y, a.z}, {b.x, b.y, b.z}}];
            --balance[{{b.x, b.y, b.z}, {a.x, a.y, a.z}}];
        }
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST(Kit, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    // Its area is 2 + 1 = 3, so a depth of 2 gives the volume of 6 expected below.
    const Profile ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Profile backwards(ell.rbegin(), ell.rend());
    const struct {
        const char* name;
        Model model;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}, kRed), 6},
        {"mirrored", Box({1, 2, 3}, kRed).At(4, 0, 0).Mirrored(), 6},
        {"bevelled", BevelBox({2, 2, 2}, 0.2f, kRed), 7.55f},
        {"cone", Cone(1, 0, 3, kRed, 48), kPi},
        {"sphere", Sphere(1, kRed, 48), 4 * kPi / 3},
        {"torus", Torus(2, 0.5f, kRed, 48, 32), kPi * kPi},
        {"upright rod", Rod({1, 2, 1}, {1, 0, 1}, 1, kRed, 48), 2 * kPi},
        {"lathe from the top down", Lathe({{1, 1}, {1, 0}}, kRed, 48), kPi},
        {"concave front", ExtrudeZ(ell, 2, kRed), 6},
        {"concave side, listed backwards", ExtrudeX(backwards, 2, kRed), 6},
        {"concave plan", ExtrudeY(ell, 2, kRed), 6},
        {"subdivided and jittered", Box({1, 2, 3}, kRed).Subdivided(0.4f).Jittered(0.02f), 6},
    };
    for (const auto& [name, model, volume] : cases) {
        EXPECT_TRUE(IsWatertight(model)) << name;
        // The 2 % leaves room for round shapes made of flat faces: a circle of 48 sides has about
        // 0.3 % less area than a true one.
        EXPECT_NEAR(Volume(model), volume, volume * 0.02f) << name;
    }
}

TEST(Kit, ADistantCopyKeepsTheShapeAndLosesWhatIsSmallerThanACell) {
    const Model house = Box({2, 2, 2}, kRed);
    const Model knob = Box(Vec3(0.1f), kBlue).At(0.15f, 1.15f, 0.15f);
    // The knob is 0.1 wide, less than the cell of 0.35, so only the house's faces and its volume
    // of 8 may remain.
    const Model simpleHouse = (house + knob).Simplified(0.35f);
    EXPECT_EQ(simpleHouse.faces.size(), house.faces.size());
    EXPECT_NEAR(Volume(simpleHouse), 8, 0.01f);

    const Model ball = Sphere(1, kBlue, 48);
    const Model simpleBall = ball.Simplified(0.35f);
    EXPECT_LT(simpleBall.faces.size(), ball.faces.size() / 2);
    EXPECT_NEAR(Volume(simpleBall), Volume(ball), Volume(ball) * 0.1f);
    EXPECT_TRUE(std::ranges::all_of(simpleBall.faces, [](const Face& face) {
        return Dot(face.Normal(), Normalized(face.Center())) > 0;
    })) << "a face turned round";
    // Parts that come to lie on one another leave one copy of their faces.
    EXPECT_EQ((house + house.At(0.02f, 0, 0)).Simplified(0.35f).faces.size(), house.faces.size());
}

TEST(Kit, AMeshKeepsItsFacesFlatAndItsSlotsApart) {
    const SharedMesh mesh = ToSlottedMesh({Box({1, 1, 1}, kRed), Sphere(1, kBlue)});
    // A box has 12 triangles, hence 36 indices before the second slot. The first slot's start is
    // not listed.
    EXPECT_EQ(mesh->slotStarts, std::vector<std::uint32_t>{36});
    const Model model = Box({1, 1, 1}, kRed) + Sphere(1, kBlue);
    for (std::size_t i = 0; i < mesh->indices.size(); ++i) {
        // Three indices make a face: index 37 is corner 1 of face 12, the first face of the
        // sphere.
        EXPECT_GT(Dot(Normalized(mesh->normals[mesh->indices[i]].ToVec3()), model.faces[i / 3].Normal()), 0.999f);
        EXPECT_EQ(mesh->positions[mesh->indices[i]], model.faces[i / 3].corners[i % 3]);
    }
}

TEST(Kit, AFootprintLeavesOutWhatIsOverhead) {
    // The crown spans heights 2 to 6 and is 4 wide. The footprint must keep the trunk's width of
    // 0.4 but reach the full height of 6.
    const Model tree = Block({-0.2f, 0, -0.2f}, {0.2f, 3, 0.2f}, kRed) + Sphere(2, kBlue).At(0, 4, 0);
    const Vec3 size = Footprint(tree).GetBounds().Size();
    EXPECT_LT(Length(size - Vec3{0.4f, 6, 0.4f}), 0.01f);
}

TEST(Kit, ASkirtHangsFromTheLowestBranchesUpToTheTopItIsGivenAndIsMissingUnderAHighCrown) {
    const auto pine = [](float crownFoot) {
        // The cone is placed by its middle: a crown foot of 2 gives a height of 4 about 4, so it
        // spans 2 to 6.
        return Block({-0.2f, 0, -0.2f}, {0.2f, 6, 0.2f}, kRed) +
               Cone(1.5f, 0, 6 - crownFoot, kBlue).At(0, (crownFoot + 6) / 2, 0);
    };
    const Bounds skirt = Skirt(pine(2), 3).GetBounds();
    EXPECT_NEAR(skirt.min.y, 2, 1e-4f);
    EXPECT_NEAR(skirt.max.y, 3, 1e-4f);
    // As wide as the lowest ring of branches, a decagon of 1.5 m.
    for (const float reach : {skirt.Extents().x, skirt.Extents().z}) {
        EXPECT_GT(reach, 1.2f);
        EXPECT_LT(reach, 1.501f);
    }
    // Branches that start at 3.5 lie above the given top of 3, which leaves nothing to hang.
    EXPECT_TRUE(Skirt(pine(3.5f), 3).faces.empty());
}

TEST(Kit, AFootprintLeavesRoomBetweenThingsThatStandApartAndNoneOverAMat) {
    const Model sign =
        Block({-1.6f, 0, -0.05f}, {-1.4f, 2.5f, 0.05f}, kRed) + Block({1.4f, 0, -0.05f}, {1.6f, 2.5f, 0.05f}, kRed) +
        Block({-1.7f, 1.8f, -0.03f}, {1.7f, 2.6f, 0.03f}, kBlue) + Block({-0.5f, 0, 0.5f}, {0.5f, 0.02f, 1.2f}, kBlue);
    const Model footprint = Footprint(sign);
    ASSERT_FALSE(footprint.faces.empty());
    for (const Face& face : footprint.faces) {
        for (const Vec3& corner : face.corners) {
            // The posts begin at 1.4 from the middle. A corner of the mat, at 0.5, would fail
            // this, and so would a footprint that fills the gap.
            EXPECT_GT(std::abs(corner.x), 1.35f);
            EXPECT_LT(std::abs(corner.z), 0.1f);
        }
    }
    // A walker passes under the board, between the posts.
    const std::vector<Bounds> boxes = BoxesOf(sign);
    EXPECT_EQ(boxes.size(), 4);
    // The point is at height 1, above the mat's 0.02 and below the board's 1.8.
    for (const Bounds& box : boxes) EXPECT_FALSE(box.Contains({0, 1, 0})) << box.min.x << ".." << box.max.x;
}

TEST(Kit, AnIconShowsTheNearestFacesUnmirroredOnAClearGround) {
    // The red square lies nearer the viewer, at the upper right of the blue board.
    const Model model = Box({4, 2, 0.1f}, kBlue) + Box({1, 1, 0.1f}, kRed).At(1.5f, 0.5f, -1);
    const SharedTexture icon = DrawIcon(model, {.rotation = {}, .size = 32});
    EXPECT_EQ(icon->Pixel(16, 30).a, 0);
    EXPECT_GT(icon->Pixel(27, 20).r, icon->Pixel(27, 20).b);
    // These are the places where the red would show if the icon were mirrored sideways or upside
    // down.
    for (const auto& [x, y] : {std::pair{4, 20}, {27, 11}}) EXPECT_LT(icon->Pixel(x, y).r, icon->Pixel(x, y).b);
}

TEST(Kit, LetteringIsReadFromTheFront) {
    // Seen from +Z, the tall letter that comes first lies towards +X.
    for (const Face& face : Lettering("I.", 1, kRed).faces) {
        EXPECT_GT(face.Normal().z, 0.99f);
        EXPECT_TRUE(face.Center().y < 0 || face.Center().x > 0);
    }
}

}  // namespace
}  // namespace ll::kit
