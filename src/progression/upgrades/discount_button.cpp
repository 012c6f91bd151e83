/*
 * Shows a discount track's level and the present way to pay for the next one, and redoes both when
 * the track reports a changed level.
 */
#include "progression/upgrades/discount_button.h"

#include "engine/ui/graphic.h"
#include "progression/upgrades/buy_button_view.h"

void DiscountButton::Subscribe() {
    PricedButton::Subscribe();
    GetDiscount().OnChangedDiscountLevel.Add(this, &DiscountButton::UpdatePaymentMethod);
}

void DiscountButton::UpdateVisual() {
    UpdateDiscountRatioText(GetDiscount().DiscountLevel);
    // The percent text is refreshed even at the last level; only the payment view gives way to the
    // max view.
    if (GetDiscount().IsDiscountLevelMax()) {
        _buyButtonView->ActivateMax();
    } else {
        ShowPaymentMethod();
    }
}

void DiscountButton::UpdateDiscountRatioText(int currentRatio) {
    discountRatioText->text = "%" + std::to_string(currentRatio);
}
