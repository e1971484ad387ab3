/*
 * Logs each answer and then lets the base class move the conversation on. The trigger restarts it
 * from the first line at every use.
 */
#include "game/story/dialogue/TestDialogue.h"

#include "game/story/dialogue/DialogueManager.h"
#include "platform/core/Log.h"

namespace ll {

void TestDialogueItem1::FirstAnswerAction() {
    Log::Info("First answer action from item 1");
    // Without this call the panel would stay on the same line.
    DialogueItem::FirstAnswerAction();
}

void TestDialogueItem1::SecondAnswerAction() {
    Log::Info("Second answer action from item 1");
    DialogueItem::SecondAnswerAction();
}

void TestDialogueItem2::FirstAnswerAction() {
    // The answer only advances: the conversation ends if the holder has no line after this one.
    Log::Info("First answer action from item 2 End Dialogue");
    DialogueItem::FirstAnswerAction();
}

void TestDialogueItem2::SecondAnswerAction() {
    Log::Info("Second answer action from item 2 End Dialogue");
    DialogueItem::SecondAnswerAction();
}

void TestDialogueItem2::ThirdAnswerAction() {
    Log::Info("Third answer action from item 2 End Dialogue");
    DialogueItem::ThirdAnswerAction();
}

void TestDialogueTrigger::UseObject() {
    if (DialogueManager::Instance) DialogueManager::Instance->StartNewDialogue(*dialogueHolder);
    ObjectForUse::UseObject();
}

}  // namespace ll
