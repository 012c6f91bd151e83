/*
 * Keeps a button's payment method in step with the purse and settles a click by that method. Each
 * change of coins, skip-its or discount ends in UpdatePaymentMethod, which chooses anew and has
 * the subclass redraw. A click then pays by the stored choice and calls Claim, directly or through
 * OnOfferTaken. Inject has to run before InitializeButton.
 */
#include "progression/upgrades/priced_button.h"

#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "progression/economy/i_transaction_controller.h"
#include "progression/upgrades/buy_button_view.h"
#include "progression/upgrades/discount.h"
#include "services/advertising/i_ad_manager.h"

void PricedButton::Inject(Injector& inject) {
    inject(_adManager, _transactionController, PreferencesManager);
}

bool PricedButton::IsAffordableWithSkipIt() const {
    return CanPayWithSkipIt(*_transactionController, _totalUsedSkipIt);
}

void PricedButton::InitializeButton(Ref<Discount> discount) {
    _discount = discount;
    _buyButtonView = Object().Get<BuyButtonView>();
    _buyButtonView->AddAdButtonListener({this, &PricedButton::OnClickButton});
    // Virtual, so a subclass joins its own events at this point too. The update after it makes the
    // first choice of payment and the first drawing, so whatever SetButtonView reads must be ready
    // before InitializeButton is called.
    Subscribe();
    UpdateDiscount();
}

void PricedButton::Subscribe() {
    _transactionController->CurrencyUpdated().Add(this, &PricedButton::UpdatePaymentMethod);
    _transactionController->SkipItCountUpdated().Add(this, &PricedButton::UpdatePaymentMethod);
    if (_discount) _discount->OnChangedDiscountLevel.Add(this, &PricedButton::UpdateDiscount);
}

void PricedButton::UnSubscribe() {
    // The checks let a button be destroyed that was never injected or has no discount track.
    if (_transactionController) {
        _transactionController->CurrencyUpdated().Remove(this);
        _transactionController->SkipItCountUpdated().Remove(this);
    }
    if (_discount) _discount->OnChangedDiscountLevel.Remove(this);
}

void PricedButton::UpdateDiscount() {
    // The ratio is refreshed before the payment method, since the choice depends on the discounted
    // price. Without a track it is 0.
    _discountRatio = _discount ? _discount->GetDiscountRatio() : 0;
    UpdatePaymentMethod();
}

void PricedButton::UpdatePaymentMethod() {
    _paymentMethod = ChoosePaymentMethod(PreferencesManager->Coins(), DiscountedPrice(), IsAffordableWithSkipIt());
    SetButtonView();
}

void PricedButton::ShowPaymentMethod(std::string adText, std::string skipItText) {
    switch (_paymentMethod) {
        case PaymentMethod::Money: _buyButtonView->ActivateFeeButton(DiscountedPrice()); break;
        case PaymentMethod::Ad: _buyButtonView->ActivateAdButton(std::move(adText)); break;
        case PaymentMethod::SkipIt:
            _buyButtonView->ActivateSkipItButton(_transactionController->SkipItCount(), std::move(skipItText));
            break;
    }
}

void PricedButton::OnClickButton() {
    // Goes by the method chosen at the last update, so the player pays in the way the button
    // shows.
    switch (_paymentMethod) {
        case PaymentMethod::Money:
            _transactionController->UpdateCurrency(-static_cast<float>(DiscountedPrice()));
            Claim();
            break;
        case PaymentMethod::SkipIt:
            // Raised before the skip-it is spent, so that an update triggered by the spending
            // counts this one as used.
            ++_totalUsedSkipIt;
            _transactionController->UpdateSkipIt(-1);
            OnOfferTaken();
            break;
        case PaymentMethod::Ad:
            _adManager->ShowRewarded(RewardedAdCategory::Other, RewardedAdSource::Other,
                                     RewardedAdId::DiscountRewardedAd,
                                     {this, &PricedButton::RewardedAdCompletionHandler});
            break;
    }
}

void PricedButton::RewardedAdCompletionHandler(RewardedAdOutcome result) {
    // An unfinished video hands over nothing and costs nothing.
    if (result == RewardedAdOutcome::Finished) OnOfferTaken();
}
