/*
 * Plays the three upgrade cards on the start screen: what they charge, when they are free, and
 * what they do at their limits. UpgradeCard runs the same two tests once per card, with names and
 * record keys taken from an UpgradeCase. The plain tests at the end cover effects outside the card
 * and counters that can go no higher. Most checks read the saved record, so an upgrade counts only
 * once it has been saved.
 */
#include <climits>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "gameplay/shooting/ball_car_entity.h"
#include "progression/economy/payment_method.h"
#include "progression/economy/value_lists.h"
#include "progression/upgrades/incremental_button.h"
#include "support/game_test.h"

namespace {

struct UpgradeCase {
    // The button's object name, followed by the record keys of its level counter and its discount.
    // The name with "Free" added is the name of the card's free tab.
    std::string button, counter, discount;
    /// The card's text at a count of 4.
    std::string preview;
};

class UpgradeCard : public GameTest, public testing::WithParamInterface<UpgradeCase> {
protected:
    void StartWith(Json record) {
        // Overrides any level the caller passed. The card is fetched after Start, because each
        // launch has its own objects.
        record["level_index"] = 2;
        Start(std::move(record));
        WaitForButton(GetParam().button);
        card = driver->FindButton(GetParam().button)->button->Object().Get<IncrementalButton>();
    }

    int Count() const { return Record()[GetParam().counter]; }
    // Reads the label the player sees, which has to begin with plain digits for the conversion to
    // work.
    int ShownPrice() const { return std::stoi(card->priceText->text); }
    void TapFreeTab() { Tap(GetParam().button + "Free"); }

    Ref<IncrementalButton> card;
};

TEST_P(UpgradeCard, ChargesTheDiscountedPriceShownOnceForADoubleTap) {
    StartWith({{"coins", 500}, {"netWorth", 900}, {GetParam().counter, 4}, {GetParam().discount, 30}});
    const int price = ShownPrice();
    // The count of 4 is also the index into the price list, and a saved discount of 30 means 0.3.
    EXPECT_EQ(price, ApplyDiscount(card->GetPriceList().list.at(4), 0.3f));
    EXPECT_EQ(card->levelText->text, GetParam().preview);

    Tap(GetParam().button);
    // The second tap comes while the card is still busy with the first, so one level is sold and
    // one price is charged. Net worth stays as it was.
    Tap(GetParam().button);
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Record()["coins"], 500 - price);
    EXPECT_EQ(Record()["netWorth"], 900);
    EXPECT_NE(card->levelText->text, GetParam().preview);

    // After this pause the card accepts taps again and shows the next, higher price.
    Wait(0.35);
    const int nextPrice = ShownPrice();
    EXPECT_GT(nextPrice, price);
    Tap(GetParam().button);
    EXPECT_EQ(Record()["coins"], 500 - price - nextPrice);
}

TEST_P(UpgradeCard, TakesThreeSkipItsALevelAndThenOnlyAFinishedVideo) {
    StartWith({{"skipItCount", 5}});
    EXPECT_TRUE(card->priceNotEnough->IsActive());
    EXPECT_TRUE(card->upgradeTutorial->IsActive());
    // The record has no coins, so the paid button must do nothing.
    Tap(GetParam().button);
    Wait(0.35);
    EXPECT_EQ(Count(), 0);

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(card->topTitle->text, "SKIP IT");
        TapFreeTab();
        Wait(0.35);
    }
    // Three of the five skip its are spent here. The card then asks for a video although two are
    // left.
    EXPECT_EQ(Count(), 3);
    EXPECT_FALSE(card->upgradeTutorial->IsActive());
    EXPECT_EQ(card->topTitle->text, "FREE");
    // The limit belongs to each card: the other two still offer a skip it.
    EXPECT_THAT(Texts(), testing::Contains("SKIP IT").Times(2));

    TapFreeTab();
    Tap("AdSkip");
    Wait(0.5);
    // A video left early grants nothing.
    EXPECT_EQ(Count(), 3);
    TapFreeTab();
    WatchVideo();
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(Record()["skipItCount"], 2);
    EXPECT_EQ(Record()["coins"], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Each, UpgradeCard,
    testing::Values(UpgradeCase{"BallUpgrade", "ballUpgradeButtonCount", "ballsButtonCostDiscountLevel", " 2.5 -> 3"},
                    UpgradeCase{"CharacterUpgrade", "characterUpgradeButtonCount", "evolveButtonCostDiscountLevel",
                                " 5 -> 6"},
                    UpgradeCase{"IncomeUpgrade", "incomeButtonCount", "incomeButtonCostDiscountLevel", " 2.4 -> 2.5"}),
    [](const auto& test) { return test.param.button; });

using Upgrades = GameTest;

TEST_F(Upgrades, TheLastCoinBuysStrongerBallsForTheCar) {
    // The first launch only reads the price, so that the second can start with exactly that many
    // coins.
    Start({{"level_index", 2}});
    const int price = FindFirst<BallUpgradeButton>()->Price();
    Quit();
    Start({{"level_index", 2}, {"coins", price}});
    Tap("BallUpgrade");
    EXPECT_EQ(Record()["coins"], 0);
    EXPECT_EQ(FindFirst<BallCarEntity>()->MinimumBallPower(), 1);
}

// At INT_MAX a further level would overflow the counter, so neither coins nor the free tab may
// raise it. The taps also have to return promptly although the prices lie far beyond their lists.
TEST_F(Upgrades, CountersAtTheirLimitNeitherHangNorWrap) {
    Start({{"level_index", 2},
           {"coins", 1e6},
           {"skipItCount", 3},
           {"ballUpgradeButtonCount", INT_MAX},
           {"characterUpgradeButtonCount", INT_MAX},
           {"incomeButtonCount", INT_MAX}});
    for (const std::string card : {"BallUpgrade", "CharacterUpgrade", "IncomeUpgrade"}) {
        Tap(card);
        Wait(0.35);
        Tap(card + "Free");
    }
    EXPECT_EQ(Record()["coins"], 1e6);
    for (const char* counter : {"ballUpgradeButtonCount", "characterUpgradeButtonCount", "incomeButtonCount"}) {
        EXPECT_EQ(Record()[counter], INT_MAX) << counter;
    }
}

TEST_F(Upgrades, TheIncomeCardFollowsANewTeam) {
    Start({{"level_index", 3}});
    const auto text = FindFirst<IncomeButton>()->levelText;
    // A copy, since the label itself changes in place when the team is chosen, without a relaunch.
    const std::string before = text->text;
    Tap("FirstTeam");
    EXPECT_NE(text->text, before);
}

}  // namespace
