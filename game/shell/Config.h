#pragma once

#include <optional>
#include <string>

namespace ll {

/// What config.json holds: the addresses of the menu's links. An empty one means no link.
struct Config {
    std::string storePage;
    std::string messengerChannel;
    std::string videoChannel;
    std::string promotedGame;

    /// Reads the file that came with the program.
    static Config Load();
    /// A missing or broken text gives a warning and the defaults.
    static Config Parse(const std::optional<std::string>& text);

    bool operator==(const Config&) const = default;
};

}  // namespace ll
