/*
 * Builds and reshapes lists of coloured triangles. Changes that keep the number of faces copy the
 * model and go through WithFaces or WithCorners, while Repeated, Radial, Subdivided and Simplified
 * fill a new one. Each face holds its own three corners, so a surface stays closed as long as
 * equal corners move to equal places; the noise therefore depends on position, not on an index.
 * The order of the corners alone tells front from back, so mirroring has to swap two.
 */
#include "content/kit/Model.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace ll::kit {

namespace {

std::uint32_t Mix(std::uint32_t x) {
    x = (x ^ x >> 16) * 0x7feb352dU;
    x = (x ^ x >> 15) * 0x846ca68bU;
    return x ^ x >> 16;
}

/// In -1..1, and the same for places within a fraction of a millimetre.
float NoiseAt(const Vec3& place, std::uint32_t seed) {
    // An odd grid, shifted, so that round coordinates never lie on the edge of a cell.
    constexpr float kCellsPerMetre = 1873.1f;
    constexpr float kShift = 0.37f;
    std::uint32_t hash = Mix(seed);
    for (int axis = 0; axis < 3; ++axis) {
        const auto cell = static_cast<std::int32_t>(std::floor(place[axis] * kCellsPerMetre + kShift));
        // Mixing after each axis makes their order count, so (1, 2, 3) and (3, 2, 1) do not share
        // a pattern.
        hash = Mix(hash + static_cast<std::uint32_t>(cell));
    }
    // The top 24 bits fit a float exactly: 0 gives -1, and the largest, 16777215, just under 1.
    return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

Color Brightened(const Color& color, float factor) {
    return {Clamp01(color.r * factor), Clamp01(color.g * factor), Clamp01(color.b * factor), color.a};
}

template <class Change>
Model WithFaces(Model model, Change change) {
    for (Face& face : model.faces) change(face);
    return model;
}

template <class Move>
Model WithCorners(const Model& model, Move move) {
    return WithFaces(model, [&](Face& face) {
        for (Vec3& corner : face.corners) corner = move(corner);
    });
}

/// Halving the longest edge first cuts a shared edge alike from both sides.
void AddSubdivided(std::vector<Face>& faces, const Face& face, float longestEdge) {
    const auto lengthFrom = [&](int i) { return Length(face.corners[(i + 1) % 3] - face.corners[i]); };
    int from = 0;
    for (int i = 1; i < 3; ++i) {
        if (lengthFrom(i) > lengthFrom(from)) from = i;
    }
    // The limit has to be above zero for the halving to end.
    if (lengthFrom(from) <= longestEdge) return faces.push_back(face);

    const int to = (from + 1) % 3;
    // Each half keeps one end of the cut edge and puts the midpoint in the other's slot, so the
    // winding holds. With a limit of 1, a right triangle with legs of 1 is cut once, across its
    // 1.41 side, into two faces with edges of 1, 0.71 and 0.71.
    for (int replaced : {from, to}) {
        Face half = face;
        half.corners[replaced] = (face.corners[from] + face.corners[to]) * 0.5f;
        half.colors[replaced] = Lerp(face.colors[from], face.colors[to], 0.5f);
        AddSubdivided(faces, half, longestEdge);
    }
}

}  // namespace

Model::Model(std::initializer_list<Model> parts) {
    for (const Model& part : parts) *this += part;
}

Model& Model::operator+=(const Model& part) {
    faces.insert(faces.end(), part.faces.begin(), part.faces.end());
    return *this;
}

// Scales and turns about the part's own origin, then moves. The winding is kept as it is, so
// mirror a part with Scaled, not with a negative scale here.
void Model::Add(const Model& part, const Vec3& position, const Quat& rotation, float scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation) * scale;
    for (Face face : part.faces) {
        for (Vec3& corner : face.corners) corner = basis * corner + position;
        faces.push_back(face);
    }
}

