#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"

namespace ll::kit {

/// One flat triangle. Seen from the front, its corners run clockwise.
struct Face {
    std::array<Vec3, 3> corners;
    std::array<Color, 3> colors;

    Vec3 Normal() const { return Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0]) * kNormalGain); }
    Vec3 Center() const { return (corners[0] + corners[1] + corners[2]) / 3.0f; }

private:
    /// Keeps the normal of a millimetre-sized face from being taken for zero.
    static constexpr float kNormalGain = 1e6f;
};

/// Coloured triangles under construction. Shapes.h makes the parts; every modifier returns a changed copy:
///
///     Model stool = Cylinder(0.2f, 0.04f, kWood).At(0, 0.45f, 0);
///     stool += Rod({0.12f, 0.45f, 0}, {0.2f, 0, 0}, 0.02f, kWoodDark).Radial(3);
class Model {
public:
    std::vector<Face> faces;

    Model() = default;
    /// Merges the parts.
    Model(std::initializer_list<Model> parts);

    Model& operator+=(const Model& part);
    friend Model operator+(Model a, const Model& b) { return std::move(a += b); }
    /// Merges a scaled, turned and moved copy in one pass.
    void Add(const Model& part, const Vec3& position, const Quat& rotation = {}, float scale = 1);
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color);
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color);

    bool IsEmpty() const { return faces.empty(); }
    Bounds GetBounds() const;

    // Placing. Turns and scales are about the origin, so turn first and move last.

    [[nodiscard]] Model At(const Vec3& offset) const;
    [[nodiscard]] Model At(float x, float y, float z) const { return At({x, y, z}); }
    [[nodiscard]] Model Turned(const Quat& rotation) const;
    [[nodiscard]] Model Turned(float pitch, float yaw, float roll) const { return Turned(Euler(pitch, yaw, roll)); }
    /// A negative factor mirrors, and the faces still look outwards.
    [[nodiscard]] Model Scaled(const Vec3& factors) const;
    [[nodiscard]] Model Scaled(float factor) const { return Scaled(Vec3(factor)); }
    /// Moved up or down until its lowest corner lies at y = 0.
    [[nodiscard]] Model Grounded() const;
    /// Moved until the middle of its bounds is the origin.
    [[nodiscard]] Model Centered() const;

    // Copies

    /// The mirror image alone, across x = 0.
    [[nodiscard]] Model Mirrored() const { return Scaled({-1, 1, 1}); }
    /// Itself and its mirror image.
    [[nodiscard]] Model PairedX() const { return *this + Mirrored(); }
    [[nodiscard]] Model PairedZ() const { return *this + Scaled({1, 1, -1}); }
    /// `count` copies in all, each `step` from the last.
    [[nodiscard]] Model Repeated(int count, const Vec3& step) const;
    /// `count` copies in all, evenly round an axis through the origin.
    [[nodiscard]] Model Radial(int count, const Vec3& axis = kUp) const;

    // Reshaping. Corners that coincide move together, so no crack opens.

    /// Splits faces until no edge is longer than this.
    [[nodiscard]] Model Subdivided(float longestEdge) const;
    /// Moves every corner by up to `amount` metres along each axis.
    [[nodiscard]] Model Jittered(float amount, std::uint32_t seed = 1) const;
    [[nodiscard]] Model Deformed(const std::function<Vec3(Vec3)>& move) const;
    [[nodiscard]] Model Without(const std::function<bool(const Face&)>& isUnwanted) const;
    /// The same shape, for seeing from afar: corners within one cell of a grid become one, and the faces that this
    /// closes or turns round are dropped. Details smaller than a cell go.
    [[nodiscard]] Model Simplified(float cell) const;
    [[nodiscard]] Model InsideOut() const;
    /// For leaves, cloth and sheet metal.
    [[nodiscard]] Model TwoSided() const { return *this + InsideOut(); }

    // Colouring

    [[nodiscard]] Model Painted(const Color& color) const;
    /// One colour a face: `PaintedBy([](const Face& f) { return f.Center().y > 1 ? kCream : f.colors[0]; })`.
    [[nodiscard]] Model PaintedBy(const std::function<Color(const Face&)>& colorOf) const;
    [[nodiscard]] Model Recolored(const Color& from, const Color& to) const;
    /// Makes each face lighter or darker by up to this fraction.
    [[nodiscard]] Model Varied(float amount = 0.06f, std::uint32_t seed = 1) const;
    /// Blends patches about `patchSize` metres across towards a colour: rust, moss, dust. `cover` is in 0..1.
    [[nodiscard]] Model Weathered(const Color& stain, float cover, float patchSize = 1, std::uint32_t seed = 1) const;
    /// Multiplies the colours by `factor` at the lowest corner, fading to no change at the highest.
    [[nodiscard]] Model DarkenedBelow(float factor = 0.7f) const;
};

}  // namespace ll::kit
