/*
 * Sells the levels of a team card, with the subclass supplying the effect, the text and the
 * saving. CurrentLevel picks the price, and SetStatString must follow each change of level or
 * team, because the button view depends on the IsMax it sets.
 */
#include "progression/upgrades/team_upgrade_base.h"

#include "engine/injection/injector.h"
#include "engine/ui/graphic.h"
#include "progression/career/i_player_career.h"
#include "progression/economy/value_lists.h"
#include "progression/upgrades/buy_button_view.h"
#include "progression/upgrades/discount.h"

void TeamUpgradeBase::Inject(Injector& inject) {
    PricedButton::Inject(inject);
    inject(_teamCostDiscount, PlayerCareer);
}

void TeamUpgradeBase::Initialize() {
    LoadCurrentLevel();
    SetStatString();
    // Comes after the level and IsMax are known, as it already prices and draws the button.
    InitializeButton(_teamCostDiscount);
    UpdateDiscountRatioText();
}

int TeamUpgradeBase::Price() const {
    return priceList->GetItemWithIndexAndAfterListComplete(CurrentLevel);
}

void TeamUpgradeBase::Subscribe() {
    PricedButton::Subscribe();
    PlayerCareer->OnTeamSelected().Add(this, &TeamUpgradeBase::OnTeamSelected);
}

void TeamUpgradeBase::UnSubscribe() {
    PricedButton::UnSubscribe();
    if (PlayerCareer) PlayerCareer->OnTeamSelected().Remove(this);
}

void TeamUpgradeBase::Claim() {
    // Runs while CurrentLevel is still the level just paid for. Bought at level 3, the upgrade is
    // applied at 3, and then 4 is priced and saved.
    ApplyUpgrade();
    ++CurrentLevel;
    SetStatString();
    UpdatePaymentMethod();
    SaveCurrentLevel();
    UpdateDiscountRatioText();
}

void TeamUpgradeBase::SetButtonView() {
    if (IsMax) {
        _buyButtonView->ActivateMax();
        return;
    }
    // A newly selected team can take a card off its maximum.
    _buyButtonView->DeactivateMax();
    ShowPaymentMethod();
}

void TeamUpgradeBase::UpdateDiscountRatioText() {
    statText->text = StatString;
}

void TeamUpgradeBase::OnTeamSelected() {
    SetStatString();
    UpdateDiscountRatioText();
    SetButtonView();
}
