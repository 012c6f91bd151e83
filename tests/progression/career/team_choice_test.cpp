/*
 * Plays the team choice through the running game: when it is asked for, what each card costs, what
 * the chosen team changes in the save, and how standings are repaired, promoted and shown. Tests
 * start the game from a record, tap buttons by name and then compare the saved values with the
 * offer and league tables the game loaded. Offered takes a zero-based offer and card, while Career
 * takes a league number from 1, so Career(1) at the top leads to Offered(1, ...).
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "career_test.h"
#include "content/teams/team_names.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "progression/career/leaderboard_ui_entity.h"

using testing::IsSupersetOf;

namespace {

using TeamChoiceTest = CareerTest;

// The choice appears at level 3 and not at level 2. Its income and success bonuses are added to
// the saved values, and the hoop and the sky each move on by one.
TEST_F(TeamChoiceTest, ANewPlayerMustChooseAtLevelThreeAndTheGameChangesWithIt) {
    Start({{"level_index", 2}});
    EXPECT_FALSE(CanTap("FirstTeam"));
    EXPECT_FALSE(CanTap("CareerOpen"));

    Start({{"level_index", 3}, {"incomeIncrement", 2.5}, {"levelEndPointStartingValue", 1.2}});
    WaitForButton("FirstTeam");
    const TeamUpgradeData& terms = Offered(0, 0);
    // Success is shown at ten times its saved value, so the 1.2 above reads as 12. A bonus of 0.5
    // would give "12 -> 17".
    const std::string success = fmt::format("12 -> {}", RoundToInt(12 + terms.success * 10));
    EXPECT_THAT(Texts(), IsSupersetOf<std::string>({"Training Completed", "School League", success}));
    // A tap beside the cards must neither dismiss the choice nor start play behind it.
    driver->TapAt({0.5f, 0.9f});
    EXPECT_EQ(driver->State(), GameStates::Idle);

    const Json before = Record();
    // The button is looked up once, so the second tap goes to the same place even if the first has
    // already been accepted. The sums below hold only if the bonus was added a single time.
    const auto button = driver->FindButton("FirstTeam").value();
    driver->Tap(button);
    driver->Tap(button);
    Tap("CareerClose");
    WaitForButton("Start");

    EXPECT_EQ(Record()["isCareerTrainingCompleted"], true);
    EXPECT_EQ(Saved("playerTeamId"), static_cast<float>(terms.teamID));
    EXPECT_EQ(Saved("currentTransferOfferId"), 1);
    EXPECT_FLOAT_EQ(Saved("incomeIncrement"), 2.5f + terms.income);
    EXPECT_FLOAT_EQ(Saved("levelEndPointStartingValue"), 1.2f + terms.success);
    EXPECT_EQ(Saved("hoopLevel"), before["hoopLevel"].get<float>() + 1);
    EXPECT_EQ(Saved("skyboxIndex"), before["skyboxIndex"].get<float>() + 1);
    EXPECT_TRUE(Shows(TeamName(terms.teamID)));

    // After a relaunch the start button is reachable at once, so the choice was saved and is not
    // asked again.
    Restart();
    EXPECT_TRUE(CanTap("Start"));
}

// Leaving the video early keeps the team at -1, and a finished video grants the card. With a skip
// it in the save, the tap alone is enough and uses it up.
TEST_F(TeamChoiceTest, TheSecondCardCostsAFinishedVideoOrASkipIt) {
    Start({{"level_index", 3}});
    Tap("SecondTeam");
    Tap("AdSkip");
    EXPECT_EQ(Saved("playerTeamId"), -1);
    Tap("SecondTeam");
    WatchVideo();
    EXPECT_EQ(Saved("playerTeamId"), static_cast<float>(Offered(0, 1).teamID));

    Start({{"level_index", 3}, {"skipItCount", 1}});
    Tap("SecondTeam");
    EXPECT_EQ(Saved("playerTeamId"), static_cast<float>(Offered(0, 1).teamID));
    EXPECT_EQ(Saved("skipItCount"), 0);
}

TEST_F(TeamChoiceTest, StandingFirstBringsTheNextLeagueAndTheLastOfferStays) {
    Start(Career(1, {{"playerTeamStanding", 1}, {"numberOfLevelCompletionsInTheSameTeam", 3}}));
    WaitForButton("FirstTeam");
    EXPECT_THAT(Texts(), IsSupersetOf({"School League Completed", "Local League"}));
    Tap("FirstTeam");
    EXPECT_EQ(Saved("playerTeamId"), static_cast<float>(Offered(1, 0).teamID));
    // The new team must enter its league below the top three places, otherwise the player would be
    // close to another promotion straight away.
    EXPECT_GT(Saved("playerTeamStanding"), 3);
    EXPECT_EQ(Saved("numberOfLevelCompletionsInTheSameTeam"), 0);

    // An offer id of 14 lies past the end of the table, so the last offer, at index 9, is used.
    Start(Career(10, {{"playerTeamStanding", 1}, {"currentTransferOfferId", 14}}));
    Tap("FirstTeam");
    EXPECT_EQ(Saved("playerTeamId"), static_cast<float>(Offered(9, 0).teamID));
}

TEST_F(TeamChoiceTest, AtTheTopOfTheLastLeagueTheOwnTeamIsNeverOffered) {
    // This first launch loads the tables. The offer is copied by value, since the loop launches
    // the game again while still reading it.
    Start(Career(10));
    const std::vector<TeamUpgradeData> offer = GetOfferTables().offers.back().teamUpgradeData;
    ASSERT_EQ(offer.size(), 3u);
    for (std::size_t own = 0; own < offer.size(); ++own) {
        SCOPED_TRACE(own);
        std::vector<TeamUpgradeData> others = offer;
        // Taking out the player's own team closes the gap: if it held slot 0, the cards show slots
        // 1 and 2; if it held slot 1, they show slots 0 and 2. The first card then grants the
        // terms of others[0].
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(own));
        Start(Career(10, {{"playerTeamId", static_cast<int>(offer[own].teamID)},
                          {"playerTeamStanding", 1},
                          {"incomeIncrement", 1}}));
        WaitForButton("FirstTeam");
        EXPECT_FALSE(Shows(TeamName(offer[own].teamID)));
        EXPECT_TRUE(Shows(TeamName(others[0].teamID)));
        EXPECT_TRUE(Shows(TeamName(others[1].teamID)));

        Tap("FirstTeam");
        EXPECT_EQ(Saved("playerTeamId"), static_cast<float>(others[0].teamID));
        EXPECT_FLOAT_EQ(Saved("incomeIncrement"), 1 + others[0].income);
        // The standing must leave first place, or the relaunch below would bring up the same
        // choice again.
        EXPECT_GT(Saved("playerTeamStanding"), 1);
        Restart();
        Wait(1);
        EXPECT_TRUE(CanTap("Start"));
    }
}

TEST_F(TeamChoiceTest, ALastOfferWithOneOtherTeamShowsItAlone) {
    const std::filesystem::path file = assetsFolder.Path() / "tables" / "transfer_offers.json";
    // The temporary input stream is closed at the end of this statement, and the output stream
    // below is flushed and closed the same way, so the game reads the complete edited table when
    // it starts.
    Json offers = Json::parse(std::ifstream(file));
    Json& last = offers["offers"].back()["teams"];
    // Three teams become two. As last is a reference, the edit lands in offers, which is written
    // back.
    last.erase(2);
    std::ofstream(file) << offers;
    const TeamId own = ParseTeamId(last[0]["team"].get<std::string>()).value();
    const TeamId other = ParseTeamId(last[1]["team"].get<std::string>()).value();

    Start(Career(10, {{"playerTeamId", static_cast<int>(own)}, {"playerTeamStanding", 1}}));
    WaitForButton("FirstTeam");
    Wait(1);
    EXPECT_FALSE(CanTap("SecondTeam"));
    EXPECT_FALSE(Shows(TeamName(own)));
    EXPECT_TRUE(Shows(TeamName(other)));
    Tap("FirstTeam");
    EXPECT_EQ(Saved("playerTeamId"), static_cast<float>(other));
}

TEST_F(TeamChoiceTest, ASavedStandingOutsideTheLeagueIsBroughtIntoItWithoutAPromotion) {
    // Marks the cases where the standing falls back to the team's place in the league's seeding,
    // as it does for a saved 0 or -7. A saved 999 is cut to 50 instead, and 17 is kept.
    constexpr int Seeded = 0;
    for (const auto& [saved, expected] : {std::pair{999, 50}, {17, 17}, {0, Seeded}, {-7, Seeded}}) {
        SCOPED_TRACE(saved);
        Start(Career(3, {{"playerTeamStanding", saved}}));
        const auto& seeding = GetLeagueTables().leagues[2].teamIds;
        const auto team = static_cast<TeamId>(Record()["playerTeamId"].get<int>());
        // The search gives a zero-based index, and standings start at 1.
        const int standing =
            expected == Seeded ? static_cast<int>(std::ranges::find(seeding, team) - seeding.begin()) + 1 : expected;
        Wait(1);
        EXPECT_FALSE(CanTap("FirstTeam"));
        EXPECT_TRUE(CanTap("Start"));

        OpenTab("TeamTab");
        Wait(1);
        const TeamUpgradeTables& tables = GetTeamUpgradeTables();
        // The card promises a climb of standingPlaces that stops at minStanding. If standingPlaces
        // were 3, a standing of 17 would read "17->14".
        const int goal = std::max(tables.minStanding, standing - tables.standingPlaces);
        EXPECT_TRUE(Shows(fmt::format("{}->{}", standing, goal)));
    }
}

TEST_F(TeamChoiceTest, ARecordWithNoKnownTeamKeepsEverythingElseAndIsAskedForOne) {
    // -1 stands for no team chosen, and 500 is one past 499, the highest id in the last league.
    for (const int id : {-1, 500}) {
        Start(Career(3, {{"playerTeamId", id}, {"coins", 77}, {"successUpgradeLevel", 4}}));
        Tap("FirstTeam");
        WaitForButton("Start");
        // The offer follows the league the record had reached instead of going back to the first
        // one.
        EXPECT_EQ(Saved("playerTeamId"), static_cast<float>(Offered(3, 0).teamID));
        EXPECT_EQ(Saved("coins"), 77);
        EXPECT_EQ(Saved("successUpgradeLevel"), 4);
    }
}

TEST_F(TeamChoiceTest, AClimbIsSavedAndSlidesIntoPlaceOnTheResultTable) {
    Start(Career(1, {{"playerTeamStanding", 28}, {"levelEndPointStartingValue", 9}, {"ballUpgradeButtonCount", 30}}));
    RunToTheEnd();
    // Depending on what opens after the run, either the table or a reward popup comes first. The
    // new standing must be in the record by then.
    WaitUntil([&] { return Shows("Your Team") || CanTap("Claim"); });
    const int standing = Record()["playerTeamStanding"];
    ASSERT_LT(standing, 28);
    EXPECT_EQ(Saved("numberOfLevelCompletionsInTheSameTeam"), 1);

    const auto rows = FindAll<LeaderboardItemUIEntity>();
    ASSERT_EQ(rows.size(), 50u);
    // Rows are listed by final standing, so this is the player's row even while it is still drawn
    // at its old place.
    const auto own = rows[static_cast<std::size_t>(standing - 1)];
    // Counts rows by their current height, so each call gives a fresh answer during the slide. The
    // strict comparison leaves out the player's own row.
    const auto rowsAbove = [&] {
        return std::ranges::count_if(rows,
                                     [&](auto row) { return row->Object().Position().y > own->Object().Position().y; });
    };
    EXPECT_EQ(own->nameText->text, "Your Team");
    // The slide begins at the old place, 28, which has 27 rows above it. After the wait the count
    // matches the saved standing.
    EXPECT_EQ(rowsAbove(), 27);

    Wait(2);
    EXPECT_EQ(rowsAbove(), standing - 1);
    EXPECT_THAT(Texts(), IsSupersetOf<std::string>({"Your Team", std::to_string(standing) + "."}));
    EXPECT_EQ(own->Object().LocalScale().x, 1);
}

}  // namespace
