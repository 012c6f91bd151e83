/*
 * Runs the reward popups that open before and after a level and checks their order, their answers
 * and what they save. Remote values decide on which levels each popup is offered, so they are set
 * before the game starts. Tests then answer popups one at a time, comparing the record before and
 * after. Two long runs play ten levels with a single answer to show that the chains never block
 * the game.
 */
#include "engine/ui/button.h"
#include "gameplay/squad/i_player_data_provider.h"
#include "screens/results/level_finished_popup_view.h"
#include "screens/rewards/reward_popup.h"
#include "support/game_test.h"

namespace {

using testing::Contains;

// The title is the name of the popup's object, and savedTier is the record key that a claim raises
// by one.
struct Offer {
    const char* title;
    const char* savedTier;
};

constexpr Offer Gate{"Gate Boost", "gateIndex"};
constexpr Offer Floor{"New Court", "floorLevel"};
constexpr Offer Hoop{"New Hoops", "hoopLevel"};
constexpr Offer Ball{"Ball Boost", "collectableBallIndex"};
constexpr Offer Evolve{"Evolve", "playerLevel"};
constexpr Offer Sleeve{"New Sleeves", "sleeveIndex"};
constexpr Offer Sneaker{"New Sneakers", "sneakerIndex"};

class PopupChains : public GameTest {
protected:
    // Takes levels as a comma-separated list such as "1,2,3". Five kinds are offered both before
    // and after a level. Sleeves, sneakers and the double shooter come only before it, and their
    // keys are spelled differently, so they are set separately.
    static Json EveryOfferOn(const std::string& levels) {
        Json values;
        for (const std::string kind : {"GateCapacity", "Floor", "HoopBoost", "CollectibleBallCapacity", "Evolve"}) {
            values["is" + kind + "RewardPopupActiveAtStart"] = levels;
            values["is" + kind + "RewardPopupActiveAtEnd"] = levels;
        }
        values["armSleeveRewardPopupActivateAtStart"] = levels;
        values["sneakerRewardPopupActivateAtStart"] = levels;
        values["isDoubleShooterRewardPopupActiveAtStart"] = levels;
        return values;
    }

    /// The title of the one reward popup that is open.
    std::string OpenPopup() {
        WaitForButton("Claim", 5);
        const auto open = FindAll<RewardPopup>();
        // If more than one popup is open, the count is returned in place of a title, so the failed
        // comparison shows it.
        return open.size() == 1 ? open.front()->Object().name : std::to_string(open.size()) + " popups";
    }

    void ClaimWithVideo(const Offer& offer) {
        EXPECT_EQ(OpenPopup(), offer.title);
        const int tier = Record()[offer.savedTier];
        Tap("Claim");
        WatchVideo();
        EXPECT_EQ(Record()[offer.savedTier], tier + 1) << offer.title;
    }

