/*
 * Binds a line's answers to its virtual actions, and steps a holder through its lines. By default
 * each answer asks the manager for the next line.
 */
#include "game/story/dialogue/DialogueItem.h"

#include "game/story/dialogue/DialogueManager.h"

namespace ll {

void DialogueItem::SetAnwersActions() {
    answersCount = static_cast<int>(playerAnswersText.size());
    answerActions = {[this] { FirstAnswerAction(); }, [this] { SecondAnswerAction(); }, [this] { ThirdAnswerAction(); },
                     [this] { FourthAnswerAction(); }};
    // Two answers drop the last two actions; a fifth answer gets an empty one.
    answerActions.resize(playerAnswersText.size());
}

void DialogueItem::Advance() {
    if (DialogueManager::Instance) DialogueManager::Instance->CheckNextDialogueItem();
}

DialogueItem* DialogueHolder::GetFirstDialogueItem() {
    // Rewinds, so a conversation can be held again.
    itemIndex = 0;
    return CurrentItem();
}

DialogueItem* DialogueHolder::GetNextDialogueItem() {
    ++itemIndex;
    return CurrentItem();
}

DialogueItem* DialogueHolder::CurrentItem() const {
    return itemIndex < dialogueItems.size() ? dialogueItems[itemIndex].Get() : nullptr;
}

}  // namespace ll
