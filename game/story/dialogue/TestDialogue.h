#pragma once

#include "game/player/ObjectForUse.h"
#include "game/story/dialogue/DialogueItem.h"

namespace ll {

/// Lines that log which answer was given, for trying out a dialogue panel.
class TestDialogueItem1 : public DialogueItem {
public:
    void FirstAnswerAction() override;
    void SecondAnswerAction() override;
};

class TestDialogueItem2 : public DialogueItem {
public:
    void FirstAnswerAction() override;
    void SecondAnswerAction() override;
    void ThirdAnswerAction() override;
};

/// Starts its conversation afresh at every use.
class TestDialogueTrigger : public ObjectForUse {
public:
    Ref<DialogueHolder> dialogueHolder;

    void UseObject() override;
};

}  // namespace ll
