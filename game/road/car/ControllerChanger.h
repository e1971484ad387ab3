#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Vector.h"

namespace ll {

class RigidBody;
class VEXO_Camera;
class VEXO_CarController;

/// The one switch between walking and driving: hands over control, camera and HUD. The game begins on foot.
class ControllerChanger : public Component {
public:
    static inline Ref<ControllerChanger> Instance;

    Ref<VEXO_CarController> car;
    Ref<VEXO_Camera> carCamera;
    Ref<Object> carCanvas;
    Ref<Object> playerSitPoint;   ///< where the walker is parked while driving, and gets out when the way out is barred
    Ref<Object> playerExitPoint;  ///< on the ground by the driver's door, where the walker gets out when he has room
    Ref<Object> player;
    Ref<Object> playerCanvas;
    Ref<Object> playerControls;  ///< the walker's on-screen controls
    bool isInCar = false;

    /// Both are raised before `isInCar` changes.
    Event<> OnPlayerEnterCar;
    Event<> OnPlayerExitCar;

    bool PlayerInCar() const { return isInCar; }
    Object* Player() const { return player; }

    void ChangeController(bool inCar);
    /// Offers the exit button only to a car that stands on the ground and is not in reverse.
    void CheckSpeed();
    void ActivePlayerControls(bool active);

    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    void GetIn();
    void GetOut();
    Point WayOut() const;

    Ref<RigidBody> rb;
};

/// False too in a scene without a ControllerChanger.
bool IsPlayerInCar();

}  // namespace ll
