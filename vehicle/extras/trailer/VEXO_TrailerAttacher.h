#pragma once

#include "vehicle/core/VEXO_Component.h"

namespace ll {

class BoxCollider;
class VEXO_TrailerController;

/// A small trigger on a car's tow ball or a trailer's coupling. When the two meet, the trailer is hitched.
class VEXO_TrailerAttacher : public VEXO_Addon {
public:
    Ref<BoxCollider> trigger;
    /// The trailer that this attacher met last. It may have refused: see VEXO_CarController::ConnectedTrailer.
    Ref<VEXO_TrailerController> attachedTrailer;

    /// The trailer that this attacher is part of; null on a car.
    VEXO_TrailerController* Trailer();
    /// For builders: gives it its layer and its trigger.
    void Reset();

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDrawOverlay() override;

private:
    void TakeAddonSlot(VEXO_OtherAddons& addons) override;
    bool NeedsCar() const override { return false; }

    Ref<VEXO_TrailerController> trailer;
};

}  // namespace ll
