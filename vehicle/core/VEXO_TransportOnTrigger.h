#pragma once

#include "platform/core/Object.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

/// Moves a car that enters its trigger volume to another place.
class VEXO_TransportOnTrigger : public VEXO_GenericComponent {
public:
    Ref<Object> transportToHere;
    bool resetVelocity = true;
    bool resetRotation = true;  ///< take the target's rotation as well

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ll
