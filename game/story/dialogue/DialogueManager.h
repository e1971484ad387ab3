#pragma once

#include "platform/core/Component.h"

namespace ll {

class DialogueHolder;
class DialogueItem;

/// Runs one conversation at a time on the HUD's dialogue panel. The game goes on meanwhile.
class DialogueManager : public Component {
public:
    static inline Ref<DialogueManager> Instance;

    /// Null between conversations.
    DialogueHolder* CurrentDialogueHolder() const { return currentDialogueHolder; }

    /// Takes the place of a conversation that is running.
    void StartNewDialogue(DialogueHolder& holder);
    void CheckNextDialogueItem();
    void EndConversation();

    void OnCreate() override;

private:
    void ShowOrEnd(const DialogueItem* item);

    Ref<DialogueHolder> currentDialogueHolder;
};

}  // namespace ll
