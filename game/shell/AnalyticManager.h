#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/services/Analytics.h"

namespace ll {

/// Passes named events to the analytics service, whose failures are logged and go no further. The first instance wins
/// and outlives scene loads; where there is none, callers skip their events.
class AnalyticManager : public Component {
public:
    static inline Ref<AnalyticManager> Instance;

    void ReportEvent(std::string_view eventName, const Analytics::Parameters& parameters = {});
    void ReportEvent(std::string_view eventName, std::string paramName, Analytics::Value paramValue);
    void ReportStoryFunnel(int index, bool isComplete);
    /// `adType` is "Banner", "Interstitial", "Rewarded" or anything else.
    void ReportAdImpressionEvent(double adRevenue, std::string currency, std::string_view adType, std::string adNetwork,
                                 std::string adUnitId, std::string adPlacementId, std::string precision);

    void OnCreate() override;
};

}  // namespace ll
