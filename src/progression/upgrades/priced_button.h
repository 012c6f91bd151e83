#pragma once

#include <string>

#include "engine/scene/component.h"
#include "progression/economy/payment_method.h"
#include "screens/widgets/offer_price.h"
#include "sdk/rewarded_ad_outcome.h"

class BuyButtonView;
class Discount;
class IAdManager;
class IHyperCasualPreferencesManager;
class ITransactionController;

/// What team cards, discount buttons and transfers share: a price, the way to pay that suits the player's purse
/// right now, and the payment itself. It drives the `BuyButtonView` on its own object.
class PricedButton : public Component {
public:
    void Inject(Injector& inject) override;

    [[nodiscard]] virtual int Price() const = 0;
    /// What is shown and charged.
    [[nodiscard]] int DiscountedPrice() const { return ApplyDiscount(static_cast<float>(Price()), _discountRatio); }
    [[nodiscard]] bool IsAffordableWithSkipIt() const;
    [[nodiscard]] PaymentMethod GetPaymentMethod() const { return _paymentMethod; }

protected:
    /// What a button says when one video pays for it.
    static constexpr const char* FREE = OfferCaption(false);

    /// `discount` is the track that lowers the price, if one does.
    void InitializeButton(Ref<Discount> discount = {});
    virtual void Subscribe();
    virtual void UnSubscribe();

    void UpdatePaymentMethod();
    virtual void SetButtonView() = 0;
    /// Dresses the button for the present way to pay; coins show the price.
    void ShowPaymentMethod(std::string adText = FREE, std::string skipItText = OfferCaption(true));

    /// Hands over what has been paid for.
    virtual void Claim() = 0;
    /// A video has been watched to its end, or a skip-it spent in its place.
    virtual void OnOfferTaken() { Claim(); }

    Ref<IHyperCasualPreferencesManager> PreferencesManager;
    Ref<BuyButtonView> _buyButtonView;

private:
    void OnDestroy() override { UnSubscribe(); }
    void UpdateDiscount();
    void OnClickButton();
    void RewardedAdCompletionHandler(RewardedAdOutcome result);

    Ref<IAdManager> _adManager;
    Ref<ITransactionController> _transactionController;
    Ref<Discount> _discount;
    PaymentMethod _paymentMethod = PaymentMethod::Money;
    float _discountRatio = 0;
    int _totalUsedSkipIt = 0;
};
