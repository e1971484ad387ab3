/*
 * Decides whether a looked-at object can be used with what the hands hold, and carries out the
 * use. CheckUsability offers or withdraws the HUD button; the button and key E both lead to
 * UseIfAccepted, which tests the hands again before UseObject. AcceptsHands refreshes itemInHand,
 * which UseObject then reads, so the test has to come first.
 */
#include "game/player/ObjectForUse.h"

#include "game/player/ObjectInteractPanel.h"
#include "game/player/PlayerObjectHolder.h"
#include "game/player/items/PickableObject.h"
#include "game/shell/AdsTimer.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace ll {

void ObjectForUse::UseObject() {
    if (isUseWithoutItem) return;
    if (itemInHand && itemInHand->isUsable && isChangeItem) itemInHand->UseObject();
}

void ObjectForUse::CheckUsability() {
    if (ObjectInteractPanel* panel = ObjectInteractPanel::OnHud()) {
        if (AcceptsHands()) {
            panel->SetUseItemButton(*this, [this] { UseIfAccepted(); });
            panel->SetUsePrompt(Prompt());
        } else {
            panel->ClearUseItemButton();
        }
    }
    if (IsAuthoring() && Input::WasPressed(Key::E)) UseIfAccepted();
    if (AdsTimer::Instance) AdsTimer::Instance->ShowDelayInterstitial();
}

bool ObjectForUse::AcceptsHands() {
    itemInHand = HeldObject();
    const auto isHeld = [this](const ObjectData* kind) {
        return kind->uniqueName == itemInHand->objectData->uniqueName;
    };
    // itemInHand is tested before any_of because isHeld dereferences it. An empty datasMayUsed
    // accepts no item.
    return isUseWithoutItem || (itemInHand && std::ranges::any_of(datasMayUsed, isHeld));
}

void ObjectForUse::UseIfAccepted() {
    // Another finger may have changed what the hands hold since the button was offered.
    if (AcceptsHands()) UseObject();
}

}  // namespace ll
