/*
 * Checks how leagues seed, order and score their teams, then how transfer offers get their bonuses
 * and how names are formatted for display. LeagueTest fills a team manager and a league manager
 * with generated data, and tests may edit that data before FirstLeague initialises both managers
 * and returns the first league. Changes to authored lists therefore have to come before
 * FirstLeague, while changes to standings and scores are made on the league it returns. The text
 * formatter tests need no fixture.
 */
#include "progression/career/league.h"

#include "progression/career/league_manager.h"
#include "progression/career/team_manager.h"
#include "progression/career/text_formatter.h"
#include "progression/career/transfer_offer_manager.h"
#include "support/engine_test.h"

using testing::AnyOf;

namespace {

class LeagueTest : public EngineTest {
protected:
    // The member initialisers below have already created both managers when this body runs. The
    // ITeamManager binding is registered before Inject, so it can be resolved while leagues is
    // being injected.
    LeagueTest() {
        teams.GenerateRandomTeamDataList();
        Container().FromInstance(teams).As<ITeamManager>();
        Container().Inject(leagues);
        leagues.GenerateRandomLeagueDataList();
    }

    // Tests call this repeatedly to get back to the seeding: a team moved in one round stands at
    // its seeded place again after the next call. Teams are initialised before the leagues that
    // hold them.
    League& FirstLeague() {
        teams.Initialize();
        leagues.Initialize();
        return leagues.GetLeagueByIndex(0);
    }

    TeamManager& teams = NewObject("Teams").Add<TeamManager>();
    LeagueManager& leagues = NewObject("Leagues").Add<LeagueManager>();
};

TEST_F(LeagueTest, EveryLeagueStartsInSeedingOrderWithTheSameScores) {
    const League& first = FirstLeague();
    // Indexes beyond either end are clamped, so 99 gives the last league and -3 the first.
    const League& last = leagues.GetLeagueByIndex(99);
    EXPECT_EQ(&leagues.GetLeagueByIndex(-3), &first);
    EXPECT_EQ(leagues.GetLeagueByLeagueId(LeagueId::UniversalLeague), &last);
    ASSERT_EQ(last.TeamCount(), 50);
    for (int place = 1; place <= 50; ++place) {
        const Team& team = *last.GetTeamByStanding(place);
        // Places count from 1 and ids run on from league to league, so place 1 of the last league
        // is id 450 and place 50 is id 499.
        EXPECT_EQ(team.GetTeamData().id, static_cast<TeamId>(449 + place));
        EXPECT_EQ(team.GetLeague(), &last);
        EXPECT_EQ(team.Score, first.GetTeamByStanding(place)->Score);
        if (place > 1) {
            EXPECT_THAT(last.GetTeamByStanding(place - 1)->Score - team.Score, AnyOf(2, 3));
        }
    }
}

// A climber gets a score that fits its new place while the other teams keep theirs. With 17, 14,
// 12, 9, the fourth team climbing 2 places lands second with 15, between 17 and 14. A climb of 9
// stops at place 1 with 19, and a climb of 0 still rescores the third team from 12 to 13.
TEST_F(LeagueTest, AClimbTakesTheScoreOfItsPlace) {
    struct Case {
        int from, places;
        std::vector<int> scores;
    };
    const Case cases[] = {
        {4, 2, {17, 15, 14, 12}}, {4, 9, {19, 17, 14, 12}}, {1, 1, {19, 14, 12, 9}}, {3, 0, {17, 14, 13, 9}}};
    // Four teams match the four seeded scores; a fifth would make seeded.at throw.
    leagues.leagueDataList[0].teamIds.resize(4);
    for (const Case& c : cases) {
        League& league = FirstLeague();
        const std::array seeded{17, 14, 12, 9};
        for (Team* team : league.Teams()) team->Score = seeded.at(static_cast<std::size_t>(team->Standing - 1));
        const Team& climber = *league.GetTeamByStanding(c.from);

        league.UpgradeStanding(climber.GetTeamData().id, c.places);

        std::vector<int> scores;
        // The expected lists are in descending order, so Teams() has to yield the teams by
        // standing after the climb.
        for (const Team* team : league.Teams()) scores.push_back(team->Score);
        EXPECT_EQ(scores, c.scores);
        EXPECT_EQ(climber.Standing, std::max(1, c.from - c.places));
    }
}

TEST_F(LeagueTest, ATeamLandsExactlyOnAnyPlaceAboveOrBelowItsSeed) {
    for (int place = 1; place <= 50; ++place) {
        League& league = FirstLeague();
        league.SetStanding(TeamId::NoteNets, place);
        EXPECT_EQ(league.GetTeamById(TeamId::NoteNets)->Standing, place);
    }
}

TEST_F(LeagueTest, AuthoringReseedsTeamsAndFillsInLogosAndBonuses) {
    const auto logo = std::make_shared<const Sprite>();
    teams.SetTeamLogos({{TeamId::NoteNets, logo, nullptr}});
    teams.ApplyLogoToRealTeamDataList();
    leagues.ChangeTeamStanding(LeagueId::SchoolLeague, TeamId::NoteNets, 2);
    const League& league = FirstLeague();
    EXPECT_EQ(league.GetLeagueData().name, "School League");
    EXPECT_EQ(league.GetTeamByStanding(2)->GetTeamData().name, "Note Nets");
    EXPECT_EQ(league.GetTeamByStanding(2)->GetTeamData().icon, logo);
    EXPECT_EQ(league.GetTeamByStanding(3)->GetTeamData().icon, nullptr);

    auto& offers = NewObject("Offers").Add<TransferOfferManager>();
    // NuNets appears in two offers. Its slot in the school offer is the second, which takes 1.5,
    // and its slot in the local offer is the first, which takes 0.5. Lookup by team finds the
    // earlier one, and the label shows 0.5 as 5.
    offers.transferOfferDataList = {{LeagueId::SchoolLeague, {{TeamId::NoteNets}, {TeamId::NuNets}}},
                                    {LeagueId::LocalLeague, {{TeamId::NuNets}}}};
    offers.constantUpgradeValues = {0.5f, 1.5f};
    offers.SetConstantUpgradeValues();
    EXPECT_EQ(offers.GetTeamUpgradeDataWithID(TeamId::NuNets)->income, 1.5f) << "the earlier offer counts";
    EXPECT_EQ(offers.GetTransferDataWithLeagueID(LeagueId::LocalLeague)->teamUpgradeData[0].SuccessForLabel(), 5);
    EXPECT_EQ(offers.GetTeamUpgradeDataWithID(TeamId::ZetaZooms), nullptr);
}

TEST(TextFormatterTest, SplitsAndUpperCases) {
    EXPECT_EQ(TextFormatter::FormatEnumToSeperatedForm("USAGrind"), "U S A Grind");
    // The accented letter is lower case and must not start a new word.
    EXPECT_EQ(TextFormatter::FormatEnumToSeperatedForm(MemberName(TeamId::CaféCourts)), "Café Courts");
    EXPECT_EQ(TextFormatter::FormatEnumToSeperatedForm(""), "");
    EXPECT_EQ(TextFormatter::FormatToUpperedCase("Café League 2"), "CAFÉ LEAGUE 2");
    // The replacement character U+FFFD is turned into a capital I.
    EXPECT_EQ(TextFormatter::FormatToUpperedCase("C\uFFFDty"), "CITY");
}

}  // namespace
