#pragma once

#include "platform/core/Component.h"

namespace ll {

/// Shows or hides an object that the scene may have left out.
void ShowIfSet(Object* object, bool show);

/// Makes a story object reachable and points it out, or takes both back.
void Arm(Collider* collider, Object* indicator, bool armed = true);

}  // namespace ll
