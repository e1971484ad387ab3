/*
 * Wraps the analytics calls so that a standard exception thrown by one is logged instead of
 * reaching the game. Both event overloads and the story funnel end in the first ReportEvent, while
 * ad revenue takes its own path through the same guard.
 */
#include "game/shell/AnalyticManager.h"

#include "game/shell/FirstInstance.h"
#include "platform/core/Log.h"

namespace ll {
namespace {

void Guarded(const auto& report) {
    try {
        report();
    } catch (const std::exception& error) {
        Log::Error("An analytics event was lost: {}", error.what());
    }
}

// The match is exact and case-sensitive: "Banner" gives Banner, whereas "banner" or an empty name
// gives Other.
Analytics::AdType AdTypeNamed(std::string_view name) {
    if (name == "Banner") return Analytics::AdType::Banner;
    if (name == "Interstitial") return Analytics::AdType::Interstitial;
    return name == "Rewarded" ? Analytics::AdType::Rewarded : Analytics::AdType::Other;
}

}  // namespace

void AnalyticManager::ReportEvent(std::string_view eventName, const Analytics::Parameters& parameters) {
    Guarded([&] { Analytics::ReportEvent(eventName, parameters); });
}

void AnalyticManager::ReportEvent(std::string_view eventName, std::string paramName, Analytics::Value paramValue) {
    // The braces build a one-entry parameter list, which selects the two-argument overload.
    ReportEvent(eventName, {{std::move(paramName), std::move(paramValue)}});
}

void AnalyticManager::ReportStoryFunnel(int index, bool isComplete) {
    ReportEvent("StoryLevelEvent", {{"LevelIndex", std::int64_t{index}}, {"IsComplete", isComplete}});
}

void AnalyticManager::ReportAdImpressionEvent(double adRevenue, std::string currency, std::string_view adType,
                                              std::string adNetwork, std::string adUnitId, std::string adPlacementId,
                                              std::string precision) {
    // The fields are filled by position, and two swapped strings would still compile.
    const Analytics::AdRevenue revenue{
        adRevenue,           std::move(currency),      AdTypeNamed(adType), std::move(adNetwork),
        std::move(adUnitId), std::move(adPlacementId), std::move(precision)};
    Guarded([&] { Analytics::ReportAdRevenue(revenue); });
}

void AnalyticManager::OnCreate() {
    // The loser's object has already been told to destroy itself, so it must not be detached or
    // kept.
    if (!ClaimInstance(*this)) return;
    Owner().SetParent(nullptr);
    Owner().KeepAcrossScenes();
}

}  // namespace ll
