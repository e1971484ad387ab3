#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace ll {

class Button;
class DialogueItem;
class Text;

/// One answer, on the object of its button. The first text below it is its label.
class AnswerButton : public Component {
public:
    void SetAnswer(const std::string& answerText, std::function<void()> onClickAction);

    void OnCreate() override;

private:
    Ref<Button> button;
    Ref<Text> text;
};

/// Shows one line of a conversation with its answers.
class DialoguePanel : public Component {
public:
    Ref<Text> dialogueText;
    std::vector<Ref<AnswerButton>> answerButtons;  ///< in display order

    void SetDialogue(const DialogueItem& item);
};

}  // namespace ll
