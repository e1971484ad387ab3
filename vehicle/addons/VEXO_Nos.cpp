/*
 * Spends a limited time of boost while button, throttle and engine allow it, and refills it after
 * a rest. Use resets the rest timer, so the refill waits until the boost has been let go for
 * regenerateTime.
 */
#include "vehicle/addons/VEXO_Nos.h"

#include "platform/core/Time.h"
#include "vehicle/core/Units.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/drivetrain/VEXO_Engine.h"

namespace ll {
namespace {

constexpr float kPressed = 0.5f;

}  // namespace

void VEXO_Nos::Reload() {
    nosInUse = false;
    regenerateTimer = 0;
    timer = durationTime;
    amount = 1;
}

void VEXO_Nos::TakeAddonSlot(VEXO_OtherAddons& addons) {
    addons.Nos.Set(this);
}

void VEXO_Nos::OnFrame() {
    VEXO_CarController* car = CarController();
    VEXO_Engine* engine = car ? car->Engine() : nullptr;
    if (!engine) return;

    nosInUse = car->nosInput_P >= kPressed && engine->engineRunning && car->throttleInput_V >= kPressed && timer > 0;
    if (nosInUse) {
        regenerateTimer = 0;
        timer = std::max(timer - Time::Delta(), 0.0f);
        engine->Multiply(torqueMultiplier);
    }
    Regenerate();
    timer = Clamp(timer, 0, durationTime);
    amount = QuotientOrZero(timer, durationTime);
}

void VEXO_Nos::Regenerate() {
    // With the defaults, an emptied bottle rests for 2 s and then regains one second of boost per
    // second, so it is full after about 5 s.
    if (regenerateTimer < regenerateTime) regenerateTimer += Time::Delta();
    if (regenerateTimer >= regenerateTime) timer += Time::Delta() * regenerateRate;
}

}  // namespace ll
