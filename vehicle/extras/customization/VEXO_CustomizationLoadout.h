#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace ll {

class Component;

/// The index that chooses nothing from a list: the car keeps the part it was built with.
inline constexpr int kNoChoice = -1;
/// The colour that stands for the car's own paint.
inline constexpr Color kNoPaint{1, 1, 1, 0};

/// Equal but for rounding.
bool IsSameColor(const Color& a, const Color& b);

/// A car's handling set-up. What lies between the cambers and the colours is only stored: nothing applies it.
struct VEXO_CustomizationData {
    bool initialized = false;              ///< filled in from a car
    float suspensionDistanceFront = 0.2f;  ///< m
    float suspensionDistanceRear = 0.2f;
    float suspensionSpringForceFront = 55000;  ///< N/m
    float suspensionSpringForceRear = 55000;
    float suspensionDamperFront = 3500;  ///< N s/m
    float suspensionDamperRear = 3500;
    float suspensionTargetFront = 0.5f;  ///< the share of the travel that is taken up at rest, 0..1
    float suspensionTargetRear = 0.5f;
    float cambersFront = 0;  ///< degrees
    float cambersRear = 0;
    float gearShiftingThreshold = 0.8f;
    float clutchThreshold = 0.1f;
    bool counterSteering = true;
    bool steeringLimiter = true;
    bool ABS = false;
    bool ESP = false;
    bool TCS = false;
    bool SH = false;
    bool NOS = false;
    bool revLimiter = false;
    bool automaticTransmission = false;
    Color headlightColor = kWhite;
    Color wheelSmokeColor = kWhite;

    bool operator==(const VEXO_CustomizationData&) const = default;
};

class IVEXO_LoadoutComponent {
public:
    /// Copies the state of one of the eight managers. Anything else is ignored.
    virtual void UpdateLoadout(Component* component) = 0;

protected:
    ~IVEXO_LoadoutComponent() = default;
};

/// Everything the player has changed on one car.
struct VEXO_CustomizationLoadout final : IVEXO_LoadoutComponent {
    Color paint = kNoPaint;
    int spoiler = kNoChoice;
    int siren = kNoChoice;
    int wheel = kNoChoice;
    int engineLevel = 0;
    int handlingLevel = 0;
    int brakeLevel = 0;
    int speedLevel = 0;
    int decalIndexFront = kNoChoice;
    int decalIndexBack = kNoChoice;
    int decalIndexLeft = kNoChoice;
    int decalIndexRight = kNoChoice;
    int neonIndex = kNoChoice;
    /// Shared with the tuning manager; never null.
    std::shared_ptr<VEXO_CustomizationData> customizationData = std::make_shared<VEXO_CustomizationData>();

    bool HasPaint() const { return !IsSameColor(paint, kNoPaint); }
    void UpdateLoadout(Component* component) override;
};

/// Compact, with the keys in the order of the fields.
std::string ToJson(const VEXO_CustomizationLoadout& loadout);
/// Null for a text that is no loadout, or whose suspension no car could stand on. A missing key keeps its default, and
/// an unknown one is ignored.
std::shared_ptr<VEXO_CustomizationLoadout> ParseLoadout(std::string_view text);

}  // namespace ll
