/*
 * Carries out button events from the input hub on a car: engine, driving aids, gearbox, lights,
 * trailer and recorder. ListenToButtons ties each event to one handler. A handler asks PlayersCar
 * for a car the player may control, takes the part it needs through PartOf or AddonOf, and does
 * nothing when either is missing. After that it hands a line of text to Inform, which shows it
 * only while the input debugger is on. The hub's events are static, so each listening instance
 * hears a press, and the PlayersCar check decides which car reacts.
 */
#include <fmt/core.h>

#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_Events.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/extras/recorder/VEXO_Recorder.h"
#include "vehicle/extras/trailer/VEXO_TrailerAttacher.h"
#include "vehicle/extras/trailer/VEXO_TrailerController.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"
#include "vehicle/input/VEXO_Input.h"
#include "vehicle/input/VEXO_InputManager.h"

namespace ll {
namespace {

/// Null without a car, or when the car has no such part: `PartOf(PlayersCar(), &VEXO_CarController::Engine)`.
template <class Part>
Part* PartOf(VEXO_CarController* car, PartSlot<Part> VEXO_MainComponent::*slot) {
    // The slot is a member pointer, and calling what it points to yields the part. A null car
    // gives null here, so a handler needs one check for both cases.
    return car ? (car->*slot)() : nullptr;
}

// Goes in two steps, from the car to its addons manager and from there to the addon. Null at
// either step comes out as null, so a caller cannot tell a car without the manager from one
// without this addon.
template <class Addon>
Addon* AddonOf(VEXO_CarController* car, PartSlot<Addon> VEXO_OtherAddons::*slot) {
    VEXO_OtherAddons* addons = PartOf(car, &VEXO_CarController::OtherAddonsManager);
    return addons ? (addons->*slot)() : nullptr;
}

/// Flips a switch and says so.
std::string Toggle(bool& state, const char* name) {
    // The reference writes straight into the part's own field, and the text gives the new state:
    // ABS at false becomes true and reads "Switched ABS To True".
    state = !state;
    return fmt::format("Switched {} To {}", name, state ? "True" : "False");
}

// The enum's value is the index, so the names must stand in the order of the enumerators, and a
// new type needs a name here or the index runs past the table.
const char* NameOf(TransmissionType type) {
    constexpr const char* kNames[] = {"Manual", "Automatic", "Automatic_DNRP"};
    return kNames[static_cast<int>(type)];
}

// Picks a letter by position: value 0 gives D, 1 gives N, 2 gives R and 3 gives P. The enum has to
// keep that order.
char NameOf(SemiAutomaticDNRPGear gear) {
    return "DNRP"[static_cast<int>(gear)];
}

}  // namespace

void VEXO_Input::ListenToButtons() {
    using Hub = VEXO_InputManager;
    // Has to come before the first listen call, because the address of this object is the key
    // under which each handler is added.
    listener.emplace();
    // The argument types are deduced from event and handler together, so a handler that does not
    // fit its event fails to compile. The inner lambda copies `this` and the handler because it is
    // run long after this function has returned.
    const auto listen = [this]<class... Args>(Event<Args...>& event, void (VEXO_Input::*handler)(Args...)) {
        event.Add(&*listener, [this, handler](Args... args) { (this->*handler)(args...); });
    };
    listen(Hub::OnStartEngine, &VEXO_Input::VEXO_InputManager_OnStartEngine);
    listen(Hub::OnStopEngine, &VEXO_Input::VEXO_InputManager_OnStopEngine);
    listen(Hub::OnSteeringHelper, &VEXO_Input::VEXO_InputManager_OnSteeringHelper);
    listen(Hub::OnTractionHelper, &VEXO_Input::VEXO_InputManager_OnTractionHelper);
    listen(Hub::OnAngularDragHelper, &VEXO_Input::VEXO_InputManager_OnAngularDragHelper);
    listen(Hub::OnABS, &VEXO_Input::VEXO_InputManager_OnABS);
    listen(Hub::OnESP, &VEXO_Input::VEXO_InputManager_OnESP);
    listen(Hub::OnTCS, &VEXO_Input::VEXO_InputManager_OnTCS);
    listen(Hub::OnGearShiftedUp, &VEXO_Input::VEXO_InputManager_OnGearShiftedUp);
    listen(Hub::OnGearShiftedDown, &VEXO_Input::VEXO_InputManager_OnGearShiftedDown);
    listen(Hub::OnGearShiftedTo, &VEXO_Input::VEXO_InputManager_OnGearShiftedTo);
    listen(Hub::OnGearShiftedToN, &VEXO_Input::VEXO_InputManager_OnGearShiftedToN);
    listen(Hub::OnGearToggle, &VEXO_Input::VEXO_InputManager_OnGearToggle);
    listen(Hub::OnAutomaticGear, &VEXO_Input::VEXO_InputManager_OnAutomaticGearChanged);
    listen(Hub::OnPressedLowBeamLights, &VEXO_Input::VEXO_InputManager_OnPressedLowBeamLights);
    listen(Hub::OnPressedHighBeamLights, &VEXO_Input::VEXO_InputManager_OnPressedHighBeamLights);
    listen(Hub::OnPressedLeftIndicatorLights, &VEXO_Input::VEXO_InputManager_OnPressedLeftIndicatorLights);
    listen(Hub::OnPressedRightIndicatorLights, &VEXO_Input::VEXO_InputManager_OnPressedRightIndicatorLights);
    listen(Hub::OnPressedIndicatorLights, &VEXO_Input::VEXO_InputManager_OnPressedIndicatorLights);
    listen(Hub::OnTrailerDetach, &VEXO_Input::VEXO_InputManager_OnTrailerDetach);
    listen(Hub::OnRecord, &VEXO_Input::VEXO_InputManager_OnRecord);
    listen(Hub::OnReplay, &VEXO_Input::VEXO_InputManager_OnReplay);
}

// The gate in front of the handlers. It is asked again at each press, so a car that gains or loses
// player control follows from the next press on.
VEXO_CarController* VEXO_Input::PlayersCar() {
    VEXO_CarController* car = CarController();
    return car && car->IsControllableByPlayer() ? car : nullptr;
}

void VEXO_Input::Inform(const std::string& text) {
    // The caller has built the text by now, whatever the setting; only the event depends on it.
    if (VEXOSettings().useInputDebugger) VEXO_Events::Event_OnVEXOUIInformer(text);
}

// A member pointer picks the switch, so one body serves all six aids. The flip happens while the
// argument of Inform is worked out, so it takes effect with the debugger off too.
void VEXO_Input::ToggleAid(bool VEXO_Stability::*aid, const char* name) {
    if (auto* aids = PartOf(PlayersCar(), &VEXO_CarController::Stability)) Inform(Toggle(aids->*aid, name));
}

// Keeps at most one of the three switches on after a press. With left on, pressing right clears
// left and turns right on; pressing right again turns it off and leaves all three off.
void VEXO_Input::ToggleIndicators(bool VEXO_Lights::*which, const char* name) {
    auto* lights = PartOf(PlayersCar(), &VEXO_CarController::Lights);
    if (!lights) return;
    for (const auto other :
         {&VEXO_Lights::indicatorsLeft, &VEXO_Lights::indicatorsRight, &VEXO_Lights::indicatorsAll}) {
        // The chosen switch is left alone, since clearing it here would make the flip below turn
        // it on each time, and a second press could not switch it off.
        if (other != which) lights->*other = false;
    }
    Inform(Toggle(lights->*which, name));
}

void VEXO_Input::VEXO_InputManager_OnStartEngine() {
    auto* engine = PartOf(PlayersCar(), &VEXO_CarController::Engine);
    if (!engine) return;
    // Read before either call, so the text names what is about to happen and not the state that
    // follows.
    Inform(engine->engineRunning ? "Killing Engine" : "Starting Engine");
    if (engine->engineRunning) {
        engine->StopEngine();
    } else {
        engine->StartEngine();
    }
}

// One way, unlike the start button: it does not look at engineRunning, so the text also appears
// when the engine was off already.
void VEXO_Input::VEXO_InputManager_OnStopEngine() {
    auto* engine = PartOf(PlayersCar(), &VEXO_CarController::Engine);
    if (!engine) return;
    engine->StopEngine();
    Inform("Stopped Engine");
}

void VEXO_Input::VEXO_InputManager_OnSteeringHelper() {
    ToggleAid(&VEXO_Stability::steeringHelper, "Steering Helper");
}

void VEXO_Input::VEXO_InputManager_OnTractionHelper() {
    ToggleAid(&VEXO_Stability::tractionHelper, "Traction Helper");
}

void VEXO_Input::VEXO_InputManager_OnAngularDragHelper() {
    ToggleAid(&VEXO_Stability::angularDragHelper, "Angular Drag Helper");
}

void VEXO_Input::VEXO_InputManager_OnABS() {
    ToggleAid(&VEXO_Stability::ABS, "ABS");
}

void VEXO_Input::VEXO_InputManager_OnESP() {
    ToggleAid(&VEXO_Stability::ESP, "ESP");
}

void VEXO_Input::VEXO_InputManager_OnTCS() {
    ToggleAid(&VEXO_Stability::TCS, "TCS");
}

// The text reports the request; it is sent after ShiftUp whatever the gearbox made of it.
void VEXO_Input::VEXO_InputManager_OnGearShiftedUp() {
    auto* gearbox = PartOf(PlayersCar(), &VEXO_CarController::Gearbox);
    if (!gearbox) return;
    gearbox->ShiftUp();
    Inform("Shifted Up");
}

void VEXO_Input::VEXO_InputManager_OnGearShiftedDown() {
    auto* gearbox = PartOf(PlayersCar(), &VEXO_CarController::Gearbox);
    if (!gearbox) return;
    gearbox->ShiftDown();
    Inform("Shifted Down");
}

// The number goes through unchanged, so the text counts from zero: second gear arrives as 1 and
// reads "Shifted To: 1", and reverse reads "Shifted To: -1".
void VEXO_Input::VEXO_InputManager_OnGearShiftedTo(int gear) {
    auto* gearbox = PartOf(PlayersCar(), &VEXO_CarController::Gearbox);
    if (!gearbox) return;
    gearbox->ShiftToGear(gear);
    Inform(fmt::format("Shifted To: {}", gear));
}

void VEXO_Input::VEXO_InputManager_OnGearShiftedToN() {
    auto* gearbox = PartOf(PlayersCar(), &VEXO_CarController::Gearbox);
    if (!gearbox) return;
    gearbox->ShiftToN();
    // The state is read after the call, since the same button can lead into neutral or out of it.
    Inform(gearbox->currentGearState.gearState == GearState::Neutral ? "Shifted To N" : "Shifted From N");
}

// Nothing is flipped here: the event carries the type to set, so sending the same one twice
// changes nothing.
void VEXO_Input::VEXO_InputManager_OnGearToggle(TransmissionType transmissionType) {
    auto* gearbox = PartOf(PlayersCar(), &VEXO_CarController::Gearbox);
    if (!gearbox) return;
    gearbox->transmissionType = transmissionType;
    Inform(fmt::format("Automatic Gearbox = {}", NameOf(transmissionType)));
}

void VEXO_Input::VEXO_InputManager_OnAutomaticGearChanged(SemiAutomaticDNRPGear semiAutomaticDNRPGear) {
    auto* gearbox = PartOf(PlayersCar(), &VEXO_CarController::Gearbox);
    if (!gearbox) return;
    // Choosing D, N, R or P also selects the transmission that has those positions, so a car in
    // Manual is switched over by the same press.
    gearbox->transmissionType = TransmissionType::Automatic_DNRP;
    gearbox->automaticGearSelector = semiAutomaticDNRPGear;
    Inform(fmt::format("Automatic Gearbox = {}", NameOf(semiAutomaticDNRPGear)));
}

// Low and high beams are independent switches; neither handler touches the other's field, unlike
// the indicators.
void VEXO_Input::VEXO_InputManager_OnPressedLowBeamLights() {
    auto* lights = PartOf(PlayersCar(), &VEXO_CarController::Lights);
    if (lights) Inform(Toggle(lights->lowBeamHeadlights, "Low Beam Lights"));
}

void VEXO_Input::VEXO_InputManager_OnPressedHighBeamLights() {
    auto* lights = PartOf(PlayersCar(), &VEXO_CarController::Lights);
    if (lights) Inform(Toggle(lights->highBeamHeadlights, "High Beam Lights"));
}

void VEXO_Input::VEXO_InputManager_OnPressedLeftIndicatorLights() {
    ToggleIndicators(&VEXO_Lights::indicatorsLeft, "Left Indicators");
}

void VEXO_Input::VEXO_InputManager_OnPressedRightIndicatorLights() {
    ToggleIndicators(&VEXO_Lights::indicatorsRight, "Right Indicators");
}

// The hazard lights are a third switch, not left and right together, so turning them on clears
// those two.
void VEXO_Input::VEXO_InputManager_OnPressedIndicatorLights() {
    ToggleIndicators(&VEXO_Lights::indicatorsAll, "All Indicators");
}

void VEXO_Input::VEXO_InputManager_OnTrailerDetach() {
    auto* hitch = AddonOf(PlayersCar(), &VEXO_OtherAddons::TrailAttacher);
    // Ends both for a car without the hitch addon and for a hitch with nothing attached; in
    // neither case is any text sent.
    if (!hitch || !hitch->attachedTrailer) return;
    hitch->attachedTrailer->DetachTrailer();
    Inform("Trailer Detached");
}

void VEXO_Input::VEXO_InputManager_OnRecord() {
    auto* recorder = AddonOf(PlayersCar(), &VEXO_OtherAddons::Recorder);
    if (!recorder) return;
    recorder->Record();
    // Record() is used for both starting and stopping, so the mode is read after the call to learn
    // which it was.
    Inform(recorder->mode == RecorderMode::Record ? "Recording Started" : "Recording Stopped");
}

void VEXO_Input::VEXO_InputManager_OnReplay() {
    auto* recorder = AddonOf(PlayersCar(), &VEXO_OtherAddons::Recorder);
    if (!recorder) return;
    recorder->Play();
    // Any mode other than Play counts as stopped here, read after the call as for recording.
    Inform(recorder->mode == RecorderMode::Play ? "Replaying Started" : "Replaying Stopped");
}

}  // namespace ll
