/*
 * Turns sizes, paths and flat profiles into triangle models. For most solids a profile of 2D
 * points is placed in space as rings, and Loft skins neighbouring rings, closes the ends through
 * Polygon and flips the result if it came out facing inwards. Lathes, extrusions, rods and tubes
 * differ mainly in how they place their rings, while Block and Rock set out their corners
 * themselves. No state is kept between calls, but the rings given to one Loft must match in length
 * and order, because points are paired by index.
 */
#include "content/kit/Shapes.h"

namespace ll::kit {

namespace {

/// Twice the area of a flat ring, along its normal.
Vec3 AreaVector(const Ring& ring) {
    Vec3 sum;
    // Adds up a fan of triangles from the first point. Where the ring is concave some of them turn
    // the other way and subtract, so the total still holds and its direction shows which way the
    // ring runs.
    for (std::size_t i = 2; i < ring.size(); ++i) sum += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return sum;
}

/// Positive for a closed model that faces outwards.
float SignedVolume(const Model& model, const Vec3& origin) {
    float sum = 0;
    for (const Face& face : model.faces) {
        // Each term is six times the signed volume of the tetrahedron between `origin` and a face.
        // The factor can stay in because Loft uses only the sign.
        sum += Dot(face.corners[0] - origin, Cross(face.corners[1] - origin, face.corners[2] - origin));
    }
    return sum;
}

// Tells whether Polygon may cut off the corner at `tip`: it must bulge outwards, and no other
// point may lie in or on its triangle. `normal` has to come from the ring itself, since it decides
// which turn counts as outwards.
bool IsEar(const Ring& ring, std::size_t tip, const Vec3& normal) {
    const Vec3& a = ring[(tip + ring.size() - 1) % ring.size()];
    const Vec3& b = ring[tip];
    const Vec3& c = ring[(tip + 1) % ring.size()];
    const auto turn = [&](const Vec3& from, const Vec3& to, const Vec3& p) {
        return Dot(Cross(to - from, p - from), normal);
    };
    if (turn(a, b, c) <= 0) return false;
    // Points are compared by value, so one that coincides with a corner of the triangle does not
    // block it.
    return std::ranges::none_of(ring, [&](const Vec3& p) {
        return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
    });
}

/// Moves every edge inwards by `distance`.
Profile Inset(const Profile& profile, float distance) {
    // For points that run anticlockwise the area is positive and the normal {-y, x} already points
    // inwards; for clockwise ones the sign turns it round.
    const float inwards = Sign(AreaVector(RingAtZ(profile, 0)).z);
    const auto normalOf = [&](const Vec2& edge) { return Normalized(Vec2{-edge.y, edge.x}) * inwards; };
    constexpr float kSharpestMitre = 0.3f;
    Profile inset;
    for (std::size_t i = 0, count = profile.size(); i < count; ++i) {
        const Vec2 before = normalOf(profile[i] - profile[(i + count - 1) % count]);
        const Vec2 after = normalOf(profile[(i + 1) % count] - profile[i]);
        // Dividing by this moves both edges by exactly `distance`: at a square corner the normals
        // {1, 0} and {0, 1} give 1, so the point moves by {distance, distance}. The lower limit
        // holds a needle-sharp corner to about 2.6 times `distance`; it would otherwise shoot far
        // across the shape.
        const float mitre = std::max(1 + glm::dot(before, after), kSharpestMitre);
        inset.push_back(profile[i] + (before + after) * (distance / mitre));
    }
    return inset;
}

// Runs anticlockwise from the lower left corner. RoundedRectangle relies on this order to match
// its arcs to the corners.
Profile Rectangle(const Vec2& size) {
    const Vec2 half = size * 0.5f;
    return {{-half.x, -half.y}, {half.x, -half.y}, half, {-half.x, half.y}};
}

Ring RingAround(const Profile& profile, const Vec3& center, const Quat& facing) {
    Ring ring;
    for (const Vec2& point : profile) ring.push_back(center + facing * Vec3{point, 0});
    return ring;
}

// Turns +Z towards `way`. Close to the vertical, `way` and up are almost parallel and would leave
// the roll undecided, so forward takes the place of up there.
Quat Facing(const Vec3& way) {
    constexpr float kUpright = 0.999f;
    return LookRotation(way, std::abs(Normalized(way).y) > kUpright ? kForward : kUp);
}

// Sets two rings of five corners between two poles, even `i` on the upper ring and odd on the
// lower, 36 degrees apart. The height is 1 / sqrt(5) and the ring's radius 2 / sqrt(5), so each
// corner lies at distance 1, as 1/5 + 4/5 = 1. Each of the five passes adds 4 faces, which makes
// 20.
Model Icosahedron(const Color& color) {
    const float ringHeight = 1 / std::sqrt(5.0f);
    const auto corner = [&](int i) {
        const float angle = kTwoPi * static_cast<float>(i % 10) / 10;
        return Vec3{2 * std::sin(angle), i % 2 == 0 ? 1 : -1, 2 * std::cos(angle)} * ringHeight;
    };
    Model ball;
    for (int i = 0; i < 10; i += 2) {
        ball.AddTriangle(kUp, corner(i), corner(i + 2), color);
        ball.AddTriangle(corner(i), corner(i + 1), corner(i + 2), color);
        ball.AddTriangle(corner(i + 1), corner(i + 3), corner(i + 2), color);
        ball.AddTriangle(-kUp, corner(i + 3), corner(i + 1), color);
    }
    return ball;
}

/// Makes four faces of each face of a unit ball.
Model Rounder(const Model& ball) {
    Model rounder;
    for (const Face& face : ball.faces) {
        const auto& [a, b, c] = face.corners;
        // Pushing the midpoints out to length 1 is what rounds the ball. It needs corners that
        // still lie on the unit sphere, so Rock must jitter them afterwards, not before.
        const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
        rounder.AddTriangle(a, ab, ca, face.colors[0]);
        rounder.AddTriangle(b, bc, ab, face.colors[0]);
        rounder.AddTriangle(c, ca, bc, face.colors[0]);
        rounder.AddTriangle(ab, bc, ca, face.colors[0]);
    }
    return rounder;
}

}  // namespace

Model Box(const Vec3& size, const Color& color) {
    return Block(size * -0.5f, size * 0.5f, color);
}

Model Block(const Vec3& corner, const Vec3& opposite, const Color& color) {
    // Sorting lets the two corners come in either order; unsorted, they could turn the faces
    // inside out.
    const Vec3 low = glm::min(corner, opposite), high = glm::max(corner, opposite);
    // Bit 1 picks high x, bit 2 high y and bit 4 high z, so corner 5 is at high x, low y and high
    // z.
    const auto at = [&](int bits) {
        return Vec3{bits & 1 ? high.x : low.x, bits & 2 ? high.y : low.y, bits & 4 ? high.z : low.z};
    };
    constexpr int kSides[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}};
    Model block;
    block.faces.reserve(12);
    for (const auto& [a, b, c, d] : kSides) block.AddQuad(at(a), at(b), at(c), at(d), color);
    return block;
}

