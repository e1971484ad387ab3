/*
 * Draws a model into a small picture on the processor. `DrawIcon` turns and scales the model to
 * fit, `Raster` draws its faces with a depth test at several samples per pixel, and `Resolve`
 * averages those samples into smooth edges. The view is flat, along z, with the smaller z in
 * front.
 */
#include "content/kit/Icon.h"

namespace ll::kit {

namespace {

constexpr int kSamples = 3;  ///< a pixel, each way
// Share of the icon's side that the longer side of the model takes up.
constexpr float kFill = 0.92f;

// Twice the signed area of the triangle from, to, p; the sign tells on which side of the line p
// lies.
float Side(const Vec3& from, const Vec3& to, const Vec2& p) {
    return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
}

/// A square of colour and depth samples.
class Raster {
public:
    explicit Raster(int samplesWide)
        : width(samplesWide), colors(width * width, kClear), depths(width * width, Bounds::kFar) {}

    /// The face's x and y are in samples.
    void Draw(const Face& face, float light) {
        const auto& [a, b, c] = face.corners;
        const float area = Side(a, b, Vec2(c));
        // Also drops faces seen edge-on, whose area of 0 would be divided by below.
        if (area >= 0) return;  // faces away
        const glm::ivec3 low = glm::max(glm::min(a, glm::min(b, c)), 0.0f);
        const glm::ivec3 high = glm::min(glm::max(a, glm::max(b, c)), width - 1.0f);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                // Inside the face the three parts share the sign of `area`, so the weights are all
                // positive there, and they add up to 1.
                const Vec3 weights = Vec3{Side(b, c, p), Side(c, a, p), Side(a, b, p)} / area;
                const float depth = Dot(weights, {a.z, b.z, c.z});
                if (weights.x < 0 || weights.y < 0 || weights.z < 0 || depth >= depths[y * width + x]) continue;
                // Mixes three colours in two steps. With weights 0.2, 0.3 and 0.5 the first step
                // takes 0.3 / 0.5 = 0.6 of the second colour, and the next gives half to the
                // third, which leaves 0.2 and 0.3 for the others.
                const Color near = Lerp(face.colors[0], face.colors[1], InverseLerp(0, 1 - weights.z, weights.y));
                depths[y * width + x] = depth;
                colors[y * width + x] = Lerp(near, face.colors[2], weights.z).Shaded(light).WithAlpha(1);
            }
        }
    }

    /// Empty samples thin the alpha and leave the colour alone, so edges get no dark fringe.
    Color Resolve(int pixelX, int pixelY) const {
        Vec4 sum;
        for (int i = 0; i < kSamples * kSamples; ++i) {
            const Color& sample = colors[(pixelY * kSamples + i / kSamples) * width + pixelX * kSamples + i % kSamples];
            sum += Vec4{sample.r, sample.g, sample.b, sample.a};
        }
        // No sample was hit, and the division below needs a sum above 0.
        if (sum.a == 0) return kClear;
        // Colour is averaged over the covered samples, alpha over all 9: with 3 covered, the pixel
        // keeps their full colour at an alpha of 1/3.
        return {Clamp01(sum.r / sum.a), Clamp01(sum.g / sum.a), Clamp01(sum.b / sum.a), sum.a / (kSamples * kSamples)};
    }

private:
    int width;
    std::vector<Color> colors;
    std::vector<float> depths;
};

float LightOn(const Face& face) {
    const Vec3 towardsLight = Normalized(Vec3{-0.45f, 0.65f, -0.6f});
    // A face turned straight to the light gets 1.22, one at right angles to it 0.62 + 0.6 * 0.2 =
    // 0.74.
    return Lerp(0.62f, 1.22f, Dot(face.Normal(), towardsLight) * 0.8f + 0.2f);
}

}  // namespace

SharedTexture DrawIcon(const Model& model, const IconView& view) {
    const float samples = static_cast<float>(view.size * kSamples);
    const Model posed = model.Turned(view.rotation).Centered();
    const Vec3 size = posed.GetBounds().Size();
    // One factor for all axes keeps the proportions. At a size of 64 there are 192 samples across,
    // and the longer side spans about 177 of them.
    const Model fitted = posed.Scaled(samples * kFill / std::max(size.x, size.y)).At(samples / 2, samples / 2, 0);

    Raster raster(view.size * kSamples);
    for (const Face& face : fitted.faces) raster.Draw(face, LightOn(face));

    Texture icon(view.size, view.size);
    for (int y = 0; y < view.size; ++y) {
        for (int x = 0; x < view.size; ++x) icon.SetPixel(x, y, raster.Resolve(x, y));
    }
    return Share(std::move(icon));
}

}  // namespace ll::kit