void Model::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    // Lets AddQuad take two neighbouring corners in the same place and yield a single triangle.
    if (a == b || b == c || c == a) return;
    faces.push_back({{a, b, c}, {color, color, color}});
}

void Model::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color) {
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

Bounds Model::GetBounds() const {
    Bounds bounds;
    for (const Face& face : faces) {
        for (const Vec3& corner : face.corners) bounds.Encapsulate(corner);
    }
    return bounds;
}

Model Model::At(const Vec3& offset) const {
    return WithCorners(*this, [&](const Vec3& corner) { return corner + offset; });
}

Model Model::Turned(const Quat& rotation) const {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return WithCorners(*this, [&](const Vec3& corner) { return basis * corner; });
}

Model Model::Scaled(const Vec3& factors) const {
    Model scaled = WithCorners(*this, [&](const Vec3& corner) { return corner * factors; });
    // An odd number of negative factors mirrors and so reverses the winding; two of them make a
    // half turn and need no swap.
    if (factors.x * factors.y * factors.z < 0) return scaled.InsideOut();
    return scaled;
}

Model Model::Grounded() const {
    return At(0, -GetBounds().min.y, 0);
}

Model Model::Centered() const {
    return At(-GetBounds().Center());
}

Model Model::Repeated(int count, const Vec3& step) const {
    Model row;
    for (int i = 0; i < count; ++i) row.Add(*this, step * static_cast<float>(i));
    return row;
}

Model Model::Radial(int count, const Vec3& axis) const {
    Model ring;
    for (int i = 0; i < count; ++i) ring.Add(*this, {}, AngleAxis(360.0f * i / count, axis));
    return ring;
}

Model Model::Subdivided(float longestEdge) const {
    Model fine;
    for (const Face& face : faces) AddSubdivided(fine.faces, face, longestEdge);
    return fine;
}

// Each seed is spread into three, one for each axis: seed 1 uses 3, 4 and 5, and seed 2 starts at
// 6, so neighbouring seeds share no noise.
Model Model::Jittered(float amount, std::uint32_t seed) const {
    return WithCorners(*this, [&](const Vec3& corner) {
        return corner +
               Vec3{NoiseAt(corner, seed * 3), NoiseAt(corner, seed * 3 + 1), NoiseAt(corner, seed * 3 + 2)} * amount;
    });
}

Model Model::Deformed(const std::function<Vec3(Vec3)>& move) const {
    return WithCorners(*this, move);
}

Model Model::Without(const std::function<bool(const Face&)>& isUnwanted) const {
    Model rest = *this;
    std::erase_if(rest.faces, isUnwanted);
    return rest;
}

Model Model::Simplified(float cell) const {
    using Key = std::array<std::int32_t, 3>;
    const auto keyOf = [cell](const Vec3& corner) {
        const Vec3 scaled = glm::floor(corner / cell);
        return Key{static_cast<std::int32_t>(scaled.x), static_cast<std::int32_t>(scaled.y),
                   static_cast<std::int32_t>(scaled.z)};
    };
    struct Hash {
        std::size_t operator()(const Key& key) const {
            return Mix(Mix(Mix(static_cast<std::uint32_t>(key[0])) + static_cast<std::uint32_t>(key[1])) +
                       static_cast<std::uint32_t>(key[2]));
        }
    };
    struct Cell {
        Vec3 sum{0};
        int count = 0;
    };
    std::unordered_map<Key, Cell, Hash> cells;
    for (const Face& face : faces) {
        for (const Vec3& corner : face.corners) {
            Cell& gathered = cells[keyOf(corner)];
            gathered.sum += corner;
            ++gathered.count;
        }
    }

    struct FaceHash {
        std::size_t operator()(const std::array<Key, 3>& keys) const {
            return Hash{}(keys[0]) ^ Hash {}(keys[1]) * 3 ^ Hash {}(keys[2]) * 7;
        }
    };
    std::unordered_set<std::array<Key, 3>, FaceHash> kept;
    Model simple;
    for (const Face& face : faces) {
        std::array<Key, 3> keys{keyOf(face.corners[0]), keyOf(face.corners[1]), keyOf(face.corners[2])};
        if (keys[0] == keys[1] || keys[1] == keys[2] || keys[2] == keys[0]) continue;
        Face merged = face;
        for (int i = 0; i < 3; ++i) {
            const Cell& gathered = cells.at(keys[i]);
            merged.corners[i] = gathered.sum / static_cast<float>(gathered.count);
        }
        if (Dot(Cross(merged.corners[1] - merged.corners[0], merged.corners[2] - merged.corners[0]),
                Cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0])) <= 0) {
            continue;
        }
        // The same face twice, once from each of two parts that have run together.
        std::rotate(keys.begin(), std::ranges::min_element(keys), keys.end());
        // Rotating the keys keeps their winding, so a face and its reverse differ here and both
        // sides of a TwoSided sheet stay.
        if (kept.insert(keys).second) simple.faces.push_back(merged);
    }
    return simple;
}

