/*
 * Declares the start-up step of the discount tracks: Inject fills the references that Initialize
 * then dereferences, so the two must be called in that order.
 */
#pragma once

#include <string_view>

#include "engine/injection/injectable.h"
#include "progression/upgrades/discount.h"

/// Gives the five discount tracks their price table and their saved levels.
class DiscountManager final : public Injectable {
public:
    static constexpr std::string_view PriceListPath = "Data/Discount/DiscountPriceList";

    void Inject(Injector& inject) override;
    void Initialize();

private:
    Ref<BallsButtonCostDiscount> _ballsButtonCostDiscount;
    Ref<EvolveButtonCostDiscount> _evolveButtonCostDiscount;
    Ref<IncomeButtonCostDiscount> _incomeButtonCostDiscount;
    Ref<TeamCostDiscount> _teamCostDiscount;
    Ref<TransferCostDiscount> _transferCostDiscount;
};
