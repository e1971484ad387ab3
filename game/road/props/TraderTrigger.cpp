/*
 * Opens the trade panel on use, and keeps its own collider off from the panel's opening until its
 * closing, by way of the canvas's two events.
 */
#include "game/road/props/TraderTrigger.h"

#include "game/shell/CharacterCanvas.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace ll {

void TraderTrigger::OnStart() {
    // Fetched before subscribing, as both handlers use it unchecked.
    col = Owner().Get<Collider>();
    if (!CharacterCanvas::Instance) return;
    CharacterCanvas::Instance->OnOpenTradePanel.Add(this, &TraderTrigger::DeactiveCollider);
    CharacterCanvas::Instance->OnCloseTradePanel.Add(this, &TraderTrigger::ActiveCollider);
}

void TraderTrigger::UseObject() {
    if (CharacterCanvas::Instance) CharacterCanvas::Instance->ActiveTradePanel(true);
}

void TraderTrigger::ActiveCollider() {
    col->SetEnabled(true);
}

void TraderTrigger::DeactiveCollider() {
    col->SetEnabled(false);
}

}  // namespace ll
