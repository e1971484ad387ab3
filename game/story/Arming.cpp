/*
 * Switches a collider and its indicator together. Either may be null and is then skipped, while
 * the other still follows the flag.
 */
#include "game/story/Arming.h"

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace ll {

void ShowIfSet(Object* object, bool show) {
    if (object) object->SetActive(show);
}

void Arm(Collider* collider, Object* indicator, bool armed) {
    if (collider) collider->SetEnabled(armed);
    ShowIfSet(indicator, armed);
}

}  // namespace ll