Model BevelBox(const Vec3& size, float bevel, const Color& color) {
    constexpr float kMostOfHalf = 0.49f;
    // Staying short of half the smallest side leaves a flat part on each face. It also keeps the
    // rim's points off the axes, where sign() would give 0 and pull a corner of the end to the
    // middle.
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) * kMostOfHalf);
    const Profile rim = RoundedRectangle({size.x, size.y}, bevel);
    // Each corner of the flat end serves both ends of a cut corner of the rim.
    const Vec2 inner = Vec2{size.x, size.y} * 0.5f - bevel;
    Profile end;
    for (const Vec2& point : rim) end.push_back(glm::sign(point) * inner);
    const float z = size.z / 2;
    // The corners of an end are doubled, so a sloping band has 4 quads and 4 single triangles, 12
    // faces. Two bands, 16 faces round the middle and 2 on each end make 44.
    return Loft({RingAtZ(end, -z), RingAtZ(rim, bevel - z), RingAtZ(rim, z - bevel), RingAtZ(end, z)}, color);
}

Model BevelBlock(const Vec3& corner, const Vec3& opposite, float bevel, const Color& color) {
    return BevelBox(glm::abs(opposite - corner), bevel, color).At((corner + opposite) * 0.5f);
}

Model Taper(const Vec2& bottom, const Vec2& top, float height, const Color& color) {
    return Loft({RingAtY(Rectangle(bottom), -height / 2), RingAtY(Rectangle(top), height / 2)}, color);
}

