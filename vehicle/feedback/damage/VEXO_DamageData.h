#pragma once

#include <string>

namespace ll {

class VEXO_CarController;

/// Keeps a car's damage in the store, under the save name and "_DamageData". A record that does not fit the car, or is
/// flawed in any way, logs one error and changes nothing.
struct VEXO_DamageData {
    static void SaveDamageRaw(VEXO_CarController& carController, const std::string& saveName);
    static void LoadDamageRaw(VEXO_CarController& carController, const std::string& saveName);

    /// The same with the JSON work on a worker. They return at once, take effect in the order they were called, and
    /// are not cancelled by switching the car off.
    static void SaveDamage(VEXO_CarController& carController, const std::string& saveName);
    static void LoadDamage(VEXO_CarController& carController, const std::string& saveName);

    /// Waits its turn too, so that a save under way cannot bring the record back.
    static void DeleteDamage(const std::string& saveName);
};

}  // namespace ll
