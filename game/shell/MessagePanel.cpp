/*
 * Sets the text before making it visible, so the previous message does not flash up, then hides it
 * after three seconds.
 */
#include "game/shell/MessagePanel.h"

#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace ll {

Routine MessagePanel::Show(std::string message) {
    constexpr float kShownSeconds = 3;
    messageText->SetText(message);
    messageText->Owner().SetActive(true);
    co_await Seconds(kShownSeconds);
    messageText->Owner().SetActive(false);
}

}  // namespace ll
