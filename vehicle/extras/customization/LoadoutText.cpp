/*
 * Turns a loadout into compact JSON text and back. One set of VisitFields overloads names the keys
 * of each record, and both Write and Read walk it, so the two directions can't drift apart. Both
 * recurse: a number or bool is handled directly, a record field by field. Reading starts from a
 * default loadout, overwrites the fields whose keys are present, and hands the result out only if
 * the whole text fits and the suspension passes a range check.
 */
#include <utility>

#include <nlohmann/json.hpp>

#include "vehicle/extras/customization/VEXO_CustomizationLoadout.h"

namespace ll {
namespace {

/// Keeps the order of the keys. Its numbers are floats: they print short, and one too large for a float fails to parse.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// The stored format: each record's keys, in order.

void VisitFields(Color& color, const auto& visit) {
    visit("r", color.r);
    visit("g", color.g);
    visit("b", color.b);
    visit("a", color.a);
}

// Renaming a key here changes writing and reading together. Texts stored under the old key still
// parse, but that field falls back to its default.
void VisitFields(VEXO_CustomizationData& data, const auto& visit) {
    visit("initialized", data.initialized);
    visit("suspensionDistanceFront", data.suspensionDistanceFront);
    visit("suspensionDistanceRear", data.suspensionDistanceRear);
    visit("suspensionSpringForceFront", data.suspensionSpringForceFront);
    visit("suspensionSpringForceRear", data.suspensionSpringForceRear);
    visit("suspensionDamperFront", data.suspensionDamperFront);
    visit("suspensionDamperRear", data.suspensionDamperRear);
    visit("suspensionTargetFront", data.suspensionTargetFront);
    visit("suspensionTargetRear", data.suspensionTargetRear);
    visit("cambersFront", data.cambersFront);
    visit("cambersRear", data.cambersRear);
    visit("gearShiftingThreshold", data.gearShiftingThreshold);
    visit("clutchThreshold", data.clutchThreshold);
    visit("counterSteering", data.counterSteering);
    visit("steeringLimiter", data.steeringLimiter);
    visit("ABS", data.ABS);
    visit("ESP", data.ESP);
    visit("TCS", data.TCS);
    visit("SH", data.SH);
    visit("NOS", data.NOS);
    visit("revLimiter", data.revLimiter);
    visit("automaticTransmission", data.automaticTransmission);
    visit("headlightColor", data.headlightColor);
    visit("wheelSmokeColor", data.wheelSmokeColor);
}

void VisitFields(VEXO_CustomizationLoadout& loadout, const auto& visit) {
    visit("paint", loadout.paint);
    visit("spoiler", loadout.spoiler);
    visit("siren", loadout.siren);
    visit("wheel", loadout.wheel);
    visit("engineLevel", loadout.engineLevel);
    visit("handlingLevel", loadout.handlingLevel);
    visit("brakeLevel", loadout.brakeLevel);
    visit("speedLevel", loadout.speedLevel);
    visit("decalIndexFront", loadout.decalIndexFront);
    visit("decalIndexBack", loadout.decalIndexBack);
    visit("decalIndexLeft", loadout.decalIndexLeft);
    visit("decalIndexRight", loadout.decalIndexRight);
    visit("neonIndex", loadout.neonIndex);
    // Visits the record behind the pointer, so reading fills the block that the loadout already
    // holds. The pointer must not be null.
    visit("customizationData", *loadout.customizationData);
}

// Takes a copy because VisitFields wants a record it may change. The copy of a loadout still
// shares its customizationData, which is only read here.
template <class T>
Json Write(T value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else {
        Json object;
        VisitFields(value, [&](const char* key, const auto& field) { object[key] = Write(field); });
        return object;
    }
}

// Checks the kind before Read converts, because get would quietly turn 1.5 or true into the int 1.
template <class T>
bool Holds(const Json& json) {
    if constexpr (std::is_same_v<T, bool>) {
        return json.is_boolean();
    } else if constexpr (std::is_same_v<T, int>) {
        // Unsigned numbers go first, since is_number_integer is true for them as well. Read as
        // signed, 18446744073709551615 would wrap to -1 and pass for kNoChoice.
        if (json.is_number_unsigned()) return std::in_range<int>(json.get<std::uint64_t>());
        return json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
    } else {
        // A float field takes whole numbers too, so 55000 fits as well as 55000.0.
        return std::is_same_v<T, float> ? json.is_number() : json.is_object();
    }
}

/// False when any value is of the wrong kind.
template <class T>
bool Read(const Json& json, T& value) {
    // After the first misfit the remaining fields are skipped, but those already read stay
    // changed, so a caller must discard the value on false. A key that is present with null is a
    // misfit, unlike a missing one.
    bool readable = Holds<T>(json);
    if constexpr (std::is_arithmetic_v<T>) {
        if (readable) value = json.get<T>();
    } else {
        VisitFields(value, [&](const char* key, auto& field) {
            if (readable && json.contains(key)) readable = Read(json.at(key), field);
        });
    }
    return readable;
}

/// Far outside anything a car is tuned to lie values that throw it out of the world.
bool IsDrivable(const VEXO_CustomizationData& data) {
    constexpr float kLongestTravel = 2;  // m
    constexpr float kStiffest = 1e6f;    // N/m, and N s/m
    const auto forces = {data.suspensionSpringForceFront, data.suspensionSpringForceRear, data.suspensionDamperFront,
                         data.suspensionDamperRear};
    // The smallest and the largest of the four stand for them all: with 55000, 55000, 3500 and
    // 3500, only 3500 and 55000 are tested. The limits themselves still pass.
    return std::min(forces) >= 0 && std::max(forces) <= kStiffest &&
           std::max(data.suspensionDistanceFront, data.suspensionDistanceRear) <= kLongestTravel;
}

}  // namespace

std::string ToJson(const VEXO_CustomizationLoadout& loadout) {
    return Write(loadout).dump();
}

std::shared_ptr<VEXO_CustomizationLoadout> ParseLoadout(std::string_view text) {
    auto loadout = std::make_shared<VEXO_CustomizationLoadout>();
    // Parsing is told not to throw. Malformed text gives a discarded value, which is no object, so
    // Read returns false and IsDrivable never judges half-read data.
    const bool sound = Read(Json::parse(text, nullptr, false), *loadout) && IsDrivable(*loadout->customizationData);
    return sound ? loadout : nullptr;
}

}  // namespace ll
