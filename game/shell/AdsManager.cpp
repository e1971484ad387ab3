/*
 * Relays ad requests to the ad service and the service's answers back to the game. Both public
 * requests go through Show, which remembers the requester and then either shows the ad or raises
 * the matching not-ready event. OnStart must have subscribed before a completed reward can reach
 * that requester.
 */
#include "game/shell/AdsManager.h"

#include "game/shell/FirstInstance.h"
#include "platform/core/World.h"
#include "platform/services/AdService.h"

namespace ll {

void AdsManager::ShowInterstitial(IShowAd* newRequester) {
    Show(AdKind::Interstitial, newRequester, InterstitialAdNotReady);
}

void AdsManager::ShowRewardedVideo(IShowAd* newRequester) {
    Show(AdKind::Rewarded, newRequester, rewardedAdNotReady);
}

void AdsManager::OnCreate() {
    if (ClaimInstance(*this)) Owner().KeepAcrossScenes();
}

void AdsManager::OnStart() {
    AdService& service = Service<AdService>();
    service.Start();
    service.OnInterstitialFailedToShow.Add(this, [this](const std::string&) { InterstitialAdFailedToShow.Raise(); });
    service.OnInterstitialClosed.Add(this, [this] { InterstitialAdClosed.Raise(); });
    service.OnRewardedCompleted.Add(this, &AdsManager::OnRewardedCompleted);
}

void AdsManager::Show(AdKind kind, IShowAd* newRequester, const Event<>& notReady) {
    requester = newRequester;
    const AdService& service = Service<AdService>();
    if (service.IsReady(kind)) {
        service.Show(kind);
    } else {
        notReady.Raise();
    }
}

void AdsManager::OnRewardedCompleted() {
    if (requester) requester->OnAdShown();
    // Forgetting the requester means that a further completion without a new request calls nobody.
    requester = nullptr;
}

}  // namespace ll
