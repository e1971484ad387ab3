/*
 * Turns the measurements of a car body into lamps, a tailpipe, wheel blur and brake calipers. For
 * a lamp, BeamOf first picks the light's type and figures, AddBeam then makes a spotlight with a
 * flare from them, and AddLamp adds the lens and, on a headlamp, a second beam. The other
 * functions each hang one effect on the object they are given and take its size or place from the
 * body.
 */
#include "content/vehicles/CarEffects.h"

#include "content/kit/Meshes.h"
#include "content/vehicles/Effects.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/feedback/effects/VEXO_Caliper.h"
#include "vehicle/feedback/effects/VEXO_Exhaust.h"
#include "vehicle/feedback/effects/VEXO_WheelBlur.h"
#include "vehicle/feedback/lights/VEXO_Light.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"

namespace ll::effects {
namespace {

using models::LampKind;

/// Of a wheel's radius, the share that is rim.
constexpr float kRimShare = 0.66f;
constexpr float kDetailDistance = 40;  // m

// What AddBeam needs for one spotlight. The values are filled in by position, here and in AddLamp,
// so a change in the order of the fields has to be made there too.
struct Beam {
    LightType type;
    Color color;
    float intensity;
    float range;  ///< m
    float angle;  ///< degrees
    float dip;    ///< degrees below level
    float flareSize;
};

/// A tail lens shows the brake lamp, which glows dimly with the low beams.
Beam BeamOf(const models::BodyLamp& lamp) {
    // Colour and intensity come from the shared settings; range, angle, dip and flare size are
    // fixed here for each kind of lamp.
    const VEXO_LightSetupData& setup = VEXO_Script::VEXOSettings().lightsSetupData;
    const LightType indicator = lamp.position.x < 0 ? LightType::IndicatorLeftLight : LightType::IndicatorRightLight;
    switch (lamp.kind) {
        case LampKind::Head:
            return {LightType::Headlight_LowBeam,
                    setup.headlightColor,
                    setup.defaultIntensityForHeadlights,
                    32,
                    72,
                    9,
                    0.16f};
        case LampKind::Tail:
            return {
                LightType::Brakelight, setup.brakelightColor, setup.defaultIntensityForBrakeLights, 3, 140, 12, 0.13f};
        case LampKind::Reverse:
            return {LightType::Reverselight,
                    setup.reverselightColor,
                    setup.defaultIntensityForReverseLights,
                    5,
                    120,
                    12,
                    0.08f};
        // Whatever is not a head, tail or reverse lamp becomes an indicator, and the sign of its x
        // decides the side.
        default: return {indicator, setup.indicatorColor, setup.defaultIntensityForIndicatorLights, 2, 140, 8, 0.11f};
    }
}

VEXO_Light& AddBeam(Object& holder, const Vec3& position, const Beam& beam) {
    // A lamp behind the car's origin is turned to shine backwards: at z = -2 it gets a yaw of 180
    // degrees, at z = 2 none.
    Object& object = holder.AddChild("Lamp", position, Euler(beam.dip, position.z < 0 ? 180 : 0, 0));
    auto& light = object.Add<Light>();
    light.shape = LightShape::Spot;
    light.color = beam.color;
    light.range = beam.range;
    light.spotAngle = beam.angle;

    auto& flare = object.Add<LensFlare>();
    flare.color = Lerp(beam.color, kWhite, 0.12f);
    flare.size = beam.flareSize;
    flare.intensity = 0;

    auto& lamp = object.Add<VEXO_Light>();
    lamp.lightType = beam.type;
    lamp.intensity = beam.intensity;
    lamp.smoothness = 0.3f;
    lamp.useLensFlares = VEXO_Script::VEXOSettings().lightsSetupData.useLensFlares;
    return lamp;
}

}  // namespace

void AddLamp(Object& holder, const models::BodyLamp& place) {
    const Beam beam = BeamOf(place);
    VEXO_Light& lamp = AddBeam(holder, place.position, beam);
    // The inverse rotation cancels the beam's dip and half turn, so that the lens keeps the axes
    // of the holder. Without it a tail lens would face forwards and tilt by 12 degrees.
    Object& lens = lamp.Owner().AddChild("Lens", {}, Inverse(lamp.Owner().LocalRotation()));
    lens.Add<VEXO_LightBox>();
    lamp.emissiveRenderer = kit::AddModel(lens, place.lens, kit::GlossyMaterial());
    lamp.emissiveRenderer->standIns = {{.mesh = place.lensFromOutside, .from = models::kOutside}};
    lamp.emissiveRenderer->castsShadows = false;
    lamp.emissiveColor = Lerp(beam.color, kWhite, 0.1f).Shaded(1.6f);
    if (place.kind == LampKind::Head) {
        // The high beam shares the low beam's place, colour and intensity, but reaches 70 m
        // instead of 32, in a cone of 38 degrees instead of 72, and dips by 2 instead of 9. It
        // gets no lens of its own.
        AddBeam(holder, place.position, {LightType::Headlight_HighBeam, beam.color, beam.intensity, 70, 38, 2, 0.3f});
    }
}

VEXO_Lights& AddLamps(Object& car, const models::CarBody& body) {
    Object& holder = car.AddChild("Lights");
    auto& switches = holder.Add<VEXO_Lights>();
    for (const models::BodyLamp& place : body.lamps) AddLamp(holder, place);
    return switches;
}

VEXO_Exhaust& AddTailpipe(Object& addons, const models::CarBody& body) {
    Object& holder = addons.AddChild("Exhausts");
    holder.Add<VEXO_Exhausts>();
    return Tailpipe().InstantiateUnder(holder, body.exhaust, Yaw(180)).Require<VEXO_Exhaust>();
}

void AddWheelBlur(Object& addons, const models::CarBody& body) {
    auto& blur = addons.AddChild("Wheel Blur").Add<VEXO_WheelBlur>();
    blur.scale = body.wheels.radius * kRimShare;
    // Half the width brings the blur to the wheel's face and 12 mm more keeps it clear of it:
    // 0.112 m out for a wheel 0.2 m wide.
    blur.offset = {body.wheels.width / 2 + 0.012f, 0, 0};
}

void AddCaliper(VEXO_WheelCollider& wheel, const models::CarBody& body) {
    // Halfway down the suspension's travel: a distance of 0.28 m puts the caliper 0.14 m below the
    // wheel's object.
    Object& object = wheel.Owner().AddChild("Caliper", -kUp * (wheel.GetWheelCollider().suspensionDistance / 2));
    const bool onLeft = wheel.Owner().LocalPosition().x < 0;
    MeshRenderer& model = kit::AddModel(object, onLeft ? body.wheels.leftCaliper : body.wheels.rightCaliper);
    model.castsShadows = false;
    model.drawDistance = kDetailDistance;
    object.Add<VEXO_Caliper>().wheelCollider = wheel;
}

}  // namespace ll::effects
