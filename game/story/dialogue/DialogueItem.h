#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace ll {

/// One line of a conversation, with one to four answers. Every answer moves on to the next line.
class DialogueItem : public Component {
public:
    std::string npcText;
    std::vector<std::string> playerAnswersText;

    int AnswersCount() const { return answersCount; }
    /// Empty for an answer past the fourth.
    const std::function<void()>& AnswerAction(int index) const { return answerActions.at(index); }

    virtual void FirstAnswerAction() { Advance(); }
    virtual void SecondAnswerAction() { Advance(); }
    virtual void ThirdAnswerAction() { Advance(); }
    virtual void FourthAnswerAction() { Advance(); }

    void OnCreate() override { SetAnwersActions(); }

private:
    void SetAnwersActions();
    static void Advance();

    int answersCount = 0;  ///< as many as there were answers when the line was created
    std::vector<std::function<void()>> answerActions;
};

/// The lines of one conversation.
class DialogueHolder : public Component {
public:
    std::vector<Ref<DialogueItem>> dialogueItems;

    /// Both give null past the end.
    DialogueItem* GetFirstDialogueItem();
    DialogueItem* GetNextDialogueItem();

private:
    DialogueItem* CurrentItem() const;

    std::size_t itemIndex = 0;
};

}  // namespace ll
