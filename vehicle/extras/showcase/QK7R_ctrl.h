#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace ll {

class Animator;
class CharacterController;

/// Walks a character about by the keys and plays its moves, through the animator's integers "battle" and "moving".
class QK7R_ctrl : public Component {
public:
    // Both are required on this object, and taken at the start.
    Ref<Animator> anim;
    Ref<CharacterController> controller;

    int battle_state = 0;  ///< 0 calm, 1 ready to fight
    float speed = 6;       ///< m/s
    float runSpeed = 3;    ///< set to the battle stance's factor on `speed`; from the start on, the present factor
    float turnSpeed = 60;  ///< degrees a second
    float gravity = 20;    ///< m/s^2
    Vec3 moveDirection;    ///< the velocity, m/s
    float w_sp = 0;        ///< `speed` at the start
    float r_sp = 0;        ///< `runSpeed` at the start

    void OnStart() override;
    void OnFrame() override;

private:
    void TakeStance(int stance);
    /// Each gives the code for "moving".
    int ReadGait();
    int ReadMove(int gait);
    void Walk();
};

}  // namespace ll
