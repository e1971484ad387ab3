/*
 * Drives the player's overlay from the state of the active car. Late in each frame it fetches that
 * car from the scene manager, shows or hides the overlay to suit, and passes the car to one method
 * each for lamps, addons, readings and gear controls. Nothing is written back to the car. The
 * options panel works apart from this, through an input event bound while the overlay is enabled.
 */
#include "vehicle/extras/ui/VEXO_UIManager.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "vehicle/addons/VEXO_FuelTank.h"
#include "vehicle/addons/VEXO_Nos.h"
#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_Events.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/extras/recorder/VEXO_Recorder.h"
#include "vehicle/extras/ui/WholeNumber.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"
#include "vehicle/input/VEXO_InputManager.h"

namespace ll {
namespace {

constexpr float kKmhToMph = 0.6213709712f;
constexpr Color kLampOff{0, 0, 0, 0.2f};

void Show(Object* object, bool shown) {
    // Objects are switched only on a real change, as this is called at every frame.
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

void Light(Image* lamp, bool on) {
    if (lamp) lamp->color = on ? kWhite : kLampOff;
}

}  // namespace

// The caller must check that the needle is set. The angle is worked out from the resting angle,
// not from the last one, so errors do not build up: with the default multiplier, 4000 turns the
// needle to 98 degrees below its rest.
void VEXO_UIManager::SpeedOMeter::Operate(float newInput) {
    Vec3 angles = EulerAngles(needle->LocalRotation());
    float& angle = angles[static_cast<int>(turnAxis)];
    if (defRotation == kNotCaptured) defRotation = angle;
    input = newInput;
    angle = currentRotation = defRotation + multiplierRotation * input;
    needle->SetLocalRotation(Euler(angles));
}

VEXO_UIManager* VEXO_UIManager::Instance() {
    // The scene is searched only while no instance is held.
    if (!instance) instance = FindInScene<VEXO_UIManager>();
    return instance;
}

void VEXO_UIManager::OnCreate() {
    // Without the first object the prototype one is left as it is, too.
    if (!spawnVehicles) return;
    Show(spawnVehicles, false);
    Show(spawnPrototypeVehicles, true);
}

void VEXO_UIManager::OnEnable() {
    VEXO_Events::Event_OnVEXOUISpawned(*this);
    VEXO_InputManager::OnOptions.Add(this, &VEXO_UIManager::ToggleOptions);
}

void VEXO_UIManager::OnLateFrame() {
    const VEXO_SceneManager& registry = VEXOSceneManager();
    const bool usesTouch = VEXOSettings().mobileControllerEnabled;
    carController = registry.activePlayerVehicle;
    // This comes before the return for a missing car, since that is just when the overlay has to
    // be hidden. With the option off, both objects keep the state they have.
    if (registry.disableUIWhenNoPlayerVehicle) {
        // Skipped without touch input, so the touch controls are not switched on for a player who
        // does not use them.
        if (usesTouch) Show(mobileControllers, carController);
        Show(dashboard, carController);
    }
    if (rebindInputsButton) rebindInputsButton->interactable = !usesTouch;
    if (!carController) return;

    if (speedometer.needle) speedometer.Operate(carController->engineRPM);
    ShowLamps(*carController);
    ShowAddons(*carController);
    ShowReadings(*carController);
    ShowGearControls(*carController);
}

void VEXO_UIManager::OnDisable() {
    VEXO_Events::Event_OnVEXOUIDestroyed(*this);
    // Undoes the binding made in OnEnable; otherwise a hidden overlay would still toggle its
    // options.
    VEXO_InputManager::OnOptions.Remove(this, &VEXO_UIManager::ToggleOptions);
}

void VEXO_UIManager::ToggleOptions() {
    if (!settings) return;
    settings->SetActive(!settings->IsActiveSelf());
    // Closing the options closes the customization panel as well. Opening them leaves it alone.
    if (!settings->IsActiveSelf()) Show(customization, false);
}

void VEXO_UIManager::ShowLamps(VEXO_CarController& car) const {
    // Each group of lamps keeps its last look when the car lacks the part that it mirrors.
    if (const VEXO_Stability* aids = car.Stability()) {
        Light(ESP, aids->ESPEngaged);
        Light(ABS, aids->ABSEngaged);
        Light(TCS, aids->TCSEngaged);
    }
    if (const VEXO_Lights* lights = car.Lights()) {
        Light(headlights, lights->lowBeamHeadlights);
        Light(left, lights->indicatorsLeft);
        Light(right, lights->indicatorsRight);
    }
}

void VEXO_UIManager::ShowAddons(VEXO_CarController& car) const {
    VEXO_OtherAddons* addons = car.OtherAddonsManager();
    const VEXO_Nos* boost = addons ? addons->Nos() : nullptr;
    const VEXO_FuelTank* tank = addons ? addons->FuelTank() : nullptr;
    // A car without the addon shows an empty gauge, so the level of the previous car does not stay
    // on view.
    if (NOS) NOS->fillAmount = boost ? boost->amount : 0;
    if (gas) gas->fillAmount = tank ? tank->fuelTankFillAmount : 0;
    // Unlike the gauges, the two recorder signs stay as they were when there is no recorder.
    if (const VEXO_Recorder* recorder = addons ? addons->Recorder() : nullptr) {
        Show(recording, recorder->mode == RecorderMode::Record);
        Show(replaying, recorder->mode == RecorderMode::Play);
    }
}

void VEXO_UIManager::ShowReadings(const VEXO_CarController& car) const {
    const bool inMiles = VEXOSettings().useMPH;
    // The speed is taken in km/h: 100 is shown as 62 when miles are chosen.
    if (speedText) speedText->SetText(WholeNumber(car.AbsoluteSpeed() * (inMiles ? kKmhToMph : 1)));
    if (speedUnitText) speedUnitText->SetText(inMiles ? "MPH" : "KMH");
    if (RPMText) RPMText->SetText(WholeNumber(car.engineRPM));
    if (gearText)
        gearText->SetText(car.direction != 1 ? "R" : car.NGearNow ? "N" : std::to_string(car.currentGear + 1));
}

void VEXO_UIManager::ShowGearControls(VEXO_CarController& car) const {
    const VEXO_Gearbox* gearbox = car.Gearbox();
    // A car without a gearbox counts as neither manual nor DNRP, which hides all three controls.
    const bool isManual = gearbox && gearbox->transmissionType == TransmissionType::Manual;
    Show(gearUp, isManual);
    Show(gearDown, isManual);
    Show(dnrp, gearbox && gearbox->transmissionType == TransmissionType::Automatic_DNRP);
}

}  // namespace ll
