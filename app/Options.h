#pragma once

#include <string>
#include <variant>

#include "platform/core/World.h"

namespace ll {

struct Options {
    WorldOptions world;
    std::string scene;
};

/// The options to play with, or the exit code when the command line was a question or a mistake and has been answered.
std::variant<Options, int> ReadCommandLine(int argc, char** argv);

}  // namespace ll
