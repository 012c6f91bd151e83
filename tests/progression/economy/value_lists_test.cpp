/*
 * Pins the arithmetic behind prices and upgrade values: reading a list inside and past its end,
 * rounding, saturation, searching, random variation, and the choice of payment. List objects are
 * built in place with just the fields a test needs, so fields left out rely on their defaults.
 * Only the randomised case needs the engine fixture.
 */
#include "progression/economy/value_lists.h"

#include <climits>
#include <set>
#include <stdexcept>

#include "progression/economy/payment_method.h"
#include "progression/economy/transfer_prices_list_so.h"
#include "support/engine_test.h"

namespace {

// Past the end, each step multiplies the previous value and then adds. From 200, index 3 gives 200
// * 1.5 + 10 = 310, index 4 gives 475 and index 5 gives 722.5.
TEST(ValueLists, GoOnPastTheirEndByMultiplyingThenAdding) {
    const FloatListSo values{.multiplier = 1.5f, .valueToAdd = 10, .list = {100, 150, 200}};
    for (const auto& [index, expected] : {std::pair{0, 100.f}, {2, 200.f}, {3, 310.f}, {5, 722.5f}}) {
        EXPECT_EQ(values.GetItemWithIndexAfterListComplete(index), expected) << index;
    }
    // The plain lookup clamps to the list at both ends, while the continuing one throws on a
    // negative index. An empty list has nothing to clamp to and throws as well.
    EXPECT_EQ(values.GetItemWithIndex(-3), 100);
    EXPECT_EQ(values.GetItemWithIndex(1000), 200);
    EXPECT_THROW((void)values.GetItemWithIndexAfterListComplete(-1), std::out_of_range);
    EXPECT_THROW((void)FloatListSo().GetItemWithIndex(0), std::out_of_range);
}

// The result has to equal repeated float addition, including its rounding, and not start + index *
// addend. Above 1,048,576 floats lie 0.125 apart, so adding 0.1 there moves the sum by 0.125, and
// a plain product would drift away from it.
TEST(ValueLists, FarStepsMatchAddingOneAtATime) {
    for (const float addend : {0.1f, 0.5f, 0.75f, 3.f, 11.3f}) {
        const FloatListSo values{.valueToAdd = addend, .list = {2.3f}};
        float expected = 2.3f;
        for (int index = 1; index <= 12'000'000; ++index) {
            expected += addend;
            if (index < 100 || index % 99'991 == 0) {
                ASSERT_EQ(values.GetItemWithIndexAfterListComplete(index), expected) << addend << " x " << index;
            }
        }
    }
}

// Halves go to the even neighbour: 7.5 becomes 8 and 4.5 becomes 4. Two steps from 3 give 6.75,
// hence 7. 100 doubled 25 times exceeds the int range and stays at INT_MAX.
TEST(ValueLists, PricesRoundOnceToEvenAndSaturate) {
    struct Case {
        int last;
        float multiplier;
        int steps, expected;
    };
    // Rounding each step would turn 3 into 4 and then 6.
    for (const Case& c :
         {Case{5, 1.5f, 1, 8}, {3, 1.5f, 1, 4}, {3, 1.5f, 2, 7}, {100, 2, 25, INT_MAX}, {100, 2, INT_MAX, INT_MAX}}) {
        const IntListSo prices{.multiplier = c.multiplier, .list = {c.last}};
        EXPECT_EQ(prices.GetItemWithIndexAndAfterListComplete(c.steps), c.expected) << c.last << " after " << c.steps;
    }
}

TEST(ValueLists, AnEndlessPriceNeverBecomesFree) {
    // Doubling this often overflows to infinity, which has no defined conversion to int.
    // ApplyDiscount must cap it first, with or without a discount.
    const float price = FloatListSo{.multiplier = 2, .list = {1}}.GetItemWithIndexAfterListComplete(INT_MAX);
    EXPECT_EQ(ApplyDiscount(price, 0), INT_MAX);
    EXPECT_EQ(ApplyDiscount(price, 0.7f), INT_MAX);
}

TEST(ValueLists, FindTheLastItemNotAboveATarget) {
    IntListSo steps{.list = {99}};
    // Replaces the 99 with four items that start at 10 and rise by 5: 10, 15, 20, 25. So 19 finds
    // index 1, 500 finds the last index, and 9 lies below them all and gives -1.
    steps.InitializeFromRemote(10, 5, 4);
    for (const auto& [target, index] : {std::pair{9, -1}, {10, 0}, {19, 1}, {20, 2}, {500, 3}}) {
        EXPECT_EQ(steps.FindIndexGreaterThanLast(target), index) << target;
    }
    EXPECT_EQ(FloatListSo().FindIndexGreaterThanLast(1), -1);
}

using RandomisedValue = EngineTest;

TEST_F(RandomisedValue, IsRaisedOrLoweredByTheFactor) {
    const FloatListSo values{.randomizationFactor = 0.25f};
    std::set<float> seen;
    for (int i = 0; i < 40; ++i) seen.insert(values.GetItemWithRandomPercentage(100));
    // The set drops repeats and sorts, so this requires both 75 and 125 to have turned up and
    // nothing between them.
    EXPECT_THAT(seen, testing::ElementsAre(75, 125));
}

TEST(TransferPrices, ClampWithinALeagueAndAreFreeWithoutOne) {
    TransferPricesListSo prices;
    prices.priceList.Add(LeagueId::SchoolLeague, {10, 20, 30});
    EXPECT_EQ(prices.GetPrice(LeagueId::SchoolLeague, 1), 20);
    EXPECT_EQ(prices.GetPrice(LeagueId::SchoolLeague, 99), 30);
    // A league that has no price list costs 0 instead of failing.
    EXPECT_EQ(prices.GetPrice(LeagueId::UniversalLeague, 1), 0);
}

TEST(Payment, PrefersCoinsThenASkipItAndRoundsDiscountsDown) {
    // Coins equal to the price are enough. A shortfall of 0.1 moves on to a skip it, and without
    // one to an advert.
    EXPECT_EQ(ChoosePaymentMethod(29, 29, true), PaymentMethod::Money);
    EXPECT_EQ(ChoosePaymentMethod(28.9f, 29, true), PaymentMethod::SkipIt);
    EXPECT_EQ(ChoosePaymentMethod(28.9f, 29, false), PaymentMethod::Ad);
    // 99 less 70 percent is 29.7, which is cut to 29. The second case must still reach 225
    // although 0.1f is not exactly a tenth.
    EXPECT_EQ(ApplyDiscount(99, 0.7f), 29);
    EXPECT_EQ(ApplyDiscount(250, 0.1f), 225);
}

}  // namespace
