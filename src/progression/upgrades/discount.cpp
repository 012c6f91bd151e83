/*
 * Raises a discount level, stores it and prices the levels, while each subclass ties the level to
 * its own saved value. `LoadLevel` must run before the first increase, since the level starts at 0
 * and would otherwise overwrite the stored one. `SetPriceList` must come before `GetPrice`.
 */
#include "progression/upgrades/discount.h"

#include "engine/injection/injector.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "progression/economy/value_lists.h"

void Discount::Inject(Injector& inject) {
    inject(_preferencesManager);
}

int Discount::GetPrice(int level) const {
    // Levels count from 1 and the list from 0, so level 1 costs item 0, and level 0 throws.
    return _priceList->GetItemWithIndexAndAfterListComplete(level - 1);
}

void Discount::IncreaseDiscountLevel() {
    DiscountLevel = OneMore(DiscountLevel);
    // Stored before the listeners run, so one that reads the preferences finds the new level.
    // Payment is left to the caller.
    SaveLevel();
    OnChangedDiscountLevel();
}

// Here and in the classes below, saving and loading must use the same preference, or a raised
// level would not come back.
void BallsButtonCostDiscount::SaveLevel() {
    _preferencesManager->SetBallsButtonCostDiscountLevel(DiscountLevel);
}

void BallsButtonCostDiscount::LoadLevel() {
    DiscountLevel = _preferencesManager->BallsButtonCostDiscountLevel();
}

void EvolveButtonCostDiscount::SaveLevel() {
    _preferencesManager->SetEvolveButtonCostDiscountLevel(DiscountLevel);
}

void EvolveButtonCostDiscount::LoadLevel() {
    DiscountLevel = _preferencesManager->EvolveButtonCostDiscountLevel();
}

void IncomeButtonCostDiscount::SaveLevel() {
    _preferencesManager->SetIncomeButtonCostDiscountLevel(DiscountLevel);
}

void IncomeButtonCostDiscount::LoadLevel() {
    DiscountLevel = _preferencesManager->IncomeButtonCostDiscountLevel();
}

void TeamCostDiscount::SaveLevel() {
    _preferencesManager->SetTeamCostDiscountLevel(DiscountLevel);
}

void TeamCostDiscount::LoadLevel() {
    DiscountLevel = _preferencesManager->TeamCostDiscountLevel();
}

void TransferCostDiscount::SaveLevel() {
    _preferencesManager->SetTransferCostDiscountLevel(DiscountLevel);
}

void TransferCostDiscount::LoadLevel() {
    DiscountLevel = _preferencesManager->TransferCostDiscountLevel();
}
