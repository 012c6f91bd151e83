/*
 * Plays a level to its result popup and checks what each answer does to the saved money and to the
 * loading of the next scene. The fixture keeps the balance that the run earned and counts scene
 * loads, so the tests can tell a payment from a promise and one load from several.
 */
#include <set>

#include "engine/core/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/composition/game_scene_mediator.h"
#include "screens/results/level_finished_popup_view.h"
#include "screens/results/money_booster_bar.h"
#include "support/game_test.h"

namespace {

class ResultPopup : public GameTest {
protected:
    // The whole balance is taken as the earnings, so the given record must not bring coins of its
    // own. A failed ASSERT leaves only this helper, not the test that called it.
    void FinishFirstLevel(Json record = Json::object()) {
        Start(std::move(record));
        RunToTheEnd();
        WaitForButton("Claim");
        popup = FindFirst<LevelFinishedPopupView>();
        earned = Coins();
        ASSERT_GT(earned, 0);
        // Added after the start, so the load that opened the game is not counted.
        SceneLoader::Current().SceneLoaded.Add(&listener, [this] { ++loads; });
    }

    float Coins() const { return Record()["coins"]; }
    int Multiplier() const { return popup->moneyBoosterBar->X(); }

    Ref<LevelFinishedPopupView> popup;
    float earned = 0;
    Tracked listener;
    int loads = 0;
};

TEST_F(ResultPopup, PaysTheMultiplierThatTheArrowStoppedOnOnlyForAFinishedVideo) {
    FinishFirstLevel();
    std::set<int> passed;
    // The comma operator notes the current multiplier at every poll; three different ones prove
    // that the arrow moves.
    WaitUntil([&] { return passed.insert(Multiplier()), passed.size() == 3; }, 2);
    EXPECT_FALSE(CanTap("Reject"));
    Tap("Claim");
    // Read after the tap, because the arrow moves until then.
    const int multiplier = Multiplier();
    Tap("AdSkip");
    Wait(0.7);
    EXPECT_EQ(Coins(), earned);
    EXPECT_EQ(Multiplier(), multiplier);
    EXPECT_EQ(popup->coinsText->text, NumberText::OneDecimal(earned * static_cast<float>(multiplier)) + "$");

    Tap("Claim");
    WatchVideo();
    WaitForStartScreen();
    EXPECT_FLOAT_EQ(Coins(), earned * static_cast<float>(multiplier));
    EXPECT_EQ(Record()["netWorth"], Record()["coins"]);
    EXPECT_THAT(Texts(), testing::Contains("Game 2"));
}

TEST_F(ResultPopup, PaysAndLoadsOnceForAnyNumberOfAnswers) {
    FinishFirstLevel({{"skipItCount", 3}});
    const auto multiplier = static_cast<float>(Multiplier());
    // Calls the handlers directly, so the later answers arrive even if the popup no longer takes
    // taps. The first claim spends one skip-it, 3 to 2, and the rest must change nothing.
    for (const auto& button : {popup->claimButton, popup->claimButton, popup->rejectButton, popup->claimButton})
        button->onClick();
    Wait(1);
    EXPECT_FLOAT_EQ(Coins(), earned * multiplier);
    EXPECT_EQ(Record()["skipItCount"], 2);
    EXPECT_EQ(loads, 1);
}

TEST_F(ResultPopup, RejectingKeepsTheRunsMoneyAndWaitsForADueInterstitial) {
    SetRemoteValues({{"interstitialInterval", "1"}, {"levelToStartInterstitial", "1"}});
    FinishFirstLevel();
    Tap("Reject");
    WaitForButton("AdClose", 30);
    EXPECT_EQ(driver->Advert(), AdvertKind::Interstitial);
    // The next scene has to wait until the advert is closed.
    EXPECT_EQ(loads, 0);
    Tap("AdClose");
    Wait(0.5);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Coins(), earned);
}

TEST_F(ResultPopup, TheFirstLevelsMoneyBuysAnUpgrade) {
    FinishFirstLevel();
    Tap("Reject");
    Tap("IncomeUpgrade");
    EXPECT_EQ(Record()["incomeButtonCount"], 1);
}

TEST_F(ResultPopup, AFailedLevelIsPlayedAgain) {
    Start({{"level_index", 2}});
    Resolve<GameSceneMediator>()->OnLevelFail();
    EXPECT_THAT(Texts(), testing::Contains("+0"));
    Tap("PlayAgain");
    WaitForButton("Start", 2);
    EXPECT_EQ(Record()["level_index"], 2);
}

}  // namespace
