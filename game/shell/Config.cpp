/*
 * Reads the menu's links from the shipped JSON file. A missing file, malformed JSON or a value of
 * the wrong type ends in a logged warning and a Config with empty links.
 */
#include "game/shell/Config.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/ShippedFile.h"

namespace ll {

Config Config::Load() {
    return Parse(ReadShippedFile("config.json"));
}

Config Config::Parse(const std::optional<std::string>& text) {
    if (!text) {
        Log::Warning("config.json was not found; using the defaults.");
        return {};
    }
    try {
        // A missing "links" object counts as an empty one, so every address is then empty, without
        // a warning.
        const auto links = nlohmann::json::parse(*text).value("links", nlohmann::json::object());
        Config config;
        // A link that is not a string throws, and the addresses already read are dropped with it.
        config.storePage = links.value("storePage", "");
        config.messengerChannel = links.value("messengerChannel", "");
        config.videoChannel = links.value("videoChannel", "");
        config.promotedGame = links.value("promotedGame", "");
        return config;
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("config.json cannot be read; using the defaults. {}", error.what());
        return {};
    }
}

}  // namespace ll