Model Model::InsideOut() const {
    return WithFaces(*this, [](Face& face) {
        std::swap(face.corners[1], face.corners[2]);
        std::swap(face.colors[1], face.colors[2]);
    });
}

Model Model::Painted(const Color& color) const {
    return WithFaces(*this, [&](Face& face) { face.colors.fill(color); });
}

Model Model::PaintedBy(const std::function<Color(const Face&)>& colorOf) const {
    return WithFaces(*this, [&](Face& face) { face.colors.fill(colorOf(face)); });
}

Model Model::Recolored(const Color& from, const Color& to) const {
    // Replaces exact matches alone, so call it before Varied, Weathered or DarkenedBelow shift the
    // colours.
    return WithFaces(*this, [&](Face& face) { std::ranges::replace(face.colors, from, to); });
}

Model Model::Varied(float amount, std::uint32_t seed) const {
    return WithFaces(*this, [&](Face& face) {
        const float factor = 1 + amount * NoiseAt(face.Center(), seed);
        for (Color& color : face.colors) color = Brightened(color, factor);
    });
}

Model Model::Weathered(const Color& stain, float cover, float patchSize, std::uint32_t seed) const {
    // The noise seldom leaves 0.25..0.75.
    const float threshold = Lerp(0.75f, 0.25f, cover);
    // Half the width of the fade at a patch's rim. A cover of 0.5 puts the threshold at 0.5, so
    // the weight climbs from 0 at a noise of 0.42 to 1 at 0.58.
    constexpr float kEdge = 0.08f;
    // The remainder keeps the shift under 701, where floats still resolve fine steps. Seeds 97
    // apart give the same patches.
    const float shift = static_cast<float>(seed % 97) * 7.3f;
    return WithFaces(*this, [&](Face& face) {
        const Vec3 p = face.Center() / patchSize;
        // Height feeds both coordinates, so an upright wall gets patches too, not streaks from top
        // to bottom.
        const float noise = PerlinNoise(p.x + p.y * 0.71f + shift, p.z - p.y * 0.63f + shift);
        const float weight = InverseLerp(threshold - kEdge, threshold + kEdge, noise);
        for (Color& color : face.colors) color = Lerp(color, stain, weight);
    });
}

Model Model::DarkenedBelow(float factor) const {
    // These span the whole model, so darken after merging to get one fade across all parts. With a
    // factor of 0.7, a corner halfway up is multiplied by 0.85.
    const Bounds bounds = GetBounds();
    return WithFaces(*this, [&](Face& face) {
        for (int i = 0; i < 3; ++i) {
            const float height = InverseLerp(bounds.min.y, bounds.max.y, face.corners[i].y);
            face.colors[i] = Brightened(face.colors[i], Lerp(factor, 1, height));
        }
    });
}

}  // namespace ll::kit
