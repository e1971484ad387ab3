#include "content/settings/VehicleSettings.h"

#include "content/hud/TelemetryPanel.h"
#include "content/hud/VehicleHud.h"
#include "content/kit/Palette.h"
#include "content/settings/Surfaces.h"
#include "content/sounds/EngineSounds.h"
#include "content/sounds/VehicleSounds.h"
#include "content/vehicles/Cameras.h"
#include "content/vehicles/Customizing.h"
#include "content/vehicles/Effects.h"
#include "platform/core/World.h"

namespace ll::settings {
namespace {

/// Safe at any speed: it runs wide before it spins.
BehaviorType Balanced() {
    BehaviorType preset{.behaviorName = "Balanced"};
    // At cruising speed a held key turns the van just more tightly than the road's sharpest bend, so that a driver on
    // keys or buttons can hold it round a bend rather than tap his way round. More lock than that only scrubs the front
    // tyres, and turns a tap into a swerve.
    preset.steeringCurve = {{0, 1}, {50, 0.4f}, {100, 0.18f}, {150, 0.13f}, {200, 0.11f}};
    preset.differentialType = DifferentialType::Limited;
    preset.steeringHelperStrengthMinimum = 0.025f;
    // Rear tyres that grip fully at a small slip stop the turn soon after the wheels come straight. At 0.4 a short tap
    // went on turning the van for a second after it, and drivers steered too late and then too far. Stiffer front
    // tyres would do the same but set a trailer snaking.
    preset.sidewaysExtremumSlip_R = 0.15f;
    preset.sidewaysExtremumValue_R *= 1.2f;
    preset.sidewaysAsymptoteValue_R *= 1.2f;
    return preset;
}

/// More grip than any real tyre has, and quick changes.
BehaviorType Arcade() {
    BehaviorType preset = Balanced();
    preset.behaviorName = "Arcade";
    preset.angularDragHelper = true;
    preset.highSpeedWheelStabilizer = true;
    preset.steeringSpeedMinimum = preset.steeringSpeedMaximum = 1.4f;
    preset.steeringHelperStrengthMinimum = 0.06f;
    preset.gearShiftingDelayMinimum = preset.gearShiftingDelayMaximum = 0.1f;
    preset.forwardExtremumValue_F = preset.forwardExtremumValue_R = 1.3f;
    preset.forwardAsymptoteValue_F = preset.forwardAsymptoteValue_R = 1;
    preset.sidewaysAsymptoteValue_F = 1;
    preset.sidewaysAsymptoteValue_R = 1.2f;
    return preset;
}

/// A loose tail, a locked differential and plenty of lock to catch it with.
BehaviorType Drift() {
    BehaviorType preset{.behaviorName = "Drift", .ESP = false, .TCS = false, .driftMode = true};
    preset.steeringCurve = {{0, 1}, {60, 0.85f}, {120, 0.5f}, {200, 0.25f}};
    preset.limitSteering = false;
    preset.differentialType = DifferentialType::FullLocked;
    preset.counterSteeringMinimum = 0.8f;
    preset.steeringSpeedMinimum = preset.steeringSpeedMaximum = 1.6f;
    preset.steeringHelperStrengthMinimum = 0.05f;
    preset.angularDrag = 0.8f;
    preset.sidewaysAsymptoteValue_F = 0.95f;
    preset.sidewaysAsymptoteValue_R = 1;
    return preset;
}

/// The aids that a real car has, and no hidden hand.
BehaviorType Simulation() {
    BehaviorType preset = Balanced();
    preset.behaviorName = "Simulation";
    preset.steeringHelper = preset.tractionHelper = preset.counterSteering = false;
    preset.gearShiftingDelayMinimum = 0.3f;
    return preset;
}

void AddSounds(VEXO_Settings& settings) {
    settings.audioMixer = std::make_shared<AudioMixerGroup>(AudioMixerGroup{"Vehicles"});
    settings.engineIdleClipOn = sounds::EngineIdleOn();
    settings.engineIdleClipOff = sounds::EngineIdleOff();
    settings.engineLowClipOn = sounds::EngineLowOn();
    settings.engineLowClipOff = sounds::EngineLowOff();
    settings.engineMedClipOn = sounds::EngineMedOn();
    settings.engineMedClipOff = sounds::EngineMedOff();
    settings.engineHighClipOn = sounds::EngineHighOn();
    settings.engineHighClipOff = sounds::EngineHighOff();
    settings.engineStartClip = sounds::EngineStart();
    settings.reversingClip = sounds::ReverseWhine();
    settings.windClip = sounds::CarWind();
    settings.brakeClip = sounds::BrakeSqueal();
    settings.wheelDeflateClip = sounds::TyreDeflate();
    settings.wheelInflateClip = sounds::TyreInflate();
    settings.wheelFlatClip = sounds::FlatTyre();
    settings.indicatorClip = sounds::Indicator();
    settings.bumpClip = sounds::SuspensionBump();
    settings.NOSClip = sounds::Nos();
    settings.turboClip = sounds::Turbo();
    settings.gearClips = sounds::GearChanges();
    settings.crashClips = sounds::Crashes();
    settings.blowoutClip = sounds::BlowOffs();
    settings.exhaustFlameClips = sounds::ExhaustPops();
}

void AddTemplates(VEXO_Settings& settings) {
    settings.VEXOMainCamera = DrivingCamera();
    settings.VEXOHoodCamera = HoodCameraMount();
    settings.VEXOWheelCamera = WheelCameraMount();
    settings.VEXOCinematicCamera = CinematicCameraMount();
    settings.VEXOFixedCamera = FixedCameraMount();
    settings.VEXOCanvas = hud::VehicleHud();
    settings.VEXOTelemetry = hud::TelemetryPanel();
    settings.contactParticles = effects::HitSparks();
    settings.scratchParticles = effects::ScrapeSparks();
    settings.wheelSparkleParticles = effects::RimSparks();
    settings.exhaustGas = effects::Tailpipe();
    settings.wheelBlur = effects::WheelBlurDisc();
}

}  // namespace

VEXO_Settings Vehicle() {
    VEXO_Settings settings;
    settings.behaviorTypes = {Balanced(), Arcade(), Drift(), Simulation()};
    settings.mobileControllerEnabled = IsTouchDevice();
    settings.vehicleColliderMaterial = surfaces::Bodywork();
    settings.defaultDecalMaterial = settings.defaultNeonMaterial = vehicles::BlankProjection();
    AddSounds(settings);
    AddTemplates(settings);
    return settings;
}

VEXO_GroundMaterials GroundMaterials() {
    VEXO_GroundMaterials table;
    table.frictions.resize(surfaces::kGroundCount);
    table.frictions[surfaces::kAsphalt] = {.groundMaterial = surfaces::Asphalt(),
                                           .slip = 0.35f,
                                           .damp = 0.25f,
                                           .groundParticles = effects::TyreSmoke(),
                                           .groundSound = sounds::SkidAsphalt(),
                                           .skidmark = effects::RubberMarks()};
    table.frictions[surfaces::kGrass] = {.groundMaterial = surfaces::Grass(),
                                         .forwardStiffness = 0.8f,
                                         .sidewaysStiffness = 0.8f,
                                         .slip = 0.12f,
                                         .damp = 1.5f,
                                         .groundParticles = effects::Dust(palette::kDirt),
                                         .groundSound = sounds::SkidGrass(),
                                         .skidmark = effects::Ruts(palette::kSoil)};
    table.frictions[surfaces::kSand] = {.groundMaterial = surfaces::Sand(),
                                        .forwardStiffness = 0.7f,
                                        .sidewaysStiffness = 0.7f,
                                        .slip = 0.08f,
                                        .damp = 3,
                                        .groundParticles = effects::Dust(palette::kSand),
                                        .groundSound = sounds::SkidGravel(),
                                        .skidmark = effects::Ruts(palette::kDirt)};
    table.terrainFrictions = {
        {surfaces::PaintedTerrain(), {{surfaces::kAsphalt}, {surfaces::kGrass}, {surfaces::kSand}}}};
    return table;
}

}  // namespace ll::settings
