#pragma once

#include "engine/core/callback.h"
#include "sdk/rewarded_ad_outcome.h"

/// Where a video is offered. The member's name is the placement that the advertising service is told.
enum class RewardedAdId {
    BallRewardedAd,
    CollectibleBallCapacityRewardedAd,
    CharacterCountRewardedAd,
    HoopBoostRewardedAd,
    FloorRewardedAd,
    GateCapacityRewardedAd,
    EvolveRewardedAd,
    ArmSleeveRewardedAd,
    SneakerRewardedAd,
    LevelEndIncomeRewardedAd,
    DiscountRewardedAd,
    BallIncrementalButtonRewardedAd,
    CharacterIncrementalButtonRewardedAd,
    SpeedIncrementalButtonRewardedAd,
    IncomeIncrementalButtonRewardedAd,
    TeamSelectionButtonRewardedAd
};

// The advertising service knows these by their numbers.
enum class RewardedAdCategory { Upgrade, Cosmetic, Booster, Income, Gatcha, Level, Other };
enum class RewardedAdSource { NormalLevel, Shop, SpecialLevel, Meta, IapStore, LiveEvent, Other };
enum class InterstitialAdSource { InLevel, LevelComplete, LevelFail, Restart, InMeta, InSideLoop, Other };

/// Shows videos and paces interstitials. A request that cannot be served does nothing and never calls back; one that
/// can calls back at most once, and only while its action's owner lives.
class IAdManager {
public:
    virtual ~IAdManager() = default;

    /// A video or an interstitial has taken the screen.
    virtual CallbackList<>& OnRewardedShown() = 0;
    /// It has given the screen back.
    virtual CallbackList<>& OnRewardedFinished() = 0;
    virtual CallbackList<>& RewardedVideoLoaded() = 0;

    virtual void ShowInterstitial(InterstitialAdSource source, Action<> interstitialWatched) = 0;
    virtual void ShowRewarded(RewardedAdCategory rewardedAdCategory, RewardedAdSource rewardedAdSource,
                              RewardedAdId rewardedAdId, Action<RewardedAdOutcome> rewardedAction) = 0;

    virtual void CheckTimerStartByLevel(int level) = 0;
    [[nodiscard]] virtual bool CanShowInterstitial() const = 0;
    virtual void GenerateInterstitialTimer(float interstitialInterval, int levelToStartInterstitial) = 0;
    /// A skippable user sees no advertisement, and has every reward at once.
    virtual void SetCanSkippableUser(bool canSkip) = 0;
    [[nodiscard]] virtual bool CanShowRewardedVideo() const = 0;
};
