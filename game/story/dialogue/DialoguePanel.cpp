/*
 * Fills the panel's fixed set of buttons with one line's answers and hides the rest. A click runs
 * the line's action, which may lead the manager to call SetDialogue again with the next line.
 */
#include "game/story/dialogue/DialoguePanel.h"

#include "game/story/dialogue/DialogueItem.h"
#include "game/story/dialogue/DialogueManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ll {

void AnswerButton::OnCreate() {
    button = Owner().Get<Button>();
    text = Owner().GetInChildren<Text>();
}

void AnswerButton::SetAnswer(const std::string& answerText, std::function<void()> onClickAction) {
    if (!text || !button) {
        Log::Error("AnswerButton is missing Text or Button component.");
        return;
    }
    text->SetText(answerText);
    // Buttons are reused from line to line; without this, a click would also run the actions of
    // earlier lines.
    button->onClick.Clear();
    if (onClickAction) button->onClick.Add(this, std::move(onClickAction));
}

void DialoguePanel::SetDialogue(const DialogueItem& item) {
    dialogueText->SetText(item.npcText);
    for (int i = 0; i < std::ssize(answerButtons); ++i) {
        // With two answers and four buttons, the last two are hidden. Answers beyond the last
        // button are not shown.
        const bool isUsed = i < item.AnswersCount();
        answerButtons[i]->Owner().SetActive(isUsed);
        if (!isUsed) continue;
        // The button outlasts both the conversation and the road piece that holds the line.
        answerButtons[i]->SetAnswer(item.playerAnswersText[i], [line = Ref<const DialogueItem>(item), i] {
            const bool isTalking = DialogueManager::Instance && DialogueManager::Instance->CurrentDialogueHolder();
            // An answer past the fourth has an empty action, which must not be called.
            if (isTalking && line && line->AnswerAction(i)) line->AnswerAction(i)();
        });
    }
}

}  // namespace ll
