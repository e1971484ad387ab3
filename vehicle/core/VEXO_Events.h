#pragma once

#include <string>

#include "platform/core/Event.h"

namespace ll {

class VEXO_Camera;
class VEXO_CarController;
class VEXO_UIManager;
struct Collision;

/// What the vehicle simulation announces to the whole scene. Like every Event, these belong to the main thread.
struct VEXO_Events {
    /// A car without an AI driver was enabled, or disabled.
    static inline Event<VEXO_CarController&> OnVEXOSpawned;
    static inline Event<VEXO_CarController&> OnVEXODestroyed;
    /// For games that want their AI cars listed by the registry; no car raises these by itself.
    static inline Event<VEXO_CarController&> OnVEXOAISpawned;
    static inline Event<VEXO_CarController&> OnVEXOAIDestroyed;
    /// When a car's body begins to touch something, and in every step while it does.
    static inline Event<VEXO_CarController&, const Collision&> OnVEXOCollision;
    static inline Event<VEXO_Camera&> OnVEXOCameraSpawned;
    static inline Event<VEXO_UIManager&> OnVEXOUISpawned;
    static inline Event<VEXO_UIManager&> OnVEXOUIDestroyed;
    /// A line for the HUD's banner.
    static inline Event<const std::string&> OnVEXOUIInformer;
    static inline Event<> OnBehaviorChanged;
    /// The player has another car.
    static inline Event<> OnVehicleChanged;
    static inline Event<VEXO_CarController&> OnVehicleChangedToVehicle;

    static void Event_OnVEXOSpawned(VEXO_CarController& car) { OnVEXOSpawned.Raise(car); }
    static void Event_OnVEXODestroyed(VEXO_CarController& car) { OnVEXODestroyed.Raise(car); }
    static void Event_OnVEXOAISpawned(VEXO_CarController& car) { OnVEXOAISpawned.Raise(car); }
    static void Event_OnVEXOAIDestroyed(VEXO_CarController& car) { OnVEXOAIDestroyed.Raise(car); }
    static void Event_OnVEXOCollision(VEXO_CarController& car, const Collision& collision) {
        OnVEXOCollision.Raise(car, collision);
    }
    static void Event_OnVEXOCameraSpawned(VEXO_Camera& camera) { OnVEXOCameraSpawned.Raise(camera); }
    static void Event_OnVEXOUISpawned(VEXO_UIManager& hud) { OnVEXOUISpawned.Raise(hud); }
    static void Event_OnVEXOUIDestroyed(VEXO_UIManager& hud) { OnVEXOUIDestroyed.Raise(hud); }
    static void Event_OnVEXOUIInformer(const std::string& text) { OnVEXOUIInformer.Raise(text); }
    static void Event_OnBehaviorChanged() { OnBehaviorChanged.Raise(); }
    static void Event_OnVehicleChanged() { OnVehicleChanged.Raise(); }
    static void Event_OnVehicleChangedToVehicle(VEXO_CarController& car) { OnVehicleChangedToVehicle.Raise(car); }
};

}  // namespace ll
