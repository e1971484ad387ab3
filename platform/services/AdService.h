#pragma once

#include <string>

#include "platform/core/Event.h"

namespace ll {

enum class AdKind { Interstitial, Rewarded };

/// The ad mediator, reached as Service<AdService>(). No ad network stands behind it, so it never has anything to
/// show. Its events are raised on the main thread.
class AdService {
public:
    void Start() { started = true; }
    bool IsStarted() const { return started; }

    bool IsReady(AdKind /*kind*/) const { return false; }
    void Show(AdKind kind) const {
        if (kind == AdKind::Interstitial) OnInterstitialFailedToShow.Raise("No advertisement is ready.");
    }

    Event<const std::string&> OnInterstitialFailedToShow;
    Event<> OnInterstitialClosed;
    Event<> OnRewardedCompleted;

private:
    bool started = false;
};

}  // namespace ll
