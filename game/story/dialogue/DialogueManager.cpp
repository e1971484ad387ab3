/*
 * Keeps the running conversation's holder and shows its lines one by one. Starting rewinds the
 * holder, each answer fetches the next line, and a null line ends the conversation.
 */
#include "game/story/dialogue/DialogueManager.h"

#include "game/shell/CharacterCanvas.h"
#include "game/story/dialogue/DialogueItem.h"
#include "game/story/dialogue/DialoguePanel.h"
#include "platform/core/Object.h"

namespace ll {

void DialogueManager::OnCreate() {
    if (Instance) {
        Owner().Destroy();
    } else {
        Instance = this;
    }
}

void DialogueManager::StartNewDialogue(DialogueHolder& holder) {
    currentDialogueHolder = holder;
    ShowOrEnd(holder.GetFirstDialogueItem());
}

void DialogueManager::CheckNextDialogueItem() {
    // An answer that ended the conversation itself leaves no holder here, so nothing more is
    // shown.
    if (currentDialogueHolder) ShowOrEnd(currentDialogueHolder->GetNextDialogueItem());
}

void DialogueManager::EndConversation() {
    currentDialogueHolder = nullptr;
    if (CharacterCanvas::Instance) CharacterCanvas::Instance->ActiveDialoguePanel(false);
}

void DialogueManager::ShowOrEnd(const DialogueItem* item) {
    // A holder without lines ends here at once.
    if (!item) return EndConversation();
    if (!CharacterCanvas::Instance) return;
    CharacterCanvas::Instance->ActiveDialoguePanel(true);
    CharacterCanvas::Instance->dialoguePanel->SetDialogue(*item);
}

}  // namespace ll
