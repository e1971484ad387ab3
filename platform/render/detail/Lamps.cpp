/*
 * Picks the lights for a view and tells which of them reach a box. ChooseLamps describes each
 * light relative to the eye, drops those out of reach or sight and sorts the rest by importance.
 * LampsReaching then packs places in that sorted list into one integer, so its results hold only
 * until the lamps are chosen again.
 */
#include "platform/render/detail/Lamps.h"

#include "platform/render/Light.h"

namespace ll::render {
namespace {

constexpr float kFaintest = 0.02f;
/// The share of a spot's angle that is fully lit.
constexpr float kConeCore = 0.35f;
/// The share of its draw distance at which a light begins to fade.
constexpr float kFadeFrom = 0.6f;

float Preference(LightRenderMode mode) {
    return mode == LightRenderMode::Pixel ? 4 : mode == LightRenderMode::Vertex ? 0.25f : 1;
}

Lamp Describe(const Light& light, const View& view) {
    const Vec3 place = light.Owner().Position() - view.eye;
    // Fades from full at 0.6 of the draw distance to nothing at its end; at 0.8 half is left.
    // ChooseLamps can therefore drop a light there without a visible jump.
    const float intensity = light.intensity * InverseLerp(1, kFadeFrom, Length(place) / light.drawDistance);
    Lamp lamp{.place = place,
              .range = light.range,
              .cone = {0, 0, 0, 1},
              .color = ToLinear(light.color) * intensity,
              .reachCenter = place,
              .reachRadius = light.range,
              .importance = Preference(light.renderMode) * intensity * light.range / (light.range + Length(place))};
    if (light.shape == LightShape::Spot) {
        const Vec3 axis = light.Owner().Forward();
        // The clamp keeps the cone's core and rim apart, as a zero angle would divide by zero
        // below.
        const float halfAngle = Clamp(light.spotAngle, 1, 179) * kDegToRad / 2;
        const float rim = std::cos(halfAngle);
        lamp.cone = Vec4(axis, -rim) / (std::cos(halfAngle * kConeCore) - rim);
        lamp.reachCenter += axis * light.range / 2.0f;
        // The distance from the middle of the axis to the rim, by the law of cosines. A 60 degree
        // spot gets 0.62 of its range.
        lamp.reachRadius *= std::sqrt(1.25f - rim);
    }
    return lamp;
}

}  // namespace

void ChooseLamps(const View& view, int limit, std::vector<Lamp>& lamps) {
    lamps.clear();
    for (const Light* light : Light::All()) {
        if (light->intensity < kFaintest || light->range <= 0) continue;
        const Lamp lamp = Describe(*light, view);
        if (Length(lamp.place) >= light->drawDistance) continue;
        if (view.frustum.Touches({lamp.reachCenter, Vec3(lamp.reachRadius)})) lamps.push_back(lamp);
    }
    std::ranges::sort(lamps, std::greater{}, &Lamp::importance);
    if (std::ssize(lamps) > limit) lamps.resize(limit);
}

std::uint32_t LampsReaching(std::span<const Lamp> lamps, const Box& box) {
    std::uint32_t list = 0;
    for (std::uint32_t i = 0; i < lamps.size(); ++i) {
        // Lamps 0 and 2 give 0x8A. An index must fit in the three bits under the 8, and eight
        // entries fill the list.
        if (box.DistanceTo(lamps[i].reachCenter) < lamps[i].reachRadius) list = list << 4 | 8 | i;
    }
    return list;
}

}  // namespace ll::render
