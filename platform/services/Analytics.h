#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Appends one JSON object a line, {"event": name, ...}, to analytics.jsonl in the data directory. Nothing leaves the
/// machine. Both reports throw std::runtime_error when the line cannot be written.
namespace ll::Analytics {

using Value = std::variant<bool, std::int64_t, double, std::string>;
/// Written in this order.
using Parameters = std::vector<std::pair<std::string, Value>>;

enum class AdType { Banner, Interstitial, Rewarded, Other };

struct AdRevenue {
    double amount = 0;
    std::string currency;
    AdType adType = AdType::Other;
    std::string adNetwork;
    std::string adUnitId;
    std::string adPlacementId;
    std::string precision;
};

void ReportEvent(std::string_view name, const Parameters& parameters = {});
/// Written as the event "AdRevenue".
void ReportAdRevenue(const AdRevenue& revenue);

}  // namespace ll::Analytics
