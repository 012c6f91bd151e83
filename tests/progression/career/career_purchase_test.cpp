/*
 * Buys upgrades, discounts and teams in the career view and checks the price charged, the saved
 * levels and the effects on the team. Prices are read from the button labels and compared with the
 * coins in the record around each tap, while the expected figures come from the game's own tables.
 * Restarts between steps show what is really kept in the save. The starting records come from the
 * fixture's Career and ReadyToTransfer.
 */
#include <fmt/format.h>

#include "career_test.h"
#include "engine/host/key_value_store.h"

namespace {

using CareerPurchaseTest = CareerTest;

TEST_F(CareerPurchaseTest, EveryCardChargesThePriceShownAndRaisesOnlyItsOwnLevel) {
    struct Case {
        const char *tab, *button, *level;
    };
    const Case cases[] = {{"TeamTab", "StandingUpgrade", "standingUpgradeLevel"},
                          {"TeamTab", "SuccessUpgrade", "successUpgradeLevel"},
                          {"TeamTab", "ShooterPowerUpgrade", "secondShooterUpgradeLevel"},
                          {"TeamTab", "ThreePointUpgrade", "threePointUpgradeLevel"},
                          {"ManagerTab", "BallsButtonCostDiscountButton", "ballsButtonCostDiscountLevel"},
                          {"ManagerTab", "EvolveButtonCostDiscountButton", "evolveButtonCostDiscountLevel"},
                          {"ManagerTab", "IncomeButtonCostDiscountButton", "incomeButtonCostDiscountLevel"},
                          {"ManagerTab", "TeamCostDiscountButton", "teamCostDiscountLevel"},
                          {"ManagerTab", "TransferCostDiscountButton", "transferCostDiscountLevel"}};
    Start(Career(9, {{"coins", 100000}}));
    Tap("CareerOpen");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tap(c.tab);
        // Read just before the tap, so a discount bought by an earlier case is already in it.
        const int price = PriceOn(c.button);
        const float coins = Saved("coins");
        // Every level is checked for 0 right before its own purchase, so a card that also raised
        // the level of a later one would be noticed here.
        EXPECT_EQ(Saved(c.level), 0);
        Tap(c.button);
        EXPECT_EQ(Saved("coins"), coins - static_cast<float>(price));
        EXPECT_GT(PriceOn(c.button), price);
    }
    Restart();
    // The second look, after all nine purchases and a restart, catches a later card that raised an
    // earlier one's level, and a level that was not saved.
    for (const Case& c : cases) EXPECT_EQ(Saved(c.level), 1) << c.level;
    const TeamUpgradeTables& tables = GetTeamUpgradeTables();
    EXPECT_EQ(Saved("playerTeamStanding"), 10 - tables.standingPlaces);
    EXPECT_FLOAT_EQ(Saved("levelEndPointStartingValue"), 1 + tables.successStep);
    EXPECT_EQ(Saved("secondShooterPowerUpgrade"), tables.powerStep);
    // The power card works on the second shooter first, and the third gets nothing from this
    // purchase.
    EXPECT_EQ(Saved("thirdShooterPowerUpgrade"), 0);
    EXPECT_EQ(Saved("teamThreePoints"), tables.threePointStep);
}

TEST_F(CareerPurchaseTest, CardsStopAtTheirMaximum) {
    Start();
    // The record for the real start is built from these limits, so a first game is started to read
    // them, and a copy is kept across the second Start.
    const TeamUpgradeTables tables = GetTeamUpgradeTables();
    Start(Career(9, {{"coins", 1e7},
                     {"playerTeamStanding", 4},
                     {"secondShooterPowerUpgrade", tables.maxPower},
                     {"thirdShooterPowerUpgrade", tables.maxPower - 0.1f},
                     {"teamThreePoints", tables.maxThreePoints},
                     {"teamCostDiscountLevel", 69}}));
    OpenTab("TeamTab");
    EXPECT_TRUE(Shows("4->3"));
    // With the second shooter already at the maximum, the card has moved on to the third, who is
    // one step of 0.1 short of it.
    EXPECT_TRUE(Shows(fmt::format("{:.1f}->{:.1f}", tables.maxPower - 0.1f, tables.maxPower)));
    Tap("StandingUpgrade");
    Tap("ShooterPowerUpgrade");
    EXPECT_EQ(Saved("playerTeamStanding"), 3);
    EXPECT_EQ(Saved("thirdShooterUpgradeLevel"), 1);
    // Two of the cards have just reached their limit, while the three-point card began at it.
    for (const char* card : {"StandingUpgrade", "ShooterPowerUpgrade", "ThreePointUpgrade"})
        EXPECT_FALSE(CanTap(card)) << card;

    Tap("ManagerTab");
    Tap("TeamCostDiscountButton");
    EXPECT_TRUE(Shows("%70"));
    EXPECT_FALSE(CanTap("TeamCostDiscountButton"));
    Tap("TeamTab");
    const auto price = static_cast<float>(tables.successPrices->list[0]);
    // A discount level of 70 takes 70 percent off and the rest is rounded down: a list price of
    // 105 would leave 31.5 and show 31.
    EXPECT_EQ(PriceOn("SuccessUpgrade"), FloorToInt(price - 0.7f * price)) << "the discount counts at once";
}

