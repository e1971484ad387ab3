#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace ll {

/// Passes named events to the analytics service, whose failures are logged and go no further. The first instance wins
/// and outlives scene loads; where there is none, callers skip their events.
class AnalyticManager : public Component {
public:
    static inline Ref<AnalyticManager> Instance;

    void ReportEvent(std::string_view eventName);

    void OnCreate() override;
};

}  // namespace ll
