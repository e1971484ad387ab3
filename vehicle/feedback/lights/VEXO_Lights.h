#pragma once

#include <vector>

#include "vehicle/core/VEXO_Component.h"

namespace ll {

class VEXO_Light;
enum class LightType;

/// A car's light switches and its blink timer. Each lamp reads them for itself.
class VEXO_Lights : public VEXO_Component {
public:
    using Lamps = std::vector<Ref<VEXO_Light>>;

    Lamps lights;
    bool lowBeamHeadlights = false;
    bool highBeamHeadlights = false;
    bool brakeLights = false;    ///< follows the car
    bool reverseLights = false;  ///< follows the car
    bool indicatorsLeft = false;
    bool indicatorsRight = false;
    bool indicatorsAll = false;  ///< the hazard switch
    float indicatorTimer = 0;    ///< s into the blink, 0..1
    bool tailLightFound = false;
    bool highBeamLightFound = false;
    bool highBeamWithLowBeamOnly = false;

    void RegisterLight(VEXO_Light& newLight);
    /// Refills `lights` with every lamp below this object, inactive ones included.
    void GetAllLights();

    Lamps Headlights() const;
    /// Tail lamps too.
    Lamps Brakelights() const;
    Lamps Reverselights() const;
    Lamps Indicatorlights() const;

    bool IsInLitHalfOfBlink() const { return indicatorTimer < kBlinkPeriod / 2; }

    void Reload() override { indicatorTimer = 0; }
    void OnFrame() override;

private:
    static constexpr float kBlinkPeriod = 1;  // s

    void TakeSlot(VEXO_CarController& car) override;
    Lamps OfTypes(std::initializer_list<LightType> types) const;

    void CheckLights();
    void Inputs();
    void IndicatorTimer();
};

}  // namespace ll
