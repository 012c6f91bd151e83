/*
 * Declares the gate between the game and its adverts. It holds one waiting action for each kind of
 * advert, the state of the interstitial interval, and the lists that the game listens to. `Inject`
 * must come before `Initialize`, and `GenerateInterstitialTimer` before `CheckTimerStartByLevel`,
 * which needs a timer to start.
 */
#pragma once

#include "engine/injection/container.h"
#include "services/advertising/i_ad_manager.h"

class IAdvertisingSdk;

/// Stands between the game and the advertising service, and keeps interstitials an interval apart from any advert.
class AdManager final : public Injectable, public IAdManager, public IInitializable {
public:
    static constexpr char InterTimerKey[] = "interTimer";

    void Inject(Injector& inject) override;
    void Initialize() override;

    CallbackList<>& OnRewardedShown() override { return _onRewardedShown; }
    CallbackList<>& OnRewardedFinished() override { return _onRewardedFinished; }
    CallbackList<>& RewardedVideoLoaded() override { return _rewardedVideoLoaded; }

    void ShowInterstitial(InterstitialAdSource source, Action<> interstitialWatched) override;
    void ShowRewarded(RewardedAdCategory rewardedAdCategory, RewardedAdSource rewardedAdSource,
                      RewardedAdId rewardedAdId, Action<RewardedAdOutcome> rewardedAction) override;

    void CheckTimerStartByLevel(int level) override;
    [[nodiscard]] bool CanShowInterstitial() const override;
    void GenerateInterstitialTimer(float interstitialInterval, int levelToStartInterstitial) override;
    // Must be set before the service reports that it is initialized if the banner is not to load.
    void SetCanSkippableUser(bool canSkip) override { _canSkip = canSkip; }
    [[nodiscard]] bool CanShowRewardedVideo() const override;

private:
    void OnSdkInit();
    void OnInterstitialShown();
    void OnInterstitialDismissed();
    void OnRewardedAdResultCallback(RewardedAdOutcome result);
    // Passes the news on without the supplier's name.
    void OnRewardedVideoLoaded() { _rewardedVideoLoaded(); }
    void OnInterstitialTimerElapsed() { _isInterTimerElapsed = true; }
    void ResetInterstitialTimer();

    Ref<IAdvertisingSdk> _sdk;
    CallbackList<> _onRewardedShown, _onRewardedFinished, _rewardedVideoLoaded;
    // Filled by a request and emptied when its result arrives.
    Action<RewardedAdOutcome> _rewardedWatched;
    Action<> _interstitialWatched;
    int _levelToStartInterstitial = 0;
    // Starts as false, so the first interstitial has to wait for the timer too.
    bool _isInterTimerElapsed = false;
    bool _canSkip = false;
};

// Creates the manager in the container and binds it to the interface that callers ask for.
class AdManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Create<AdManager>().As<IAdManager>(); }
};
