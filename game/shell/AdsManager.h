#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace ll {

enum class AdKind;

/// Whoever asks for a rewarded advertisement.
class IShowAd {
public:
    virtual ~IShowAd() = default;
    virtual void OnAdShown() = 0;
};

/// Starts the ad service; the game never asks it to show anything. The first instance wins and outlives scene loads.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> Instance;

    Event<> AdsLoadedEvent;
    Event<> InterstitialAdFailedToShow;
    Event<> InterstitialAdClosed;
    Event<> InterstitialAdNotReady;
    Event<> rewardedAdNotReady;

    void ShowInterstitial(IShowAd* newRequester);
    void ShowRewardedVideo(IShowAd* newRequester);

    void OnCreate() override;
    void OnStart() override;

private:
    void Show(AdKind kind, IShowAd* newRequester, const Event<>& notReady);
    void OnRewardedCompleted();

    Ref<IShowAd> requester;
};

}  // namespace ll
