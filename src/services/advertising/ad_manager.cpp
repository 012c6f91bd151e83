/*
 * Turns the game's requests into calls on the advertising service and leads its events back. A
 * request stores its action, and the event that ends the advert takes the action out and runs it,
 * so that it cannot run twice. Videos and interstitials share the shown and finished lists, and
 * both restart the timer that makes the next interstitial due. For a skippable user the closing
 * step runs at once, with no advert.
 */
#include "services/advertising/ad_manager.h"

#include <array>
#include <cstddef>
#include <utility>

#include "engine/injection/injector.h"
#include "sdk/i_advertising_sdk.h"
#include "services/timers/timer_manager.h"

namespace {

/// In the order of `RewardedAdId`.
constexpr std::array PlacementNames{
    "BallRewardedAd",
    "CollectibleBallCapacityRewardedAd",
    "CharacterCountRewardedAd",
    "HoopBoostRewardedAd",
    "FloorRewardedAd",
    "GateCapacityRewardedAd",
    "EvolveRewardedAd",
    "ArmSleeveRewardedAd",
    "SneakerRewardedAd",
    "LevelEndIncomeRewardedAd",
    "DiscountRewardedAd",
    "BallIncrementalButtonRewardedAd",
    "CharacterIncrementalButtonRewardedAd",
    "SpeedIncrementalButtonRewardedAd",
    "IncomeIncrementalButtonRewardedAd",
    "TeamSelectionButtonRewardedAd",
};
// Compares counts, not order, and relies on this id staying the last: its value of 15 plus 1 must
// match the 16 names.
static_assert(PlacementNames.size() == static_cast<std::size_t>(RewardedAdId::TeamSelectionButtonRewardedAd) + 1);

}  // namespace

void AdManager::Inject(Injector& inject) {
    inject(_sdk);
}

void AdManager::Initialize() {
    // Starting before subscribing misses nothing, as the service raises no event inside the call
    // that led to it.
    _sdk->Start(/*debug=*/false);
    _sdk->Initialized.Add(this, &AdManager::OnSdkInit);
    _sdk->InterstitialShown.Add(this, &AdManager::OnInterstitialShown);
    _sdk->InterstitialDismissed.Add(this, &AdManager::OnInterstitialDismissed);
    _sdk->RewardedResult.Add(this, &AdManager::OnRewardedAdResultCallback);
    _sdk->RewardedVideoLoaded.Add(this, &AdManager::OnRewardedVideoLoaded);
}

void AdManager::ShowInterstitial(InterstitialAdSource source, Action<> interstitialWatched) {
    // Tests readiness but not the interval, which callers check through `CanShowInterstitial`. A
    // refused request leaves the stored action alone.
    if (!_canSkip && !_sdk->IsInterstitialReady()) return;
    _interstitialWatched = std::move(interstitialWatched);
    if (_canSkip) {
        // Raises the finished list without the shown list before it, so listeners must cope with
        // an end that had no beginning.
        OnInterstitialDismissed();
        return;
    }
    _sdk->ShowInterstitial(static_cast<int>(source));
    ResetInterstitialTimer();
}

void AdManager::ShowRewarded(RewardedAdCategory rewardedAdCategory, RewardedAdSource rewardedAdSource,
                             RewardedAdId rewardedAdId, Action<RewardedAdOutcome> rewardedAction) {
    // A refused request must not take over the reward of a video that is running.
    if (!_canSkip && !CanShowRewardedVideo()) return;
    _rewardedWatched = std::move(rewardedAction);
    if (_canSkip) {
        OnRewardedAdResultCallback(RewardedAdOutcome::Finished);
        return;
    }
    _sdk->ShowRewardedVideo(static_cast<int>(rewardedAdCategory), static_cast<int>(rewardedAdSource),
                            PlacementNames.at(static_cast<std::size_t>(rewardedAdId)));
    // The service has no event for a video that appears, so the list is raised here. For an
    // interstitial, `OnInterstitialShown` does it.
    _onRewardedShown();
}

void AdManager::CheckTimerStartByLevel(int level) {
    // The state test keeps later levels from restarting a timer that is under way. With a start
    // level of 5, levels 1 to 4 do nothing.
    if (level >= _levelToStartInterstitial && TimerManager::GetTimerState(InterTimerKey) == TimerStates::Generated) {
        TimerManager::StartTimer(InterTimerKey);
    }
}

bool AdManager::CanShowInterstitial() const {
    return _isInterTimerElapsed && _sdk->IsInterstitialReady();
}

void AdManager::GenerateInterstitialTimer(float interstitialInterval, int levelToStartInterstitial) {
    // Once the key is taken, the whole call is ignored, the new start level included.
    if (!TimerManager::IsUnique(InterTimerKey)) return;
    _levelToStartInterstitial = levelToStartInterstitial;
    const TimerData interTimer{.Id = InterTimerKey,
                               .MaxDesiredSeconds = interstitialInterval,
                               .OnComplete = {this, &AdManager::OnInterstitialTimerElapsed},
                               .DontDestroyOnLoad = true};
    TimerManager::GenerateTimer(interTimer);
}

bool AdManager::CanShowRewardedVideo() const {
    return _sdk->IsRewardedVideoAvailable();
}

void AdManager::OnSdkInit() {
    if (!_canSkip) _sdk->LoadBanner();
}

void AdManager::OnInterstitialShown() {
    ResetInterstitialTimer();
    _onRewardedShown();
}

void AdManager::OnInterstitialDismissed() {
    // Guarded, so that the game is unpaused whatever the action does.
    Guarded(std::exchange(_interstitialWatched, {}));
    _onRewardedFinished();
}

void AdManager::OnRewardedAdResultCallback(RewardedAdOutcome result) {
    // Taken out first, so that a new request made by a listener or by the action itself keeps its
    // own action. The reward comes last, after the listeners have heard that the screen is free.
    const auto watched = std::exchange(_rewardedWatched, {});
    ResetInterstitialTimer();
    _onRewardedFinished();
    watched(result);
}

void AdManager::ResetInterstitialTimer() {
    TimerManager::StopTimer(InterTimerKey);
    TimerManager::StartTimer(InterTimerKey);
    // No interstitial is due again until the timer has completed once more.
    _isInterTimerElapsed = false;
}