TEST_F(CareerPurchaseTest, CoinsComeFirstThenThreeSkipItsThenVideos) {
    Start();
    const int price = GetTeamUpgradeTables().successPrices->list[0];
    Start(Career(9, {{"coins", price}, {"skipItCount", 5}}));
    OpenTab("TeamTab");
    // The coins cover exactly the first tap. The other three each use a skip, so 5 becomes 2 and
    // the level reaches 4.
    for (int i = 0; i < 4; ++i) Tap("SuccessUpgrade");
    EXPECT_EQ(Saved("coins"), 0);
    EXPECT_EQ(Saved("skipItCount"), 2);
    EXPECT_EQ(LabelOf("SuccessUpgrade"), "FREE");
    // The limit of three skips counts for each card: this one still offers a skip although the
    // other now asks for a video.
    EXPECT_THAT(LabelOf("StandingUpgrade"), testing::HasSubstr("SKIP IT"));

    Tap("SuccessUpgrade");
    // Breaking the video off gives nothing, so the level stays at 4 until one is watched to its
    // end.
    Tap("AdSkip");
    EXPECT_EQ(Saved("successUpgradeLevel"), 4);
    Tap("SuccessUpgrade");
    WatchVideo();
    EXPECT_EQ(Saved("successUpgradeLevel"), 5);
}

TEST_F(CareerPurchaseTest, AnOlderSavesIncomeDiscountStartsFromTheEvolveLevelAndLeavesItAlone) {
    Start(Career(9, {{"coins", 100000}, {"evolveButtonCostDiscountLevel", 5}}));
    OpenTab("ManagerTab");
    Tap("EvolveButtonCostDiscountButton");
    Tap("EvolveButtonCostDiscountButton");
    // The record has no income level of its own. It starts from the saved evolve level of 5 and
    // rises to 6, although evolve has meanwhile gone up to 7.
    Tap("IncomeButtonCostDiscountButton");
    Restart();
    OpenTab("ManagerTab");
    Wait(1);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"%7", "%6"}));
}

TEST_F(CareerPurchaseTest, ATransferIsBoughtForItsDiscountedPrice) {
    Start(ReadyToTransfer(4, {{"coins", 1e6}, {"transferCostDiscountLevel", 50}}));
    Tap("CareerOpen");
    // A discount level of 50 halves the price.
    const int price = GetOfferTables().prices->GetPrice(LeagueId::StateLeague, 0) / 2;
    EXPECT_EQ(PriceOn("BuyTeam"), price);
    Tap("BuyTeam");
    Wait(1);
    EXPECT_EQ(Saved("coins"), 1e6 - price);
    // Offers count from 0, so index 4 is the one that follows four accepted offers. Buying it
    // raises the saved count to 5.
    EXPECT_EQ(Saved("playerTeamId"), static_cast<float>(Offered(4, 0).teamID));
    EXPECT_EQ(Saved("currentTransferOfferId"), 5);
    EXPECT_FALSE(Shows("STATE LEAGUE"));
    EXPECT_FALSE(CanTap("BuyTeam"));
}

TEST_F(CareerPurchaseTest, VideosForATransferCountAcrossRestartsUnderTheTeamsName) {
    Start(ReadyToTransfer(2));
    const int needed = GetOfferTables().cards[1].videos;
    // The rest relies on a team whose name holds an accented letter, since that name is the key
    // under which the videos are counted.
    ASSERT_EQ(Offered(2, 0).teamID, TeamId::CaféCourts);
    for (int watched = 0; watched < needed; ++watched) {
        Tap("CareerOpen");
        Wait(0.5);
        EXPECT_TRUE(Shows("Café Courts"));
        EXPECT_EQ(LabelOf("BuyTeam"), fmt::format("{}/{}", watched, needed));
        Tap("BuyTeam");
        // A video that is broken off must not count. The copied save below would otherwise hold
        // one more than expected.
        Tap("AdSkip");
        Tap("BuyTeam");
        WatchVideo();
        // The files as they stand now are all that a kill would leave.
        const TemporaryFolder afterKill;
        // Reading a copy leaves the running game's files alone, and it is made before Restart gets
        // a chance to write anything on closing.
        std::filesystem::copy(dataFolder.Path(), afterKill.Path());
        EXPECT_EQ(KeyValueStore(afterKill.Path()).GetInt("CaféCourts"), watched + 1);
        Restart();
    }
    EXPECT_EQ(Saved("playerTeamId"), static_cast<float>(TeamId::CaféCourts));
}

}  // namespace
