/*
 * Builds the particle, skid mark and wheel blur templates that cars use. Each public function
 * returns a name and a builder, and the builder fills an empty object when the template is
 * instantiated, so everything it needs is captured by value or held in a static. Pictures are
 * painted in code by Paint. Puff, the disc mesh, the blur material and both tread pictures are
 * made on first use and shared from then on. The helpers set what a family of effects has in
 * common, and the caller then overrides single fields, so those overrides must follow the helper
 * call.
 */
#include "content/vehicles/Effects.h"

#include "content/kit/Palette.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "vehicle/feedback/effects/VEXO_Exhaust.h"
#include "vehicle/feedback/effects/VEXO_Skidmarks.h"
#include "vehicle/feedback/effects/VEXO_WheelSlipParticles.h"

namespace ll::effects {
namespace {

// An even count has no texel at the exact centre: columns 31 and 32 land at about -0.016 and
// +0.016.
constexpr int kTexels = 64;
const Vec3 kFalling{0, -9.81f, 0};

/// `colorAt` takes places in -1..1.
SharedTexture Paint(const std::function<Color(Vec2)>& colorAt) {
    // The scale 2 / 63 puts the first texel at exactly -1 and the last at exactly 1, so the
    // borders of a picture get the values that its function gives at its limits.
    Texture texture(kTexels, kTexels);
    texture.mipmaps = false;
    for (int y = 0; y < kTexels; ++y) {
        for (int x = 0; x < kTexels; ++x) texture.SetPixel(x, y, colorAt(Vec2(x, y) * (2.0f / (kTexels - 1)) - 1.0f));
    }
    return Share(std::move(texture));
}

// Gives a soft, lumpy ball of grey. The noise both shades it and thickens it, so bright lumps are
// also the denser ones. Density reaches 0 at distance 1 from the middle, which keeps the square
// outline of the sprite from showing. Dust relies on the picture being pure grey.
const SharedTexture& Puff() {
    static const SharedTexture texture = Paint([](Vec2 place) {
        const float lumps = PerlinNoise(place.x * 2.1f + 7, place.y * 2.1f + 3);
        const float density = SmoothStep((1 - Length(place)) * (0.6f + 2.2f * lumps));
        return kWhite.Shaded(0.86f + 0.2f * lumps).WithAlpha(density);
    });
    return texture;
}

// Holds the look shared by the showers and the rim sparks: additive, thrown in all directions and
// pulled down. Rate or burst, lifetime and speed are left for the caller to set.
ParticleSystem& AddSparks(Object& root) {
    auto& sparks = root.Add<ParticleSystem>();
    sparks.blend = Blend::Additive;
    sparks.startColor = Color::Hex(0xffc860);
    sparks.endTint = Color::Hex(0xff5a18);
    sparks.spriteSize = 0.085f;
    sparks.stretch = 0.035f;
    sparks.spread = 180;
    sparks.radius = 0.15f;
    sparks.variation = 0.6f;
    sparks.fadeIn = 0;
    sparks.acceleration = kFalling;
    sparks.drag = 1;
    sparks.inheritVelocity = 0.5f;
    return sparks;
}

/// A pooled emitter is used again only after it has ended, so it must not loop.
Template<> SparkShower(std::string name, int burst, float duration, float lifetime, float speed) {
    // The lambda copies its numbers, because it runs long after this call has returned.
    return {std::move(name), [=](Object& root) {
                ParticleSystem& sparks = AddSparks(root);
                sparks.playOnEnable = sparks.looping = false;
                sparks.emission.burst = burst;
                sparks.duration = duration;
                sparks.startLifetime = lifetime;
                sparks.startSpeed = speed;
            }};
}

// Makes the common part of smoke and dust. Callers replace the acceleration, and Dust the texture
// too, on the returned system.
ParticleSystem& AddWheelCloud(Object& root, const Color& color) {
    auto& cloud = root.Add<ParticleSystem>();
    cloud.texture = Puff();
    cloud.startColor = color;
    cloud.startLifetime = 1.7f;
    cloud.spriteSize = 0.9f;
    cloud.growth = 3;
    cloud.spread = 180;
    cloud.startSpeed = 0.9f;
    cloud.inheritVelocity = 0.3f;
    cloud.drag = 2.2f;
    cloud.fadeIn = 0.06f;
    cloud.maxParticles = 36;
    cloud.offset = {0, -0.25f, 0};
    // A tyre warms slowly, so the lowest rate is what a short slide shows.
    auto& slip = root.Add<VEXO_WheelSlipParticles>();
    // At the top rate and a life of 1.7 s about 44 puffs would be alive, so the limit of 36 takes
    // hold after some 1.4 s of hard sliding. At the lowest rate about 22 are alive and the limit
    // is not reached.
    slip.minEmissionRate = 13;
    slip.maxEmissionRate = 26;
    return cloud;
}

/// Marks have black vertices, so their colour is all emission.
Template<> Marks(const Color& color, SharedTexture tread) {
    const SharedMaterial material = Share(Material{.name = "Skid mark",
                                                   .color = kWhite.WithAlpha(color.a),
                                                   .texture = std::move(tread),
                                                   .blend = Blend::Alpha,
                                                   .lit = false,
                                                   .emissive = true,
                                                   .emission = color,
                                                   .onSurface = true});
    // One material is made for each call of Marks and shared by every object built from that
    // template. The renderer starts without a mesh.
    return {"Skidmarks", [material](Object& root) {
                root.Add<MeshRenderer>(nullptr, material);
                root.Add<VEXO_Skidmarks>();
            }};
}

// Fades the outer tenth of the width on either side: the argument is 0 at the edge, 0.5 at 0.9 and
// 1 at 0.8, and larger further in. Without it a mark would end in a hard line.
float TreadEdge(float across) {
    return SmoothStep((1 - std::abs(across)) * 5);
}

// Builds the flame on a child just behind the mouth of the pipe, and hands its particle system to
// the exhaust. Emission is off and light and flare have no intensity, so a new tailpipe shows no
// fire.
void AddFlame(Object& pipe, VEXO_Exhaust& exhaust) {
    Object& mouth = pipe.AddChild("Flame", {0, 0, 0.05f});
    auto& flame = mouth.Add<ParticleSystem>();
    flame.emission = {.enabled = false, .rateOverTime = 160};
    flame.blend = Blend::Additive;
    flame.followsObject = true;
    // Without drag a particle gets 6 * 0.11 = 0.66 m far, which is the length of the flame. At 160
    // a second about 18 are alive at once.
    flame.startLifetime = 0.11f;
    flame.startSpeed = 6;
    flame.spread = 5;
    flame.spriteSize = 0.24f;
    flame.growth = 0.35f;
    flame.stretch = 0.025f;
    flame.fadeIn = 0;

    Object& glow = mouth.AddChild("Glow", {0, 0, 0.25f});
    auto& light = glow.Add<Light>();
    light.intensity = 0;
    light.range = 2.2f;
    auto& flare = glow.Add<LensFlare>();
    flare.intensity = 0;
    flare.size = 0.07f;

    exhaust.flame = flame;
    exhaust.flameColor = Color::Hex(0xff7a28);
    exhaust.boostFlameColor = Color::Hex(0x4f8cff);
}

// Builds a flat fan in the XZ plane with its hub on rim vertex 0 instead of in the centre. The 18
// points lie 20 degrees apart and give 16 triangles, the first one at side 2, when three points
// exist.
Mesh Disc() {
    constexpr std::uint32_t kSides = 18;
    Mesh mesh;
    for (std::uint32_t side = 0; side < kSides; ++side) {
        const Vec3 rim = Yaw(360.0f * side / kSides) * kForward;
        mesh.positions.push_back(rim);
        // Moves the rim from -1..1 to 0..1, so that the circle fits the painted square exactly.
        mesh.uvs.push_back(Vec2(rim.x, rim.z) * 0.5f + 0.5f);
        if (side >= 2) mesh.indices.insert(mesh.indices.end(), {0, side - 1, side});
    }
    mesh.RecalculateNormals();
    return mesh;
}

/// Spokes and gaps smeared into rings.
Color BlurredRim(Vec2 place) {
    const float radius = Length(place);
    // The noise depends on the radius alone, which is what makes closed rings.
    const float rings = PerlinNoise(radius * 7 + 2, 0.5f);
    // Three faint lobes keep the disc from looking perfectly even. The factor `radius` shrinks
    // them to nothing at the centre, where the angle would otherwise change abruptly. The alpha
    // below falls only in the last twelfth of the radius: 0.95 gives 0.6.
    const float smear = std::sin(3 * std::atan2(place.y, place.x)) * radius;
    return Lerp(palette::kIron, palette::kChrome, 0.15f + 0.7f * rings + 0.1f * smear)
        .WithAlpha(Clamp01((1 - radius) * 12));
}

}  // namespace

// A crash throws 60 sparks that outlive the 0.2 s emitter by far, while a scrape throws few,
// slower and brief ones.
Template<> HitSparks() {
    return SparkShower("Hit Sparks", 60, 0.2f, 0.8f, 9);
}

Template<> ScrapeSparks() {
    return SparkShower("Scrape Sparks", 14, 0.25f, 0.3f, 4);
}

// Unlike the two showers this one has a steady rate: 70 a second for 0.35 s keeps about 25 sparks
// in the air. The offset drops them from the hub towards the road.
Template<> RimSparks() {
    return {"Rim Sparks", [](Object& root) {
                ParticleSystem& sparks = AddSparks(root);
                sparks.emission.rateOverTime = 70;
                sparks.startLifetime = 0.35f;
                sparks.startSpeed = 3;
                sparks.offset = {0, -0.35f, 0};
            }};
}

Template<> Tailpipe() {
    return {"Tailpipe", [](Object& root) {
                auto& smoke = root.Add<ParticleSystem>();
                // Smoke starts switched off, like the flame. The smoke system sits on the same
                // object as the exhaust, the flame on a child.
                smoke.emission.enabled = false;
                smoke.texture = Puff();
                smoke.startColor = Color::Hex(0xb9bcc4, 0.22f);
                smoke.startLifetime = 1.3f;
                smoke.spriteSize = 0.1f;
                smoke.growth = 4;
                smoke.acceleration = {0.15f, 0.5f, 0};
                smoke.drag = 1.5f;
                smoke.inheritVelocity = 0.4f;

                auto& exhaust = root.Add<VEXO_Exhaust>();
                exhaust.minEmission = 8;
                exhaust.minSpeed = 0.6f;
                exhaust.maxSpeed = 2.2f;
                exhaust.maxSize = 2.6f;
                AddFlame(root, exhaust);
            }};
}

Template<> WheelBlurDisc() {
    static const SharedMesh mesh = Share(Disc());
    // An alpha of 3 makes the blur whole at a third of its scale, which is about 80 km/h.
    static const SharedMaterial material = Share(Material{.name = "Wheel blur",
                                                          .color = kWhite.WithAlpha(3),
                                                          .texture = Paint(BlurredRim),
                                                          .blend = Blend::Alpha,
                                                          .blurIntensity = 0});
    // The lambda needs no capture, since both names are statics. All the blur discs therefore
    // share one mesh and one material.
    return {"Wheel Blur", [](Object& root) { root.AddChild("Disc").Add<MeshRenderer>(mesh, material); }};
}

Template<> TyreSmoke() {
    return {"Tyre Smoke", [](Object& root) {
                ParticleSystem& smoke = AddWheelCloud(root, Color::Hex(0xeceae8, 0.28f));
                // Smoke climbs much faster than dust, which has 0.6 here.
                smoke.acceleration = {0.4f, 1.5f, 0};
            }};
}

Template<> Dust(const Color& color) {
    // The ground's colour lies in the picture, because tuning gives every cloud of a car the same start colour.
    Texture tinted = *Puff();
    // Lightens the ground colour by two fifths of the way to white: a channel of 0.5 becomes 0.7.
    const Color tint = Lerp(color, kWhite, 0.4f);
    for (int y = 0; y < tinted.height; ++y) {
        for (int x = 0; x < tinted.width; ++x) {
            // `tinted` is a copy, so the puff that tyre smoke uses stays grey. Red stands for
            // brightness, as all three channels are equal, and the alpha is kept to preserve the
            // shape.
            const Color plain = tinted.Pixel(x, y);
            tinted.SetPixel(x, y, tint.Shaded(plain.r).WithAlpha(plain.a));
        }
    }
    return {"Dust", [puff = Share(std::move(tinted))](Object& root) {
                // White at start leaves the colours of the picture as they are.
                ParticleSystem& dust = AddWheelCloud(root, kWhite.WithAlpha(0.45f));
                dust.texture = puff;
                dust.acceleration = {0.4f, 0.6f, 0};
            }};
}

Template<> RubberMarks() {
    static const SharedTexture grooves = Paint([](Vec2 place) {
        // Four waves fit across the mark, with the darkest lines at the middle and half way to
        // each edge. Alpha swings between 0.64 and 1 before the material's own 0.8 is applied.
        return kWhite.WithAlpha(TreadEdge(place.x) * (0.82f + 0.18f * std::cos(place.x * 4 * kPi)));
    });
    return Marks(Color::Hex(0x141316, 0.8f), grooves);
}

Template<> Ruts(const Color& color) {
    static const SharedTexture chevrons = Paint([](Vec2 place) {
        // Half the distance from the middle is added to the place along the track, so at the edge
        // the pattern is shifted by half a wave and the bars bend into a V. Exactly two waves fit
        // from -1 to 1, so the picture's two ends match.
        return kWhite.WithAlpha(TreadEdge(place.x) *
                                (0.78f + 0.22f * std::cos((place.y + std::abs(place.x) / 2) * kTwoPi)));
    });
    // Replaces whatever alpha the ground colour came with.
    return Marks(color.WithAlpha(0.75f), chevrons);
}

}  // namespace ll::effects
