#pragma once

#include <string>

#include "platform/core/Component.h"

namespace ll {

class Text;

/// Shows one line of text for a few seconds.
class MessagePanel : public Component {
public:
    Ref<Text> messageText;

    void ShowAnyMessage(std::string message) { Run(Show(std::move(message))); }

private:
    Routine Show(std::string message);
};

}  // namespace ll
