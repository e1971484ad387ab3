/*
 * Turns an event and its parameters into one line of JSON and appends it to the log.
 * ReportAdRevenue only builds a parameter list for ReportEvent, which hands the finished line to
 * AppendLine.
 */
#include "platform/services/Analytics.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"

namespace ll::Analytics {

namespace {

void AppendLine(const std::string& line) {
    const std::filesystem::path directory = World::Current().Options().dataDirectory;
    // Without a data directory events are dropped silently.
    if (directory.empty()) return;
    std::error_code ignored;
    // A failure here is not lost: the file then cannot be opened, and the check after the write
    // throws.
    std::filesystem::create_directories(directory, ignored);

    // One write of the whole line, so that two running copies never mix theirs.
    const std::filesystem::path path = directory / "analytics.jsonl";
    std::ofstream file(path, std::ios::app);
    // The flush brings a failed write to light before the stream is checked.
    file << line + '\n' << std::flush;
    if (!file) throw std::runtime_error("Cannot write to " + path.string());
}

std::string NameOf(AdType type) {
    switch (type) {
        case AdType::Banner: return "banner";
        case AdType::Interstitial: return "interstitial";
        case AdType::Rewarded: return "rewarded";
        default: return "other";
    }
}

}  // namespace

void ReportEvent(std::string_view name, const Parameters& parameters) {
    nlohmann::ordered_json record{{"event", name}};
    for (const auto& parameter : parameters) {
        // emplace keeps an existing entry, so a parameter called "event" or a repeated name does
        // not replace the first.
        std::visit([&](const auto& value) { record.emplace(parameter.first, value); }, parameter.second);
    }
    // An indent of -1 keeps the record on one line, and invalid UTF-8 is replaced rather than
    // thrown on.
    AppendLine(record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void ReportAdRevenue(const AdRevenue& revenue) {
    ReportEvent("AdRevenue", {{"amount", revenue.amount},
                              {"currency", revenue.currency},
                              {"adType", NameOf(revenue.adType)},
                              {"adNetwork", revenue.adNetwork},
                              {"adUnitId", revenue.adUnitId},
                              {"adPlacementId", revenue.adPlacementId},
                              {"precision", revenue.precision}});
}

}  // namespace ll::Analytics
