#pragma once

#include "platform/core/Component.h"

namespace ll {

/// A trigger around the car that sets kinematic props tagged "Crashable" loose, so that it can knock them over.
class CarCrashTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// A prop that the car has knocked loose. One that stays pressed against the car, wedged on its nose or pinned under
/// its side, moves to the debris layer, which the car passes through, and drops off rather than ride along.
class KnockedProp : public Component {
public:
    float wedgedAfter = 0.6f;  ///< seconds of touching the car

    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    float touching = 0;
};

}  // namespace ll
