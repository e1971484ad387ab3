#pragma once

#include "vehicle/core/VEXO_Component.h"

namespace ll {

class Light;

/// Strobes the red lights in even seconds and the blue ones in odd seconds.
class VEXO_PoliceLights : public VEXO_Component {
public:
    enum class SirenMode { Off, On };

    SirenMode sirenMode = SirenMode::Off;
    std::vector<Ref<Light>> redLights;
    std::vector<Ref<Light>> blueLights;

    void SetSiren(SirenMode state) { sirenMode = state; }

    void OnFrame() override;
};

}  // namespace ll
