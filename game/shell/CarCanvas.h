#pragma once

#include "platform/core/Object.h"

namespace ll {

/// The part of the HUD that is shown while driving.
class CarCanvas : public Component {
public:
    static inline Ref<CarCanvas> Instance;

    Ref<Object> exitCarButton;

    void ActiveExitCarButton(bool isActive) { exitCarButton->SetActive(isActive); }

    void OnCreate() override { Instance = this; }
};

}  // namespace ll
