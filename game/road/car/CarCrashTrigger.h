#pragma once

#include "platform/core/Component.h"

namespace ll {

/// A trigger around the car that sets kinematic props tagged "Crashable" loose, so that it can knock them over.
class CarCrashTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ll
