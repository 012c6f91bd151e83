/*
 * Reads the career's JSON files into tables and refuses content that breaks the game's rules,
 * blaming the node at fault. Each getter keeps its result, so a file is read at the first call and
 * later calls share one table. Offers depend on leagues: `ReadOfferTables` checks each offered
 * team against its league, which loads the leagues first if need be. Files with a row for each
 * league must keep to the order of `LeagueIdNames`, because a row's position becomes its league.
 */
#include "content/career/career_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "content/tables/value_lists.h"
#include "content/teams/team_look.h"
#include "content/teams/team_names.h"
#include "engine/core/data_node.h"
#include "engine/scene/resources.h"
#include "progression/upgrades/discount.h"

namespace {

/// The standing card's goal, which it also needs as room to climb in.
constexpr int MinStanding = 3;

/// The rows of a list that has one for each league, in order.
std::vector<DataNode> RowsByLeague(const DataNode& list) {
    const std::vector<DataNode> rows = list.Items();
    // Checked before the loop, which uses the row's index to read `LeagueIdNames` as well.
    list.Require(rows.size() == LeagueIdNames.size(), fmt::format("must have {} rows, one a league", LeagueIdCount));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DataNode league = rows[i]["league"];
        league.Require(league.Text() == LeagueIdNames[i], fmt::format("must be {}", LeagueIdNames[i]));
    }
    return rows;
}

float ReadSuccess(const DataNode& node) {
    const float value = node.Float(0, 100);
    // Tenths are not exact in binary, hence the tolerance. 12.3 passes, while 12.34 gives 123.4,
    // which is 0.4 away from a whole number, and is refused.
    node.Require(std::abs(value * 10 - std::round(value * 10)) < 1e-3f, "must be a multiple of 0.1");
    return value;
}

LeagueTables ReadLeagueTables() {
    LeagueTables tables;
    // Goes through the ids from 0 upwards, so a team's id is also its index in `teams`.
    for (int value = 0; value < TeamIdCount; ++value) {
        const auto id = static_cast<TeamId>(value);
        tables.teams.push_back({id, TeamName(id), TeamCrest(id), TeamJersey(id)});
    }

    const DataNode file = DataNode::Load("tables/leagues.json");
    file.AllowOnly({"leagues"});
    std::set<TeamId> placed;
    for (const DataNode& row : RowsByLeague(file["leagues"])) {
        row.AllowOnly({"league", "name", "color", "teams"});
        // The count of leagues read so far is this one's id, which holds because `RowsByLeague`
        // has checked the order.
        LeagueData league{static_cast<LeagueId>(tables.leagues.size()), {}, row["name"].Text()};
        for (const DataNode& team : row["teams"].Items()) {
            league.teamIds.push_back(ReadTeamId(team));
            // `placed` spans all leagues, so a team can be neither twice in one league nor in two
            // of them.
            team.Require(placed.insert(league.teamIds.back()).second, "must be listed only once");
        }
        tables.leagues.push_back(std::move(league));
        tables.colors.push_back(row["color"].GetColor());
    }
    // No team is listed twice by now, so equal counts mean that none was left out.
    file["leagues"].Require(placed.size() == tables.teams.size(), "must give every team a league");
    return tables;
}

TeamUpgradeData ReadOfferedTeam(const DataNode& row, const LeagueData& league) {
    row.AllowOnly({"team", "success", "income", "price"});
    const TeamId id = ReadTeamId(row["team"]);
    // The order within the league is the seeding, counted from 0. With `MinStanding` at 3, the
    // first three teams cannot be offered, and the fourth, at index 3, is the highest that can.
    const auto seed = std::ranges::find(league.teamIds, id);
    row["team"].Require(seed != league.teamIds.end(), "must play in the offer's league");
    row["team"].Require(seed - league.teamIds.begin() >= MinStanding, "must be seeded low enough to leave a climb");
    return {.teamID = id, .income = row["income"].Float(0), .success = ReadSuccess(row["success"])};
}