    /// From a new save, giving every popup the same answer.
    void PlayTenLevels(const std::string& answer) {
        options.framesPerSecond = 10;
        Start();
        WaitUntil(
            [&] {
                // Start comes last, so a choice or popup that can be tapped is answered before the
                // next level begins.
                for (const std::string& name :
                     {std::string("FirstTeam"), answer, std::string("CareerClose"), std::string("Start")}) {
                    if (CanTap(name)) Tap(name);
                }
                // Checked on each poll, so an advert at any polled moment of the ten levels fails
                // the test.
                EXPECT_EQ(driver->Advert(), AdvertKind::None);
                // A new save begins at level 1, so 11 means ten levels are done.
                return Record()["level_index"] == 11;
            },
            1200);
    }
};

TEST_F(PopupChains, BothRunInOrderAndEveryClaimReachesItsTier) {
    SetRemoteValues(EveryOfferOn("3"));
    Start({{"level_index", 3}});
    Tap("FirstTeam");
    // This is also the order in which the popups must open; ClaimWithVideo checks each title
    // before claiming.
    for (const Offer& offer : {Gate, Floor, Hoop, Ball, Evolve, Sleeve, Sneaker}) ClaimWithVideo(offer);
    EXPECT_EQ(OpenPopup(), "Double Shooter");
    Tap("Claim");
    WatchVideo();
    // The double shooter saves no tier; it adds a second character for the level.
    EXPECT_EQ(Resolve<IPlayerDataProvider>()->CurrentCharacterCount(), 2);

    Wait(3);
    if (CanTap("CareerClose")) Tap("CareerClose");
    RunToTheEnd();
    for (const Offer& offer : {Gate, Floor, Hoop, Ball, Evolve}) {
        // The level number must not move on until the popups after the level have been answered.
        EXPECT_EQ(Record()["level_index"], 3);
        ClaimWithVideo(offer);
    }
    Wait(5);
    EXPECT_THAT(Texts(), Contains("Game 3\nCompleted"));
    // Inactive objects are included, so a second, hidden result screen would be found too.
    EXPECT_EQ(FindAll<LevelFinishedPopupView>(Search::IncludeInactive).size(), 1u);
    EXPECT_EQ(Record()["level_index"], 4);
}

TEST_F(PopupChains, APopupAnswersOnceForEachOpening) {
    SetRemoteValues(EveryOfferOn("2"));
    Start({{"level_index", 2}, {"skipItCount", 2}});

    // Fingers that go on tapping while it closes.
    WaitForButton("Reject");
    // Both places are noted while the popup is open, since its buttons cannot be looked up once it
    // closes.
    const Vec2 claim = driver->ToFraction(driver->FindButton("Claim")->point);
    const Vec2 reject = driver->ToFraction(driver->FindButton("Reject")->point);
    // Only the first tap counts: one skip it is spent, the gate rises from 0 to 1, and the next
    // popup is left unanswered.
    for (const Vec2& point : {claim, claim, reject, claim}) driver->TapAt(point);
    EXPECT_EQ(OpenPopup(), Floor.title);
    EXPECT_EQ(Record()[Gate.savedTier], 1);
    EXPECT_EQ(Record()["skipItCount"], 1);

    // Several answers within one frame.
    WaitForButton("Reject");
    const auto claimButton = driver->FindButton("Claim")->button;
    const auto rejectButton = driver->FindButton("Reject")->button;
    // Calling the handlers directly puts three answers into one frame, with no time for the popup
    // to close between them. The first one wins again.
    for (const auto& button : {claimButton, rejectButton, claimButton}) button->onClick();
    EXPECT_EQ(OpenPopup(), Hoop.title);
    EXPECT_EQ(Record()[Floor.savedTier], 1);
    EXPECT_EQ(Record()["skipItCount"], 0);
    // Both skip its are gone, so the next popup offers a video instead.
    EXPECT_THAT(Texts(), Contains("FREE"));
}

TEST_F(PopupChains, DecliningGrantsNothingAndNeverUncoversTheStartScreen) {
    SetRemoteValues(EveryOfferOn("2"));
    // Sleeves and sneakers are past their last tier and are not offered, which is why they are
    // missing from the titles below.
    Start({{"level_index", 2}, {"sleeveIndex", 99}, {"sneakerIndex", 99}});
    const Json before = Record();

    Tap("Claim");
    Tap("AdSkip");
    for (const char* title : {Floor.title, Hoop.title, Ball.title, Evolve.title, "Double Shooter"}) {
        WaitUntil([&] {
            // Looks at the reachable buttons on each poll between two popups, so the start button
            // showing through even briefly is caught.
            for (const auto& reachable : Ui::ReachableButtons()) {
                EXPECT_THAT(reachable.button->Object().name, testing::AnyOf("Claim", "AdSkip")) << "before " << title;
            }
            return CanTap("Claim");
        });
        EXPECT_EQ(OpenPopup(), title);
        Wait(1.7);
        // Declining becomes possible only after a delay, so the tap that follows has to wait for
        // the button.
        EXPECT_FALSE(CanTap("Reject"));
        Tap("Reject");
    }
    WaitForButton("Start", 1);
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(Resolve<IPlayerDataProvider>()->CurrentCharacterCount(), 1);
}

TEST_F(PopupChains, AFinishedTrainingWithoutAKnownTeamAsksForOneAtAnyLevel) {
    // Training is finished but 9999 is no known team, so the choice has to come up even at level
    // 7, and the coins must survive it.
    Start({{"level_index", 7}, {"coins", 55}, {"isCareerTrainingCompleted", true}, {"playerTeamId", 9999}});
    EXPECT_FALSE(CanTap("Start"));
    Tap("FirstTeam");
    EXPECT_NE(Record()["playerTeamId"], 9999);
    EXPECT_EQ(Record()["coins"], 55);
}

TEST_F(PopupChains, TenLevelsPlayWithoutAdvertisements) {
    SetServices({{"adsAvailable", false}, {"remoteValues", EveryOfferOn("1,2,3,4,5,6,7,8,9,10")}});
    PlayTenLevels("Reject");
    // Declining each offer leaves the gate at its first tier.
    EXPECT_EQ(Record()["gateIndex"], 0);
}

TEST_F(PopupChains, TenLevelsPlayForAUserWhoSkipsEveryVideo) {
    Json values = EveryOfferOn("1,2,3,4,5,6,7,8,9,10");
    // The list names the same advertising id as the services below, so claims are granted without
    // showing a video.
    values["skippableUserList"] = "friend";
    SetServices({{"advertisingId", "friend"}, {"remoteValues", values}});
    PlayTenLevels("Claim");
    // One gate offer before and one after each of ten levels makes up to 20 claims, of which at
    // least 19 must have been saved.
    EXPECT_GE(Record()["gateIndex"], 19);
}

}  // namespace
