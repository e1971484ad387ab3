#pragma once

#include "platform/core/Component.h"

namespace ll {

/// Counts the time between the moments at which an interstitial would be due. It requests none.
class AdsTimer : public Component {
public:
    static inline Ref<AdsTimer> Instance;

    float timeBeforeInterstitial = 60;  ///< s

    /// Unscaled seconds since the last reset.
    float Timer() const { return timer; }

    void ShowDelayInterstitial();
    void ShowInterstitialNow();

    void OnCreate() override;
    void OnFrame() override;

private:
    bool IsDue() const;
    Routine DelayInterstitial();

    float timer = 0;
};

}  // namespace ll
