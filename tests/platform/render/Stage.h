/*
 * Builds small scenes for the render tests and reads them back as pixels. A test places boxes that
 * share one cube mesh, asks SeenAt for the colour where the camera puts a place in the world, and
 * compares that colour using Shows. SeenAt takes a new screenshot on each call, so changes made
 * between two calls are seen.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/host/Screenshot.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

namespace ll {

inline constexpr Color kPureRed{1, 0, 0, 1};
inline constexpr Color kPureGreen{0, 1, 0, 1};
inline constexpr Color kPureBlue{0, 0, 1, 1};

/// A unit cube about the origin.
inline const SharedMesh& Cube() {
    static const SharedMesh cube = [] {
        Mesh mesh;
        // Each side is the same square at z = -0.5, turned about the origin. Sides share no
        // vertices, so `first` shifts the indices: the third side uses 8, 9, 10 and 8, 10, 11.
        for (const Quat& side : {Yaw(0), Yaw(90), Yaw(180), Yaw(270), Euler(90, 0, 0), Euler(-90, 0, 0)}) {
            const auto first = static_cast<std::uint32_t>(mesh.positions.size());
            for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                mesh.positions.push_back(side * Vec3(uv - 0.5f, -0.5f));
                mesh.uvs.push_back(uv);
            }
            for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
        }
        mesh.RecalculateNormals();
        return Share(std::move(mesh));
    }();
    return cube;
}

inline SharedMaterial Plain(const Color& color) {
    return Share(Material{.color = color, .lit = false});
}

inline float Brightness(const Color& color) {
    return (color.r + color.g + color.b) / 3;
}

// The worst channel decides, so two matching channels cannot hide a wrong third. Alpha is left
// out.
inline float Difference(const Color& a, const Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

inline bool Shows(const Color& seen, const Color& wanted) {
    return Difference(seen, wanted) < 0.03f;
}

/// A small screen and a camera at the origin that looks along +Z.
class Stage : public testing::Test, public TestWorld {
protected:
    Stage() : TestWorld({.screenSize = {320, 180}}) {}

    static MeshRenderer& AddBox(const Point& center, const Vec3& size, SharedMaterial material = Material::Default()) {
        Object& box = Object::Create("Box");
        box.SetPosition(center);
        box.SetLocalScale(size);
        return box.Add<MeshRenderer>(Cube(), std::move(material));
    }

    /// The pixel at which the camera says that place is.
    Color SeenAt(const Point& place) const {
        const Vec3 pixel = camera.WorldToScreen(place);
        return TakeScreenshot().Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    void LookDownOnGround() {
        // The box is 1 high about y = -0.5, which puts the top of the ground at y = 0.
        AddBox({0, -0.5, 0}, {200, 1, 200}, Share(Material{.color = kWhite.Shaded(0.5f)}));
        camera.Owner().SetPose({0, 9, -6}, Euler(55, 0, 0));
    }

    // TestWorld is a base class, so it is constructed before this member creates its object.
    Camera& camera = Object::Create("Camera").Add<Camera>();
};

}  // namespace ll
