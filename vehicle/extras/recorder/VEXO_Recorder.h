#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Rotation.h"
#include "vehicle/core/DrivetrainTypes.h"
#include "vehicle/core/SettingsAsset.h"
#include "vehicle/core/VEXO_Component.h"

namespace ll {

struct VehicleInput {
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float handbrakeInput = 0;
    float clutchInput = 0;
    float nosInput = 0;
    int direction = 1;
    int currentGear = 0;
    float gearInput = 1;  ///< never taken from the car
    GearState gearState = GearState::InForwardGear;
    bool NGear = false;
    bool lowBeamHeadLightsOn = false;
    bool highBeamHeadLightsOn = false;
    bool indicatorsLeft = false;
    bool indicatorsRight = false;
    bool indicatorsAll = false;
};

struct VehicleTransform {
    Point position;
    Quat rotation;
};

struct VehicleVelocity {
    Vec3 velocity;         ///< m/s
    Vec3 angularVelocity;  ///< rad/s
};

/// A drive: each list has one entry for every physics step.
struct RecordedClip {
    std::string recordName = "New Record";
    std::vector<VehicleInput> inputs;
    std::vector<VehicleTransform> transforms;
    std::vector<VehicleVelocity> rigids;
};

using RecordedClipPtr = std::shared_ptr<const RecordedClip>;

/// The drives saved since the program began.
struct VEXO_Records : SettingsAsset<VEXO_Records> {
    static constexpr const char* kResourceName = "VEXO_Records";

    std::vector<RecordedClipPtr> records;
};

enum class RecorderMode { Neutral, Play, Record };

/// Records a car's drive step by step. A replay starts from the first pose and gives the car its recorded inputs and
/// velocities again.
class VEXO_Recorder : public VEXO_Addon {
public:
    RecordedClipPtr recorded;  ///< the clip to replay, or the last one saved
    // The recording under way.
    std::vector<VehicleInput> Inputs;
    std::vector<VehicleTransform> Transforms;
    std::vector<VehicleVelocity> Rigidbodies;
    RecorderMode mode = RecorderMode::Neutral;

    /// Starts a recording, or ends and saves the one under way.
    void Record();
    void SaveRecord();
    /// Starts a replay, or ends the one under way.
    void Play();
    void Play(RecordedClipPtr clip);
    /// Ends either without saving.
    void Stop();
    void OverrideVehicle(bool state);
    /// For builders: an empty clip named after the car.
    void Reset();

    void Reload() override;
    void OnPhysicsStep() override;

private:
    void TakeAddonSlot(VEXO_OtherAddons& addons) override;

    void Sample(VEXO_CarController& car);
    Routine ReplayInputs(RecordedClipPtr clip, int replay);
    Routine ReplayVelocities(RecordedClipPtr clip, int replay);
    void Apply(const VehicleInput& entry);
    bool IsReplaying(int replay) const { return replay == latestReplay && mode == RecorderMode::Play; }
    void EndReplay(int replay);

    /// Numbers the replays, so that one that is winding down leaves alone whatever has followed it.
    int latestReplay = 0;
};

}  // namespace ll
