#pragma once

#include "tests/playtest/Report.h"

namespace ll {

struct StoryOptions {
    std::uint64_t seed = 1;
    std::string input = "keyboard";  ///< or "touch"
    std::string shots;               ///< a directory for pictures of the run; empty for none
};

/// The robot plays from the menu's Play button to the end of the last mission, in a data directory of its own.
Report RunStory(const StoryOptions& options);

}  // namespace ll
