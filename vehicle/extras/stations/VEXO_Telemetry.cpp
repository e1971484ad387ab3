/*
 * Writes the state of the player's active car into text labels every frame. The car is fetched
 * anew each time, so the panel follows a change of car, and the values are then passed on in four
 * groups: wheels, driving aids, drivetrain and inputs. The code only reads from the car, and any
 * label may be left unset.
 */
#include "vehicle/extras/stations/VEXO_Telemetry.h"

#include <fmt/core.h>

#include "platform/ui/Text.h"
#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/extras/ui/WholeNumber.h"

namespace ll {
namespace {

// Wheel rows beyond the fourth are never written to, neither filled nor blanked.
constexpr std::size_t kMaxWheels = 4;

void Show(Text* label, std::string_view caption, std::string_view value) {
    if (label) label->SetText(fmt::format("{}: {}", caption, value));
}

// 0.126 becomes 13 hundredths and shows as 0.13. A value of -0.004 rounds to -0, which would
// otherwise show as -0.00.
std::string Hundredths(float value) {
    // Adding zero turns -0 into 0.
    return fmt::format("{:.2f}", std::round(value * 100) / 100 + 0.0f);
}

// Clears the whole text, caption included, so that a row without a wheel does not go on showing an
// earlier car's values.
void Blank(const VEXO_Telemetry::WheelInfo& row) {
    for (Text* label : {row.wheelName, row.RPM_Wheel, row.Torque_Wheel, row.Brake_Wheel, row.Force_Wheel,
                        row.Angle_Wheel, row.Sideways_Wheel, row.Forward_Wheel, row.GroundHit_Wheel}) {
        if (label) label->SetText({});
    }
}

}  // namespace

void VEXO_Telemetry::OnFrame() {
    carController = VEXOSceneManager().activePlayerVehicle;
    // With no active car the labels keep their last text.
    if (!carController) return;
    ShowWheels(*carController);
    ShowAids(*carController);
    ShowDrivetrain(*carController);
    ShowInputs(*carController);
}

void VEXO_Telemetry::ShowWheels(VEXO_CarController& car) const {
    const auto& wheels = car.AllWheelColliders();
    for (std::size_t i = 0; i < std::min(wheelInfos.size(), kMaxWheels); ++i) {
        // The index is checked before the entry is read, as a car may have fewer wheels than there
        // are rows. With two wheels and four rows, the last two rows are blanked. A null entry
        // blanks its row as well.
        if (i < wheels.size() && wheels[i]) {
            ShowWheel(wheelInfos[i], *wheels[i]);
        } else {
            Blank(wheelInfos[i]);
        }
    }
}

// Speed, torques and steering angle come from the physics collider, while bump force, slip and
// ground contact come from the car's own wheel part.
void VEXO_Telemetry::ShowWheel(const WheelInfo& row, VEXO_WheelCollider& wheel) {
    const WheelCollider& collider = wheel.GetWheelCollider();
    Show(row.wheelName, "Name", collider.Owner().Name());
    Show(row.RPM_Wheel, "RPM", WholeNumber(collider.Rpm()));
    Show(row.Torque_Wheel, "Torque", WholeNumber(collider.motorTorque));
    Show(row.Brake_Wheel, "Brake", WholeNumber(collider.brakeTorque));
    Show(row.Force_Wheel, "Force", WholeNumber(wheel.bumpForce));
    Show(row.Angle_Wheel, "Angle", WholeNumber(collider.steerAngle));
    Show(row.Sideways_Wheel, "Slip_Sd", Hundredths(wheel.SidewaysSlip()));
    Show(row.Forward_Wheel, "Slip_Fwd", Hundredths(wheel.ForwardSlip()));
    if (const Collider* ground = wheel.wheelHit.collider) {
        // A hit collider that is still set while the wheel is off the ground shows as a caption
        // with nothing after it.
        Show(row.GroundHit_Wheel, "Hit", wheel.isGrounded ? ground->Owner().Name() : "");
    }
}

void VEXO_Telemetry::ShowAids(VEXO_CarController& car) const {
    const VEXO_Stability* aids = car.Stability();
    // Takes a pointer to the flag rather than its value, so that the flag is read only once the
    // part is known to be there. A car without the part shows all three aids as not equipped.
    const auto stateOf = [aids](bool VEXO_Stability::*engaged) {
        return !aids ? "Not Equipped" : aids->*engaged ? "Engaged" : "Not Engaged";
    };
    Show(ABS, "ABS", stateOf(&VEXO_Stability::ABSEngaged));
    Show(ESP, "ESP", stateOf(&VEXO_Stability::ESPEngaged));
    Show(TCS, "TCS", stateOf(&VEXO_Stability::TCSEngaged));
}

void VEXO_Telemetry::ShowDrivetrain(const VEXO_CarController& car) const {
    Show(wheelSpeed, "Wheel Speed Average", WholeNumber(car.wheelRPM2Speed));
    Show(physicalSpeed, "Speed", WholeNumber(car.speed));
    Show(engineRPM, "Engine RPM", WholeNumber(car.engineRPM));
    Show(finalTorque, "Final Torque", WholeNumber(car.producedDifferentialTorque));
    // Reverse is tested first, so it shows even when neutral is set as well. Gears count from 0 in
    // the car and from 1 on the label: `currentGear` 2 shows as 3. The string built here lives
    // until the call returns, which is long enough for the view that is passed.
    Show(gear, "Gear", car.direction != 1 ? "R" : car.NGearNow ? "N" : std::to_string(car.currentGear + 1));
    Show(controllable, "Controllable", car.IsControllableByPlayer() ? "True" : "False");
}

// Each input appears twice, once from the player's set and once from the vehicle's, so that the
// two can be compared side by side.
void VEXO_Telemetry::ShowInputs(const VEXO_CarController& car) const {
    Show(throttle_P, "Player Throttle", Hundredths(car.throttleInput_P));
    Show(steer_P, "Player Steer", Hundredths(car.steerInput_P));
    Show(brake_P, "Player Brake", Hundredths(car.brakeInput_P));
    Show(handbrake_P, "Player Handbrake", Hundredths(car.handbrakeInput_P));
    Show(clutch_P, "Player Clutch", Hundredths(car.clutchInput_P));
    Show(throttle_V, "Vehicle Throttle", Hundredths(car.throttleInput_V));
    Show(steer_V, "Vehicle Steer", Hundredths(car.steerInput_V));
    Show(brake_V, "Vehicle Brake", Hundredths(car.brakeInput_V));
    Show(handbrake_V, "Vehicle Handbrake", Hundredths(car.handbrakeInput_V));
    Show(clutch_V, "Vehicle Clutch", Hundredths(car.clutchInput_V));
}

}  // namespace ll
