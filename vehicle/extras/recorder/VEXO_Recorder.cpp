/*
 * Keeps a car's drive as three lists that grow together, one entry in each for a physics step, and
 * plays a saved clip back through two routines. One routine feeds the inputs to the car's own
 * stages, the other sets the body's velocities, and both carry the same replay number. The mode
 * decides what a physics step does: take a sample, hold the overrides, or nothing. Whichever
 * routine ends first sets the mode back to neutral, and the other then stops at its next check.
 */
#include "vehicle/extras/recorder/VEXO_Recorder.h"

#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"
#include "vehicle/input/VEXO_Input.h"

namespace ll {

// Pressed during a replay, this starts a recording. The replay's routines then find the mode
// changed, stop, and lift their overrides without touching the new mode.
void VEXO_Recorder::Record() {
    if (mode == RecorderMode::Record) {
        mode = RecorderMode::Neutral;
        SaveRecord();
        return;
    }
    mode = RecorderMode::Record;
    Inputs.clear();
    Transforms.clear();
    Rigidbodies.clear();
}

void VEXO_Recorder::SaveRecord() {
    if (!CarController()) return;
    Log::Info("Record saved!");
    VEXO_Records* saved = VEXO_Records::Instance();
    // The count is taken before the clip is added, so with two clips already saved a car called
    // Van gives "2_Van". Without the shared list the number is 0, and the clip is kept here alone.
    const std::string name = fmt::format("{}_{}", saved ? saved->records.size() : 0, CarController()->Owner().Name());
    // The lists are copied into a clip that no longer changes, so clearing them for the next
    // recording leaves this clip and its replays as they are.
    recorded = std::make_shared<const RecordedClip>(RecordedClip{name, Inputs, Transforms, Rigidbodies});
    if (saved) saved->records.push_back(recorded);
}

void VEXO_Recorder::Play() {
    if (!recorded || !CarController() || !Owner().IsActive()) return;
    if (mode == RecorderMode::Play) return Stop();

    mode = RecorderMode::Play;
    OverrideVehicle(true);
    // The number goes up once for each replay, here, and the second routine below must be given
    // the same one. Routines of an earlier replay that have yet to wake then no longer match.
    Run(ReplayInputs(recorded, ++latestReplay));
    // An empty clip, such as Reset makes, has no first pose, so the car stays where it is.
    if (!recorded->transforms.empty()) {
        const auto& [position, rotation] = recorded->transforms.front();
        CarController()->Rigid()->SetPose(position, rotation);
    }
    Run(ReplayVelocities(recorded, latestReplay));
}

void VEXO_Recorder::Play(RecordedClipPtr clip) {
    if (!clip) return;
    Log::Info("Replaying record {}", clip->recordName);
    recorded = std::move(clip);
    Play();
}

// The routines are not ended here. They see the neutral mode when they next wake. Samples of a
// stopped recording stay in the lists until the next recording clears them.
void VEXO_Recorder::Stop() {
    mode = RecorderMode::Neutral;
    OverrideVehicle(false);
}

void VEXO_Recorder::OverrideVehicle(bool state) {
    VEXO_CarController* car = CarController();
    if (!car) return;
    if (VEXO_Input* stage = car->Inputs()) stage->overridePlayerInputs = stage->overrideExternalInputs = state;
    if (VEXO_Gearbox* gearbox = car->Gearbox()) gearbox->overrideGear = state;
}

void VEXO_Recorder::Reset() {
    RecordedClip clip;
    // The car is looked for among inactive parents too, so the clip gets its name even while the
    // car is switched off. With no car it keeps the default name.
    if (const auto* car = Owner().GetInParents<VEXO_CarController>(Inactive::Include)) {
        clip.recordName = car->Owner().Name();
    }
    recorded = std::make_shared<const RecordedClip>(std::move(clip));
}

void VEXO_Recorder::Reload() {
    // Switching the object off ends the replay's routines before they can give the car back.
    if (mode == RecorderMode::Play) OverrideVehicle(false);
    mode = RecorderMode::Neutral;
}

void VEXO_Recorder::OnPhysicsStep() {
    // The overrides are set again in every step of a replay, so that other code that clears them
    // in between does not get the car back for long.
    if (mode == RecorderMode::Play) OverrideVehicle(true);
    if (mode == RecorderMode::Record && CarController()) Sample(*CarController());
}

void VEXO_Recorder::TakeAddonSlot(VEXO_OtherAddons& addons) {
    addons.Recorder.Set(this);
}

// All three lists must be appended to in the same call, since an index stands for the same step in
// each of them.
void VEXO_Recorder::Sample(VEXO_CarController& car) {
    const VEXO_Gearbox* gearbox = car.Gearbox();
    Inputs.push_back({.throttleInput = car.throttleInput_V,
                      .brakeInput = car.brakeInput_V,
                      .steerInput = car.steerInput_V,
                      .handbrakeInput = car.handbrakeInput_V,
                      .clutchInput = car.clutchInput_V,
                      .nosInput = car.nosInput_V,
                      .direction = car.direction,
                      .currentGear = car.currentGear,
                      .gearState = gearbox ? gearbox->currentGearState.gearState : GearState::InForwardGear,
                      .NGear = car.NGearNow,
                      .lowBeamHeadLightsOn = car.lowBeamLights,
                      .highBeamHeadLightsOn = car.highBeamLights,
                      .indicatorsLeft = car.indicatorsLeftLights,
                      .indicatorsRight = car.indicatorsRightLights,
                      .indicatorsAll = car.indicatorsAllLights});
    const RigidBody& body = *car.Rigid();
    Transforms.push_back({body.Position(), body.Rotation()});
    Rigidbodies.push_back({body.Velocity(), body.AngularVelocity()});
}

// The clip is taken by value, so the routine keeps its share of it across the waits even when
// `recorded` is given another clip meanwhile.
Routine VEXO_Recorder::ReplayInputs(RecordedClipPtr clip, int replay) {
    for (const VehicleInput& entry : clip->inputs) {
        if (!IsReplaying(replay)) break;
        OverrideVehicle(true);
        Apply(entry);
        co_await NextPhysicsStep();
    }
    EndReplay(replay);
}

Routine VEXO_Recorder::ReplayVelocities(RecordedClipPtr clip, int replay) {
    for (const VehicleVelocity& entry : clip->rigids) {
        if (!IsReplaying(replay)) break;
        CarController()->Rigid()->SetVelocity(entry.velocity);
        CarController()->Rigid()->SetAngularVelocity(entry.angularVelocity);
        co_await NextPhysicsStep();
    }
    EndReplay(replay);
}

void VEXO_Recorder::Apply(const VehicleInput& entry) {
    VEXO_CarController& car = *CarController();
    if (VEXO_Input* stage = car.Inputs()) {
        stage->OverrideInputs(
            std::make_shared<VEXO_Inputs>(VEXO_Inputs{entry.throttleInput, entry.brakeInput, entry.steerInput,
                                                      entry.handbrakeInput, entry.clutchInput, entry.nosInput}));
    }
    if (VEXO_Gearbox* gearbox = car.Gearbox())
        gearbox->OverrideGear(entry.currentGear, entry.gearInput, entry.gearState);
    if (VEXO_Lights* lights = car.Lights()) {
        lights->lowBeamHeadlights = entry.lowBeamHeadLightsOn;
        lights->highBeamHeadlights = entry.highBeamHeadLightsOn;
        lights->indicatorsLeft = entry.indicatorsLeft;
        lights->indicatorsRight = entry.indicatorsRight;
        lights->indicatorsAll = entry.indicatorsAll;
    }
}

// A routine with an old number must change nothing, since the car now belongs to a later replay.
// With the latest number the overrides are lifted in any mode, but only a replay's mode is reset,
// so a recording begun meanwhile goes on.
void VEXO_Recorder::EndReplay(int replay) {
    if (replay != latestReplay) return;
    if (mode == RecorderMode::Play) mode = RecorderMode::Neutral;
    OverrideVehicle(false);
}

}  // namespace ll