OfferTables ReadOfferTables() {
    const DataNode file = DataNode::Load("tables/transfer_offers.json");
    file.AllowOnly({"tabsOpenAfterOffers", "offers"});

    OfferTables tables;
    IntListSo characterLevels;
    TransferPricesListSo prices;
    for (const DataNode& row : RowsByLeague(file["offers"])) {
        row.AllowOnly({"league", "card", "teams"});
        // The count of offers so far is this row's league, so it has to be read before
        // `emplace_back` below adds the row's own offer.
        const LeagueData& league = GetLeagueTables().leagues[tables.offers.size()];
        // The argument asks for at least two teams, and the next line allows at most three.
        const std::vector<DataNode> teams = row["teams"].Items(LeagueCardRows - 1);
        row["teams"].Require(teams.size() <= LeagueCardRows, fmt::format("must list at most {}", LeagueCardRows));

        // This reference holds for one pass only, as the next `emplace_back` may move the offers.
        TransferOfferData& offer = tables.offers.emplace_back();
        offer.leagueId = league.id;
        for (const DataNode& team : teams) offer.teamUpgradeData.push_back(ReadOfferedTeam(team, league));
        // The first offer has neither card nor prices. `cards` and the character levels are
        // therefore one shorter than `offers`: the card of offer 1 is at index 0. Prices are kept
        // by league id and need no such shift.
        if (tables.offers.size() == 1) continue;

        const DataNode card = row["card"];
        card.AllowOnly({"characterLevel", "games", "videos"});
        tables.cards.push_back({league.id, card["games"].Int(0, 1000), card["videos"].Int(1, 99)});
        characterLevels.list.push_back(card["characterLevel"].Int(1, 1000));
        std::vector<int> teamPrices;
        for (const DataNode& team : teams) teamPrices.push_back(team["price"].Int(0));
        prices.priceList.Add(league.id, std::move(teamPrices));
    }
    tables.cardCharacterLevels = std::make_shared<IntListSo>(std::move(characterLevels));
    tables.prices = std::make_shared<TransferPricesListSo>(std::move(prices));

    const DataNode tabs = file["tabsOpenAfterOffers"];
    tabs.AllowOnly({"transfer", "team", "manager"});
    tables.transferTabOffers = tabs["transfer"].Int(1, LeagueIdCount);
    tables.teamTabOffers = tabs["team"].Int(1, LeagueIdCount);
    tables.managerTabOffers = tabs["manager"].Int(1, LeagueIdCount);
    return tables;
}

TeamUpgradeTables ReadTeamUpgradeTables() {
    const DataNode file = DataNode::Load("tables/team_upgrades.json");
    file.AllowOnly({"standing", "success", "shooterPower", "threePoints", "discountPrices"});
    const DataNode standing = file["standing"], success = file["success"];
    const DataNode power = file["shooterPower"], threePoints = file["threePoints"];
    standing.AllowOnly({"places", "minStanding", "prices"});
    success.AllowOnly({"step", "prices"});
    power.AllowOnly({"step", "max", "secondPrices", "thirdPrices"});
    threePoints.AllowOnly({"step", "max", "prices"});

    const auto prices = [](const DataNode& node) { return std::make_shared<IntListSo>(ReadIntList(node)); };
    // `minStanding` is read with equal bounds, so the file has to state the same 3 that
    // `ReadOfferedTeam` holds the seeds against.
    const TeamUpgradeTables tables{.standingPlaces = standing["places"].Int(1, 2),
                                   .minStanding = standing["minStanding"].Int(MinStanding, MinStanding),
                                   .successStep = ReadSuccess(success["step"]),
                                   .powerStep = power["step"].Float(0.1f),
                                   .maxPower = power["max"].Float(0),
                                   .threePointStep = threePoints["step"].Float(1, 100),
                                   .maxThreePoints = threePoints["max"].Float(0, 100),
                                   .standingPrices = prices(standing["prices"]),
                                   .successPrices = prices(success["prices"]),
                                   .secondShooterPrices = prices(power["secondPrices"]),
                                   .thirdShooterPrices = prices(power["thirdPrices"]),
                                   .threePointPrices = prices(threePoints["prices"]),
                                   .discountPrices = prices(file["discountPrices"])};
    // Asks for the price at the highest discount level, which may lie past the end of the list,
    // and refuses the table if that price reaches the largest int.
    const int lastPrice = tables.discountPrices->GetItemWithIndexAndAfterListComplete(Discount::MAXLevel);
    file["discountPrices"].Require(lastPrice < std::numeric_limits<int>::max(),
                                   fmt::format("must fit an int up to level {}", Discount::MAXLevel));
    return tables;
}

}  // namespace

// The text is the key under which the result is kept, so each table needs one of its own.
const LeagueTables& GetLeagueTables() {
    return *Resources::Cached("Career/Leagues", ReadLeagueTables);
}

const OfferTables& GetOfferTables() {
    return *Resources::Cached("Career/Offers", ReadOfferTables);
}

const TeamUpgradeTables& GetTeamUpgradeTables() {
    return *Resources::Cached("Career/TeamUpgrades", ReadTeamUpgradeTables);
}
