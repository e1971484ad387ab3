/*
 * Adds up frame time and resets the count once it is due, either at once or after a three-second
 * wait. Being due also needs an AdsManager instance.
 */
#include "game/shell/AdsTimer.h"

#include "game/shell/AdsManager.h"
#include "platform/core/Time.h"

namespace ll {

void AdsTimer::ShowDelayInterstitial() {
    if (IsDue()) Run(DelayInterstitial());
}

void AdsTimer::ShowInterstitialNow() {
    if (IsDue()) timer = 0;
}

void AdsTimer::OnCreate() {
    Instance = this;
}

void AdsTimer::OnFrame() {
    // Unscaled, so it goes on counting while the weapon panel holds the time scale at 0.
    timer += Time::UnscaledDelta();
}

bool AdsTimer::IsDue() const {
    return timer >= timeBeforeInterstitial && AdsManager::Instance;
}

Routine AdsTimer::DelayInterstitial() {
    constexpr float kDelaySeconds = 3;
    co_await Seconds(kDelaySeconds);
    timer = 0;
}

}  // namespace ll
