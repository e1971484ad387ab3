/*
 * Lists a hotkey with the PointerRouter service while it is enabled, and no longer.
 */
#include "platform/ui/Hotkey.h"

#include "platform/core/World.h"
#include "platform/ui/detail/PointerRouter.h"

namespace ll {

void Hotkey::OnEnable() {
    Service<PointerRouter>().Add(*this);
}

void Hotkey::OnDisable() {
    Service<PointerRouter>().Remove(*this);
}

}  // namespace ll
