#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/math/RandomSource.h"

namespace ll {

/// The text after one accident: cut short, with a piece lost or doubled, a wrong byte, or a stray piece of JSON.
inline std::string Mutated(std::string text, RandomSource& random) {
    constexpr std::string_view kStrays[] = {"e30", "e999", "-", "0", "null", "\"", "[]", "{}", ",", "\\u0000"};
    const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size())));
    const auto length = static_cast<std::size_t>(random.Range(1, 40));
    switch (random.Range(0, 6)) {
        case 0: return text.erase(at);
        case 1: return text.erase(at, length);
        case 2: return text.insert(at, text.substr(at, length));
        case 3: return text.replace(at, 1, 1, static_cast<char>(random.Range(0, 256)));
        case 4: return text.insert(at, random.Pick(kStrays));
        // At the end of a value, where the text most often stays readable.
        default: return text.insert(std::min(text.find(',', at), text.size()), random.Pick(kStrays));
    }
}

}  // namespace ll