Model Cylinder(float radius, float height, const Color& color, int sides) {
    return Cone(radius, radius, height, color, sides);
}

Model Cone(float bottomRadius, float topRadius, float height, const Color& color, int sides) {
    return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, color, sides);
}

Model Sphere(float radius, const Color& color, int sides) {
    Profile profile = Arc({}, radius, -90, 90, std::max(2, (sides + 2) / 2));
    // In floats the cosine of 90 degrees is not exactly 0. Setting it makes each pole a single
    // point, for which Polygon adds no cap.
    profile.front().x = profile.back().x = 0;
    return Lathe(profile, color, sides);
}

Model Rock(const Vec3& size, const Color& color, std::uint32_t seed, bool fine) {
    const Model lump = Icosahedron(color).Turned(seed * 37.0f, seed * 71.0f, 0);
    const Model ball = fine ? Rounder(lump).Jittered(0.12f, seed) : lump.Jittered(0.2f, seed);
    return ball.Scaled(size * 0.5f).Varied(0.05f, seed);
}

Model Torus(float radius, float tubeRadius, const Color& color, int segments, int sides) {
    Profile profile = Arc({radius, 0}, tubeRadius, 0, 360, sides);
    // Rounding can leave the last point slightly off the first, and Lathe leaves out the caps only
    // when they are exactly equal.
    profile.back() = profile.front();
    return Lathe(profile, color, segments);
}

Model Rod(const Vec3& from, const Vec3& to, float radius, const Color& color, int sides) {
    return TaperedRod(from, to, radius, radius, color, sides);
}

Model TaperedRod(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, const Color& color, int sides) {
    // One turn shared by both ends keeps their points in line, so the sides run without a twist.
    const Quat facing = Facing(to - from);
    return Loft({RingAround(Ellipse(Vec2(fromRadius), sides), from, facing),
                 RingAround(Ellipse(Vec2(toRadius), sides), to, facing)},
                color);
}

Model Beam(const Vec3& from, const Vec3& to, const Vec2& section, const Color& color) {
    Model beam;
    beam.Add(Box({section, Length(to - from)}, color), (from + to) * 0.5f, Facing(to - from));
    return beam;
}

// Sets a ring across the path at each point, facing midway between the directions in and out: a
// bend from +x to +y faces {1, 1, 0}. At either end one direction is zero and the other decides
// alone. The path needs at least two points.
Model Tube(const std::vector<Vec3>& path, float radius, const Color& color, int sides) {
    const Profile section = Ellipse(Vec2(radius), sides);
    std::vector<Ring> rings;
    Quat facing = Facing(path[1] - path[0]);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 in = i > 0 ? Normalized(path[i] - path[i - 1]) : Vec3{};
        const Vec3 out = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : Vec3{};
        // Carrying the last ring's turn along keeps the tube from twisting.
        facing = FromToRotation(facing * kForward, in + out) * facing;
        rings.push_back(RingAround(section, path[i], facing));
    }
    return Loft(rings, color);
}

Model Lathe(const Profile& profile, const Color& color, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back(RingAtY(Ellipse(Vec2(point.x), sides), point.y));
    // Caps on a profile that ends where it began would lie hidden inside the ring.
    return Loft(rings, color, profile.front() == profile.back() ? Ends::Open : Ends::Closed);
}

Model ExtrudeZ(const Profile& profile, float depth, const Color& color, float bevel) {
    const float z = depth / 2;
    if (bevel <= 0) return Loft({RingAtZ(profile, -z), RingAtZ(profile, z)}, color);
    const Profile end = Inset(profile, bevel);
    // The bevel is taken out of the depth, not added to it: a depth of 1 with a bevel of 0.1 puts
    // the rings at -0.5, -0.4, 0.4 and 0.5.
    return Loft({RingAtZ(end, -z), RingAtZ(profile, bevel - z), RingAtZ(profile, z - bevel), RingAtZ(end, z)}, color);
}

