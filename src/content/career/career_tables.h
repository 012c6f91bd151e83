#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "progression/career/i_transfer_offer_manager.h"
#include "progression/career/league.h"
#include "progression/economy/transfer_prices_list_so.h"
#include "progression/economy/value_lists.h"

/// A league card has this many rows, and an offer fills all of them or all but one.
inline constexpr int LeagueCardRows = 3;

/// From tables/teams.json and tables/leagues.json.
struct LeagueTables {
    std::vector<TeamData> teams;
    std::vector<LeagueData> leagues;
    /// By league.
    std::vector<Color> colors;
};

/// From tables/transfer_offers.json.
struct OfferTables {
    /// Every offer but the first, which only the team popup makes, has a card in the Transfer tab.
    struct Card {
        LeagueId league{};
        int games = 0;
        int videos = 0;
    };

    std::vector<TransferOfferData> offers;
    std::vector<Card> cards;
    std::shared_ptr<const IntListSo> cardCharacterLevels;
    std::shared_ptr<const TransferPricesListSo> prices;
    // How many accepted offers open each tab.
    int transferTabOffers = 0;
    int teamTabOffers = 0;
    int managerTabOffers = 0;
};

/// From tables/team_upgrades.json.
struct TeamUpgradeTables {
    using Prices = std::shared_ptr<const IntListSo>;

    int standingPlaces = 0;
    int minStanding = 0;
    float successStep = 0;
    float powerStep = 0;
    float maxPower = 0;
    float threePointStep = 0;
    float maxThreePoints = 0;
    Prices standingPrices, successPrices, secondShooterPrices, thirdShooterPrices, threePointPrices, discountPrices;
};

// Each is read and checked once. They throw `ContentError`.

const LeagueTables& GetLeagueTables();
const OfferTables& GetOfferTables();
const TeamUpgradeTables& GetTeamUpgradeTables();
