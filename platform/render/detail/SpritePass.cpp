/*
 * Gathers camera-facing quads in one shared corner list and hands them to FlatPass in batches.
 * Each Draw method works out places relative to the eye, appends corners through AddQuad or
 * directly, and ends a batch with Flush, which draws the list and empties it. Particles take a
 * batch per system, as texture and held state differ between systems; flares share one batch, and
 * so do debug lines. Colours are premultiplied, and an alpha of 0 makes a quad add light without
 * hiding what is behind it.
 */
#include "platform/render/detail/SpritePass.h"

#include "platform/render/Camera.h"
#include "platform/render/DebugLines.h"
#include "platform/render/Light.h"

namespace ll::render {
namespace {

constexpr int kSpriteTexels = 64;
constexpr float kFaintest = 0.01f;
/// A flare floats this far before its source, m, so that the lamp's own housing does not hide it.
constexpr float kFlareLift = 0.45f;
/// In sprite sizes.
constexpr float kSmokeDepth = 0.4f;
constexpr float kLargestFlare = 1.6f;
constexpr float kLinePixels = 2;

/// White, with the alpha that `coverage` gives for each place in -1..1.
SharedTexture MakeSprite(float (*coverage)(Vec2)) {
    Texture texture(kSpriteTexels, kSpriteTexels, Texture::Format::Alpha);
    texture.mipmaps = false;
    for (int y = 0; y < kSpriteTexels; ++y) {
        for (int x = 0; x < kSpriteTexels; ++x) {
            // Texel 0 maps to -1 and texel 63 to 1, so the outermost texels lie right on the rim.
            texture.SetPixel(x, y, kWhite.WithAlpha(coverage(Vec2(x, y) * (2.0f / (kSpriteTexels - 1)) - 1.0f)));
        }
    }
    return Share(std::move(texture));
}

float SoftSpot(Vec2 place) {
    // The argument is 0 at the rim and reaches 1 at 0.2 from the middle, which leaves a small
    // solid core.
    return SmoothStep((1 - Length(place)) * 1.25f);
}

/// A hot core in a wide glow, with a level streak.
float Glare(Vec2 place) {
    const float inside = Clamp01(1 - Length(place));
    // The streak is level because it fades with height only: at 1/16 from the middle line it is
    // down to 1/e.
    const float streak = inside * std::exp(-Square(place.y * 16));
    return 0.5f * inside * inside * inside + std::pow(inside, 10.0f) + 0.45f * streak;
}

/// What smoke, lit from all sides, makes of its own colour.
Vec4 Daylight(const Atmosphere& atmosphere) {
    const Vec3 light = ToLinear(atmosphere.skyLight) + ToLinear(atmosphere.sunColor) * atmosphere.sunIntensity * 0.33f;
    // The light is summed in linear terms, capped so that smoke never gets brighter than its own
    // colour, then brought back by the root. Alpha 1 leaves the smoke's opacity alone.
    return {glm::sqrt(glm::min(light, 1.0f)), 1};
}

float ShareInBeam(const LensFlare& flare, const Vec3& towardsEye) {
    const Light* light = flare.attenuationByLightShape ? flare.Owner().Get<Light>() : nullptr;
    if (!light || light->shape != LightShape::Spot) return 1;
    // Falls from 1 on the beam's axis to 0 at its edge: with a spot angle of 60 degrees, an eye 15
    // degrees off the axis gets 0.5.
    return InverseLerp(light->spotAngle / 2, 0, Angle(flare.Owner().Forward(), towardsEye));
}

}  // namespace

SpritePass::SpritePass(FlatPass& flatPass) : flat(flatPass), spot(MakeSprite(SoftSpot)), glare(MakeSprite(Glare)) {}

void SpritePass::DrawParticles(const View& view, const Atmosphere& atmosphere) {
    const Vec4 daylight = Daylight(atmosphere);
    for (const ParticleSystem* system : ParticleSystem::All()) {
        sprites.clear();
        system->CollectSprites(sprites);
        if (sprites.empty() || !view.Shows(system->Owner())) continue;
        const bool glows = system->blend == Blend::Additive;
        for (const ParticleSystem::Sprite& sprite : sprites) {
            const float distance = Distance(sprite.position, view.eye);
            // The limits are given in reverse, so opacity is 1 at the start of the fog and 0 at
            // its end.
            float opacity = InverseLerp(atmosphere.fogEnd, atmosphere.fogStart, distance);
            // Smoke thins out before it fills the screen, which would blind the player and cost a frame's pixels.
            if (!glows) opacity *= InverseLerp(0.9f, 2.2f, distance / sprite.size);
            // Tested before a quad is made. It also drops smoke nearer than 0.9 of its size, which
            // AddParticle relies on when it divides by the distance.
            if (opacity * sprite.color.a < kFaintest) continue;
            AddParticle(view, *system, sprite,
                        Premultiplied(sprite.color) * opacity * (glows ? Vec4(1, 1, 1, 0) : daylight));
        }
        Flush(view, system->texture ? system->texture : spot, view.Holds(system->Owner()));
    }
}

void SpritePass::DrawFlares(const View& view) {
    for (const LensFlare* flare : LensFlare::All()) {
        if (flare->intensity < kFaintest || !view.Shows(flare->Owner())) continue;
        const Vec3 source = flare->Owner().Position() - view.eye;
        // Half the distance caps the lift, so a flare never passes the eye: a source 2 m away is
        // lifted by 0.45 m, one at 0.6 m by 0.3 m.
        const Vec3 place = source - Normalized(source) * std::min(kFlareLift, Length(source) / 2);
        const float strength = flare->intensity * ShareInBeam(*flare, -source);
        // Taken at the flare's own depth, so its size is a share of the screen's height however
        // far away it is.
        const float halfScreen = view.camera.HalfExtentsAt(Dot(place, view.rotation * kForward)).y;
        // Size grows with the root of strength until 2.56, while brightness below is already full
        // at 0.5.
        const float half = halfScreen * flare->size * std::min(std::sqrt(strength), kLargestFlare);
        AddQuad(place, view.rotation * kRight * half, view.rotation * kUp * half,
                Premultiplied(flare->color) * Vec4(1, 1, 1, 0) * std::min(2 * strength, 1.0f));
    }
    Flush(view, glare);
}

void SpritePass::DrawDebugLines(const View& view) {
    // Half a line's width is one pixel at 1 m: with a half extent of 0.5 m and 1000 rows, 0.001 m.
    const float halfWidthAtOneMetre = view.camera.HalfExtentsAt(1).y * kLinePixels / view.screenSize.y;
    for (const DebugLines::Segment& segment : DebugLines::Segments()) {
        const Vec3 from = segment.from - view.eye, to = segment.to - view.eye;
        // Perpendicular to the plane through the eye and the line, so the ribbon shows its full
        // width.
        const Vec3 side = Normalized(Cross(from, to)) * halfWidthAtOneMetre;
        const PackedColor color(Premultiplied(segment.color));
        for (const auto& [end, sign] : {std::pair(from, -1.0f), {from, 1.0f}, {to, 1.0f}, {to, -1.0f}}) {
            // In perspective each end widens with its distance, which keeps the line equally thick
            // on the screen.
            corners.push_back({end + side * sign * (view.camera.orthographic ? 1 : Length(end)), {}, color});
        }
    }
    // Without the depth test, lines show through whatever stands before them.
    Flush(view, nullptr, false, false);
}

void SpritePass::AddParticle(const View& view, const ParticleSystem& system, const ParticleSystem::Sprite& sprite,
                             const Vec4& color) {
    // Smoke is drawn at its near side, no larger to the eye, so that the ground does not cut a straight edge into it.
    const Vec3 place = sprite.position - view.eye;
    const bool pulled = system.blend != Blend::Additive && !view.camera.orthographic;
    // Place and size shrink by the same factor, which keeps the apparent size: a sprite of 1 m at
    // 4 m is drawn at 3.6 m and 0.9 m wide.
    const float nearer = pulled ? 1 - kSmokeDepth * sprite.size / Length(place) : 1;
    const Vec3 center = place * nearer;
    const float half = sprite.size / 2 * nearer;
    // Stays zero without stretch, and the sprite is then turned by its roll instead.
    const Vec3 across = system.stretch > 0 ? Normalized(Cross(sprite.velocity, center)) : Vec3{};
    if (across != Vec3{}) {
        // The first term points the way the velocity does as seen from the eye, so the two add up.
        // A stretch of 0.02 at 10 m/s adds 0.1 m at either end.
        const Vec3 along = Normalized(Cross(center, across)) * half + sprite.velocity * (system.stretch / 2);
        return AddQuad(center, across * half, along, color);
    }
    const float cosine = std::cos(sprite.roll) * half, sine = std::sin(sprite.roll) * half;
    AddQuad(center, view.rotation * Vec3(cosine, sine, 0), view.rotation * Vec3(-sine, cosine, 0), color);
}

void SpritePass::AddQuad(const Vec3& center, const Vec3& halfAcross, const Vec3& halfUp, const Vec4& color) {
    // The corners go round the quad, not across it, as DrawQuads takes them four by four.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        corners.push_back({center + halfAcross * (2 * uv.x - 1) + halfUp * (2 * uv.y - 1), uv, PackedColor(color)});
    }
}

void SpritePass::Flush(const View& view, const SharedTexture& texture, bool held, bool testsDepth) {
    flat.DrawQuads(
        corners, texture, view.ToClip(held),
        {.blends = true, .testsDepth = testsDepth, .writesDepth = false, .held = held, .faces = Faces::Both});
    corners.clear();
}

}  // namespace ll::render
