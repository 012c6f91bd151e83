/*
 * Drives rewarded videos and interstitials through the advert manager and checks who may show one,
 * when, and what is reported back. The fixture collects the outcome of each video in a list, so a
 * missing or repeated report shows up as a wrong length. Some tests also call the advertising SDK
 * directly, to send a result that no tap would cause.
 */
#include "engine/ui/button.h"
#include "foundation/startup/i_scene_manager.h"
#include "gameplay/game_manager.h"
#include "services/advertising/i_ad_manager.h"
#include "support/game_test.h"

namespace {

using enum RewardedAdOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

class AdvertisingTest : public GameTest {
protected:
    /// On behalf of the scene, as a button would.
    void AskForVideo() {
        // The manager object goes along with the callback as its owner; once its scene is gone,
        // the outcome is not delivered.
        Resolve<IAdManager>()->ShowRewarded(
            RewardedAdCategory::Other, RewardedAdSource::Other, RewardedAdId::DiscountRewardedAd,
            {driver->Manager().Get(), [this](RewardedAdOutcome outcome) { outcomes.push_back(outcome); }});
    }

    std::vector<std::string> ReachableNames() const {
        std::vector<std::string> names;
        for (const auto& reachable : Ui::ReachableButtons()) names.push_back(reachable.button->Object().name);
        return names;
    }

    // Moves the wall clock, then lets the game run briefly before asking. Repeated calls add up.
    bool CanShowInterstitialAfter(double seconds) {
        driver->GetHost().AdvanceWallClock(seconds);
        Wait(0.1);
        return Resolve<IAdManager>()->CanShowInterstitial();
    }

    std::vector<RewardedAdOutcome> outcomes;
};

TEST_F(AdvertisingTest, AVideoTakesTheScreenPausesTheGameAndReportsOnce) {
    Start();
    AskForVideo();
    EXPECT_THAT(ReachableNames(), ElementsAre("AdSkip"));
    EXPECT_EQ(Time::Scale(), 0);
    // The video lasts five seconds: at 4.9 it can only be skipped, at 5.1 only closed. The waits
    // work although the game's time scale is 0.
    Wait(4.9);
    EXPECT_THAT(ReachableNames(), ElementsAre("AdSkip"));
    Tap("AdSkip");
    EXPECT_THAT(outcomes, ElementsAre(Skipped));

    AskForVideo();
    Wait(5.1);
    EXPECT_THAT(ReachableNames(), ElementsAre("AdClose"));
    Tap("AdClose");
    // A second result for a video that was already closed must not reach the callback.
    Resolve<IAdvertisingSdk>()->RewardedResult(Finished);
    EXPECT_THAT(outcomes, ElementsAre(Skipped, Finished));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(CanTap("Start"));
}

TEST_F(AdvertisingTest, ARewardDiesWithItsScene) {
    Start();
    AskForVideo();
    Resolve<ISceneManager>()->LoadScene("Game");
    Wait(0.1);
    EXPECT_EQ(Time::Scale(), 1);
    // The video outlives the scene that asked for it and can be watched to its end, but nobody is
    // rewarded.
    WatchVideo();
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(AdvertisingTest, ARequestDuringAVideoIsRefusedAndLeavesItsRewardAlone) {
    Start();
    AskForVideo();
    int intrusions = 0;
    const auto intrude = [&] { ++intrusions; };
    // A refused request never calls back, not even to report a failure.
    Resolve<IAdManager>()->ShowRewarded(RewardedAdCategory::Other, RewardedAdSource::Other,
                                        RewardedAdId::BallRewardedAd, {driver->Manager().Get(), intrude});
    Resolve<IAdManager>()->ShowInterstitial(InterstitialAdSource::Other, {driver->Manager().Get(), intrude});
    WatchVideo();
    EXPECT_THAT(outcomes, ElementsAre(Finished));
    EXPECT_EQ(intrusions, 0);
}

TEST_F(AdvertisingTest, WithoutAdvertsARequestDoesNothing) {
    SetServices({{"adsAvailable", false}});
    Start();
    AskForVideo();
    Wait(6);
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(CanTap("Start"));
}

TEST_F(AdvertisingTest, OnlyAListedUserHasRewardsAtOnce) {
    // The list is split at commas and not trimmed, so in "you, me" the second name begins with a
    // space and does not match "me".
    const std::tuple<std::string, std::string, bool> cases[]{
        {"me", "you,me", true}, {"me", "you, me", false}, {"", "", false}};
    for (const auto& [id, list, isSkippable] : cases) {
        outcomes.clear();
        SetServices({{"advertisingId", id}, {"remoteValues", {{"skippableUserList", list}}}});
        Start();
        AskForVideo();
        // Nothing was watched or tapped, so a listed user's outcome must arrive within the request
        // itself.
        EXPECT_EQ(outcomes, isSkippable ? std::vector{Finished} : decltype(outcomes){}) << list;
    }
}

TEST_F(AdvertisingTest, InterstitialsWaitForTheirLevelAndKeepTheirDistanceFromAnyAdvert) {
    Start({{"level_index", 4}});
    EXPECT_FALSE(CanShowInterstitialAfter(1000));

    SetRemoteValues({{"levelToStartInterstitial", "4"}});
    Restart();
    // 85 seconds are too few, and 5 more make the 90 that are needed.
    EXPECT_FALSE(CanShowInterstitialAfter(85));
    EXPECT_TRUE(CanShowInterstitialAfter(5));

    int watched = 0;
    Resolve<IAdManager>()->ShowInterstitial(InterstitialAdSource::LevelComplete,
                                            {driver->Manager().Get(), [&] { ++watched; }});
    Wait(1.9);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(ReachableNames(), IsEmpty());
    Tap("AdClose");
    // Repeats the dismissal, which must not call back a second time.
    Resolve<IAdvertisingSdk>()->InterstitialDismissed();
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(CanShowInterstitialAfter(80));

    AskForVideo();
    Tap("AdSkip");
    // The skipped video started the count afresh: without that, 80 + 80 seconds since the
    // interstitial would be enough.
    EXPECT_FALSE(CanShowInterstitialAfter(80));
    EXPECT_TRUE(CanShowInterstitialAfter(10));
}

}  // namespace
