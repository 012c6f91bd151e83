/*
 * Checks when the career view opens by itself, what it shows, and how it gives way to popups, runs
 * and its own closing. Each test starts from a record with a flag such as isTeamViewShown or
 * isLeagueTransferShown still unset, lets time pass, and then looks at which texts are visible and
 * which buttons can be tapped. A restart tells an opening that is remembered from one that would
 * come again.
 */
#include <fmt/format.h>

#include "career_test.h"

namespace {

using CareerViewTest = CareerTest;

TEST_F(CareerViewTest, EachTabOpensByItselfOnceWhenItUnlocks) {
    Start(Career(1));
    // Copied, because the loop starts new games while it still reads the unlock counts.
    const OfferTables tables = GetOfferTables();
    struct Case {
        const char* flag;
        int offers;
        const char* tab;
        const char* sign;
    };
    for (const Case& c : {Case{"isTransferViewShown", tables.transferTabOffers, "TransferTab", "STATE LEAGUE"},
                          Case{"isTeamViewShown", tables.teamTabOffers, "TeamTab", "Three Points"},
                          Case{"isManagerViewShown", tables.managerTabOffers, "ManagerTab", "Team Discount"}}) {
        SCOPED_TRACE(c.tab);
        // Already unlocked as the scene starts, which is while the view is still setting itself up.
        Start(Career(c.offers, {{c.flag, false}}));
        Wait(1);
        EXPECT_TRUE(Shows(c.sign));
        // With the view open over the menu, the level's own start button must be out of reach.
        EXPECT_FALSE(CanTap("Start"));
        Tap("CareerClose");
        WaitForButton("CareerOpen");
        Restart();
        Wait(2);
        // The flag was saved at the first opening, so two seconds after a restart the menu is
        // still free.
        EXPECT_TRUE(CanTap("Start"));

        // The second half begins one offer short of the unlock. For a count of 1 that would be a
        // record with no accepted offer, for which Career makes no valid team: 50 * (0 - 1) + 29
        // is -21.
        if (c.offers == 1) continue;
        Start(ReadyToTransfer(c.offers - 1, {{c.flag, false}, {"coins", 1e6}}));
        OpenTab(c.tab);
        // The tab is still locked, so tapping it shows nothing of its content. The transfer then
        // brings the count to the unlock, and the tab opens without another tap.
        EXPECT_FALSE(Shows(c.sign));
        Tap("TransferTab");
        Tap("BuyTeam");
        EXPECT_TRUE(Shows(c.sign));
    }
}

TEST_F(CareerViewTest, ItOpensByItselfOnlyOnceThePopupsBeforeTheLevelHaveClosed) {
    SetRemoteValues({{"isGateCapacityRewardPopupActiveAtStart", "3,4"}, {"isEvolveRewardPopupActiveAtStart", "3,4"}});
    const std::string sign = "Sign for a team in a higher league";
    // The first team, chosen at level 3, unlocks the Transfer tab; at level 4 it is unlocked as the scene starts.
    for (const Json& record : {Json{{"level_index", 3}}, Career(1, {{"isTransferViewShown", false}})}) {
        SCOPED_TRACE(record.dump());
        Start(record);
        if (record["level_index"] == 3) Tap("FirstTeam");
        for (const char* popup : {"Gate Boost", "Evolve"}) {
            int framesTogether = 0;
            // The condition also serves as a probe: each time it is asked, it notes whether the
            // view's text is already showing. A short overlap before the popup is ready is caught
            // this way, where a look afterwards would miss it.
            WaitUntil([&] {
                framesTogether += Shows(sign) ? 1 : 0;
                return CanTap("Reject");
            });
            EXPECT_TRUE(Shows(popup));
            EXPECT_EQ(framesTogether, 0) << popup;
            Tap("Reject");
        }
        WaitForButton("CareerClose", 2);
        Wait(1);
        EXPECT_TRUE(Shows(sign));
        Tap("CareerClose");
        WaitForButton("Start");
    }
}

TEST_F(CareerViewTest, NothingIsBoughtWhileItFadesAwayAndItRemembersItsTab) {
    Start(Career(9, {{"coins", 1e6}}));
    OpenTab("TeamTab");
    Wait(1);
    // The place of the card is kept from before the closing, so that the tap can land there while
    // the view fades, whatever the button's state is by then.
    const auto card = driver->FindButton("SuccessUpgrade").value();
    Tap("CareerClose");
    driver->Tap(card);
    EXPECT_EQ(Saved("coins"), 1e6);
    // Nor may the tap go through to the menu behind and start a run.
    EXPECT_EQ(driver->State(), GameStates::Idle);

    Tap("CareerOpen");
    Wait(1);
    // The card can be tapped without choosing a tab first, so the view came back on the team tab.
    EXPECT_TRUE(CanTap("SuccessUpgrade"));
}

TEST_F(CareerViewTest, OpeningCancelsTheHideOfTheLastClosing) {
    Start(ReadyToTransfer(1, {{"isLeagueTransferShown", false}}));
    // Close it so late that the card's own opening falls between the tap and the hide.
    const double openedAfter = [&] {
        const double start = driver->Seconds();
        WaitForButton("CareerClose");
        return driver->Seconds() - start;
    }();
    Start(ReadyToTransfer(1, {{"isLeagueTransferShown", false}}));
    const double due = driver->Seconds() + openedAfter;
    Tap("CareerOpen");
    // If the card opened after 1.2 seconds, the close is tapped after about 1.11. The hide that
    // follows a closing is then still pending when the card opens the view.
    WaitUntil([&] { return driver->Seconds() > due - 0.09; });
    Tap("CareerClose");
    // Makes sure that the card had not opened before the closing tap. Otherwise the two would not
    // overlap and the checks below would prove nothing.
    ASSERT_EQ(Record()["isLeagueTransferShown"], false);
    Wait(1);
    EXPECT_TRUE(CanTap("BuyTeam"));
    EXPECT_TRUE(CanTap("CareerClose"));
}

TEST_F(CareerViewTest, TheFirstLeagueCardDoesNotOpenItOverARunButInTheNextScene) {
    Start(ReadyToTransfer(1, {{"isLeagueTransferShown", false}}));
    Tap("Start");
    Wait(2);
    EXPECT_FALSE(CanTap("CareerClose"));
    // The flag is still unset, so the card was held back rather than used up, and the next scene
    // can show it.
    EXPECT_EQ(Record()["isLeagueTransferShown"], false);

    Restart();
    WaitForButton("BuyTeam", 2);
    Restart();
    Wait(2);
    EXPECT_TRUE(CanTap("Start"));
}

TEST_F(CareerViewTest, TheFirstLeagueCardIsNotSpentUnderAPopup) {
    // A standing of 1 brings up the promotion, whose popup covers the menu when the card would be
    // due.
    Start(ReadyToTransfer(1, {{"isLeagueTransferShown", false}, {"playerTeamStanding", 1}}));
    Wait(3);
    Tap("FirstTeam");
    Wait(3);
    EXPECT_TRUE(CanTap("Start")) << "the card went with the promotion";
    EXPECT_EQ(Record()["isLeagueTransferShown"], false);
}

TEST_F(CareerViewTest, ALeagueCardSaysWhatItStillNeeds) {
    Start(ReadyToTransfer(2, {{"numberOfLevelCompletionsInTheSameTeam", 3}}));
    Tap("CareerOpen");
    Wait(1);
    const auto& cards = GetOfferTables().cards;
    EXPECT_FALSE(Shows("LOCAL LEAGUE"));
    // Three finished levels count towards the league the player is in. The league after it asks
    // for its full number, as nothing has been played there yet.
    EXPECT_TRUE(Shows(fmt::format("Play {} games more at Local League", cards[1].games - 3)));
    EXPECT_TRUE(Shows(fmt::format("Play {} games more at Urban League", cards[2].games)));
    EXPECT_FALSE(CanTap("BuyTeam"));

    // The record has 99 finished levels, so the missing upgrades are what keeps this card locked.
    Start(ReadyToTransfer(8, {{"characterUpgradeButtonCount", 0}}));
    Tap("CareerOpen");
    Wait(1);
    EXPECT_THAT(Texts(), testing::Contains(testing::EndsWith("Evolve to unlock!")));
    EXPECT_FALSE(CanTap("BuyTeam"));
}

}  // namespace