Model ExtrudeX(const Profile& profile, float width, const Color& color, float bevel) {
    // The minus sign makes this a rotation. A plain swap of x and z would mirror the model and
    // turn its faces inwards; ExtrudeY keeps to the same rule.
    return ExtrudeZ(profile, width, color, bevel).Deformed([](Vec3 p) { return Vec3{-p.z, p.y, p.x}; });
}

Model ExtrudeY(const Profile& profile, float height, const Color& color, float bevel) {
    return ExtrudeZ(profile, height, color, bevel).Deformed([](Vec3 p) { return Vec3{p.x, -p.z, p.y}; });
}

Model Loft(const std::vector<Ring>& rings, const Color& color, Ends ends) {
    Model skin;
    for (std::size_t r = 1; r < rings.size(); ++r) {
        const Ring &last = rings[r - 1], &next = rings[r];
        for (std::size_t i = 0; i < last.size(); ++i) {
            const std::size_t j = (i + 1) % last.size();
            skin.AddQuad(last[i], last[j], next[j], next[i], color);
        }
    }
    // Both caps are measured even if the ends stay open, since a skin alone does not enclose a
    // volume. The first is flipped because it must look the opposite way from the last.
    const Model caps = Polygon(rings.front(), color).InsideOut() + Polygon(rings.back(), color);
    const Vec3 origin = rings.front().front();
    const bool facesInwards = SignedVolume(skin, origin) + SignedVolume(caps, origin) < 0;
    if (ends == Ends::Closed) skin += caps;
    if (facesInwards) return skin.InsideOut();
    return skin;
}

Model Triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    Model sheet;
    sheet.AddTriangle(a, b, c, color);
    return sheet;
}

Model Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color) {
    Model sheet;
    sheet.AddQuad(a, b, c, d, color);
    return sheet;
}

// Cuts off one ear after another until fewer than three points are left, so a concave ring of 6
// points gives 4 triangles. Points without any area between them give an empty sheet.
Model Polygon(const Ring& points, const Color& color) {
    Ring left = points;
    // Doubled points, as in the ends of BevelBox or the poles of Sphere, form edges without length
    // and have to go before ears are sought.
    left.erase(std::unique(left.begin(), left.end()), left.end());
    if (left.size() > 1 && left.front() == left.back()) left.pop_back();

    const Vec3 normal = AreaVector(left);
    Model sheet;
    while (left.size() >= 3) {
        std::size_t tip = 0;
        while (tip < left.size() && !IsEar(left, tip, normal)) ++tip;
        if (tip == left.size()) break;  // what is left has no area
        sheet.AddTriangle(left[(tip + left.size() - 1) % left.size()], left[tip], left[(tip + 1) % left.size()], color);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    }
    return sheet;
}

Profile Ellipse(const Vec2& radii, int sides) {
    // Starting half a side round from the bottom leaves a flat side to stand on.
    const float start = -90 + 180.0f / sides;
    Profile profile = Arc({}, 1, start, start + 360, sides);
    // A full turn ends on the point it began with, which would otherwise be doubled.
    profile.pop_back();
    for (Vec2& point : profile) point *= radii;
    return profile;
}

Profile RoundedRectangle(const Vec2& size, float radius, int steps) {
    Profile profile;
    // The lower left corner comes first, and its arc runs from 180 to 270 degrees. The arcs'
    // centres lie `radius` inside the sides: a size of {4, 2} with a radius of 0.5 puts the first
    // at {-1.5, -0.5}.
    float degrees = 180;
    for (const Vec2& center : Rectangle(size - 2 * radius)) {
        const Profile corner = Arc(center, radius, degrees, degrees + 90, steps);
        profile.insert(profile.end(), corner.begin(), corner.end());
        degrees += 90;
    }
    return profile;
}

Profile Arc(const Vec2& center, float radius, float fromDegrees, float toDegrees, int steps) {
    Profile arc;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps) * kDegToRad;
        arc.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return arc;
}

Ring RingAtZ(const Profile& profile, float z, const Vec2& offset) {
    Ring ring;
    for (const Vec2& point : profile) ring.emplace_back(point + offset, z);
    return ring;
}

Ring RingAtY(const Profile& profile, float y, const Vec2& offset) {
    Ring ring;
    for (const Vec2& point : profile) ring.emplace_back(point.x + offset.x, y, point.y + offset.y);
    return ring;
}

}  // namespace ll::kit
