#pragma once

#include "platform/core/Object.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class VEXO_CarController;
class VEXO_OtherAddons;
struct VEXO_ChangableWheels;

/// Something that its car introduces itself to when the car is created.
class IVEXO_Component {
public:
    virtual void Initialize(VEXO_CarController* connectedCarController) = 0;

protected:
    ~IVEXO_Component() = default;
};

/// An upgrade manager: initialised once more after every part of the car has been.
class IVEXO_UpgradeComponent {
public:
    virtual void Initialize(VEXO_CarController* connectedCarController) = 0;

protected:
    ~IVEXO_UpgradeComponent() = default;
};

/// The base of every part of a car. A part sits on an object below the car's root, takes its place in the car through
/// TakeSlot and is reloaded whenever it is switched on or off. An override of a lifecycle hook calls the base.
class VEXO_Component : public VEXO_Script, public IVEXO_Component {
public:
    /// The run-time copy; null in a world that has no such list.
    static VEXO_ChangableWheels* VEXOChangableWheels();

    /// Looked up among the ancestors, inactive ones included, until there is one.
    VEXO_CarController* CarController() {
        if (VEXO_CarController* car = carController) return car;
        return FindCar();
    }
    void SetCarController(VEXO_CarController* car);

    void Initialize(VEXO_CarController* connectedCarController) override;
    /// Puts `component` in its place in the car. Without a car this part logs an error and disables itself.
    void Register(VEXO_CarController* car, VEXO_Component& component);

    void CheckOnEnableDisable() { Reload(); }
    /// Puts the part's running state back to rest.
    virtual void Reload() {}

    void OnCreate() override;
    void OnEnable() override { CheckOnEnableDisable(); }
    void OnDisable() override { CheckOnEnableDisable(); }

protected:
    /// What registering means for this kind of part, as in `car.Engine.Set(this)`. May be called more than once.
    virtual void TakeSlot(VEXO_CarController& /*car*/) {}
    /// False for the few parts that also work away from a car.
    virtual bool NeedsCar() const { return true; }

private:
    VEXO_CarController* FindCar();

    Ref<VEXO_CarController> carController;
};

/// The base of the optional parts that hang below a car's add-on registry. On a car without one they disable
/// themselves.
class VEXO_Addon : public VEXO_Component {
protected:
    /// As in `addons.FuelTank.Set(this)`.
    virtual void TakeAddonSlot(VEXO_OtherAddons& addons) = 0;

private:
    void TakeSlot(VEXO_CarController& car) final;
};

}  // namespace ll
