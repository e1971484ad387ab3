#pragma once

#include <string>
#include <vector>

#include "platform/input/Key.h"

namespace ll {

struct KeyInfo {
    Key key = Key::None;
    int scancode = 0;  ///< SDL's; 0 for a mouse button
    std::string control;
    std::string longName;
    std::string label;
};

/// Every key but Key::None.
const std::vector<KeyInfo>& KeyTable();

}  // namespace ll
