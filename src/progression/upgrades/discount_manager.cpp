/*
 * Loads one price table and shares it among the five injected discount tracks, starting each of
 * them in turn.
 */
#include "progression/upgrades/discount_manager.h"

#include "engine/injection/injector.h"
#include "engine/scene/resources.h"
#include "progression/economy/value_lists.h"

void DiscountManager::Inject(Injector& inject) {
    inject(_ballsButtonCostDiscount, _evolveButtonCostDiscount, _incomeButtonCostDiscount, _teamCostDiscount,
           _transferCostDiscount);
}

void DiscountManager::Initialize() {
    const auto priceList = Resources::Load<IntListSo>(PriceListPath);
    const Ref<Discount> tracks[] = {_ballsButtonCostDiscount, _evolveButtonCostDiscount, _incomeButtonCostDiscount,
                                    _teamCostDiscount, _transferCostDiscount};
    for (const Ref<Discount>& track : tracks) {
        // The table goes in before the track's own Initialize, so that prices can be looked up
        // from then on.
        track->SetPriceList(priceList);
        track->Initialize();
    }
}
