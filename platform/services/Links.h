#pragma once

#include <string>

#include "platform/core/Event.h"

namespace ll {

/// Opens web pages in the user's browser; reached as Service<Links>().
class Links {
public:
    /// Only http and https addresses are opened. Anything else, or a failure, gives a warning and false.
    /// A headless world raises OnOpened and starts no browser.
    bool Open(const std::string& address) const;

    Event<const std::string&> OnOpened;
};

}  // namespace ll
