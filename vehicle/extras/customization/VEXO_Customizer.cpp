/*
 * Runs the customization of one car: it holds the loadout, finds the managers below the car and
 * drives them together. A manager is looked up on first use and cached, and calls to the whole
 * group skip those the car lacks. OnCreate can load the stored loadout, and initializeMethod
 * decides at which point of the life cycle the managers are initialized. Saving and loading share
 * one key, which Reset takes from the car's name.
 */
#include "vehicle/extras/customization/VEXO_Customizer.h"

#include "platform/storage/Store.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/extras/customization/Managers.h"

namespace ll {
namespace {

// The comma fold calls act from left to right on each pointer that isn't null, so act receives a
// reference and needs no check.
void ForEachPresent(const auto& act, auto*... managers) {
    ((managers ? act(*managers) : void()), ...);
}

}  // namespace

template <class Manager>
Manager* VEXO_Customizer::Found(Ref<Manager>& cached) const {
    // Inactive objects are searched too, so a manager that is switched off is still found. A
    // failed search isn't remembered and runs again at the next call.
    if (!cached) cached = Owner().GetInChildren<Manager>(Inactive::Include);
    return cached;
}

void VEXO_Customizer::ForEachManager(const auto& act) {
    // The lookups may run in any order, being function arguments, but act is called in the order
    // written, from paint to neon.
    ForEachPresent(act, PaintManager(), WheelManager(), UpgradeManager(), SpoilerManager(), SirenManager(),
                   CustomizationManager(), DecalManager(), NeonManager());
}

void VEXO_Customizer::ForEachAccessoryManager(const auto& act) {
    ForEachPresent(act, SpoilerManager(), SirenManager(), DecalManager(), NeonManager());
}

VEXO_VehicleUpgrade_PaintManager* VEXO_Customizer::PaintManager() {
    return Found(paintManager);
}

VEXO_VehicleUpgrade_WheelManager* VEXO_Customizer::WheelManager() {
    return Found(wheelManager);
}

VEXO_VehicleUpgrade_UpgradeManager* VEXO_Customizer::UpgradeManager() {
    return Found(upgradeManager);
}

VEXO_VehicleUpgrade_SpoilerManager* VEXO_Customizer::SpoilerManager() {
    return Found(spoilerManager);
}

VEXO_VehicleUpgrade_SirenManager* VEXO_Customizer::SirenManager() {
    return Found(sirenManager);
}

VEXO_VehicleUpgrade_CustomizationManager* VEXO_Customizer::CustomizationManager() {
    return Found(customizationManager);
}

VEXO_VehicleUpgrade_DecalManager* VEXO_Customizer::DecalManager() {
    return Found(decalManager);
}

VEXO_VehicleUpgrade_NeonManager* VEXO_Customizer::NeonManager() {
    return Found(neonManager);
}

VEXO_CustomizationLoadout& VEXO_Customizer::GetLoadout() {
    // Fills the gap when nothing was loaded or Load got null from an unreadable text. Load and
    // Delete replace the object, so don't keep the reference across them.
    if (!loadout) loadout = std::make_shared<VEXO_CustomizationLoadout>();
    return *loadout;
}

void VEXO_Customizer::Save() {
    Store::SetString(saveFileName, ToJson(GetLoadout()));
}

void VEXO_Customizer::Load() {
    // With no stored key the present loadout stays.
    if (Store::HasKey(saveFileName)) loadout = ParseLoadout(Store::GetString(saveFileName));
}

void VEXO_Customizer::Initialize() {
    GetLoadout();
    ForEachManager([](auto& manager) { manager.Initialize(); });
}

void VEXO_Customizer::Delete() {
    loadout = std::make_shared<VEXO_CustomizationLoadout>();
    ForEachManager([](auto& manager) { manager.Restore(); });
    // Last, because restoring the tuning saves.
    Store::DeleteKey(saveFileName);
}

void VEXO_Customizer::HideAll() {
    ForEachAccessoryManager([](auto& manager) { manager.DisableAll(); });
}

void VEXO_Customizer::ShowAll() {
    ForEachAccessoryManager([](auto& manager) { manager.EnableAll(); });
}

void VEXO_Customizer::Reset() {
    // Cars whose objects have the same name share one stored loadout.
    if (CarController()) saveFileName = CarController()->Owner().Name();
}

void VEXO_Customizer::OnCreate() {
    VEXO_Component::OnCreate();
    // Loading comes first, so that managers initialized right below find the stored loadout in
    // place.
    if (autoLoadLoadout) Load();
    if (initializeMethod == InitializeMethod::WhenCreated) Initialize();
}

void VEXO_Customizer::OnEnable() {
    VEXO_Component::OnEnable();
    if (initializeMethod == InitializeMethod::WhenEnabled) Initialize();
}

void VEXO_Customizer::OnStart() {
    if (initializeMethod == InitializeMethod::WhenStarted) Initialize();
    if (initializeMethod == InitializeMethod::AfterFirstPhysicsStep) Run(InitializeAfterStep());
}

void VEXO_Customizer::TakeSlot(VEXO_CarController& car) {
    car.Customizer.Set(this);
}

Routine VEXO_Customizer::InitializeAfterStep() {
    // Suspends here, so the managers are initialized only after OnStart has gone on.
    co_await NextPhysicsStep();
    Initialize();
}

}  // namespace ll
