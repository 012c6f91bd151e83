/*
 * Switches one button between three looks and can swap it for a maximum text. Each look first goes
 * through `Dress`, which hides all the payment marks and sets text and colours, and only then
 * shows its own mark; in the other order that mark would be hidden again. The same button is
 * clicked in every look, so its listeners must find out how to pay.
 */
#include "progression/upgrades/buy_button_view.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "screens/widgets/multi_image_button.h"
#include "screens/widgets/skip_it_ui_entity.h"

void BuyButtonView::AddAdButtonListener(Action<> action) {
    adButton->onClick.Add(std::move(action));
}

void BuyButtonView::ActivateMax() {
    // The look inside the hidden group stays, so `DeactivateMax` brings back the last one dressed.
    buttonsGO->SetActive(false);
    maxTextGO->SetActive(true);
}

void BuyButtonView::DeactivateMax() {
    buttonsGO->SetActive(true);
    maxTextGO->SetActive(false);
}

void BuyButtonView::ActivateFeeButton(int price) {
    Dress(std::to_string(price), &Paint::forCoins);
    moneyIcon->Object().SetActive(true);
}

void BuyButtonView::ActivateAdButton(std::string text) {
    Dress(std::move(text), &Paint::forOffer);
    clapperIcon->Object().SetActive(true);
}

void BuyButtonView::ActivateSkipItButton(int skipItCount, std::string text) {
    Dress(std::move(text), &Paint::forOffer);
    skipItUiEntity->Enable();
    skipItUiEntity->SetCountText(skipItCount);
}

void BuyButtonView::DeactivateAllButtonTypes() {
    DeactivateAdButton();
    DeactivateFeeButton();
    DeactivateSkipItButton();
}

void BuyButtonView::DeactivateAdButton() {
    clapperIcon->Object().SetActive(false);
}

void BuyButtonView::DeactivateFeeButton() {
    moneyIcon->Object().SetActive(false);
}

void BuyButtonView::DeactivateSkipItButton() {
    skipItUiEntity->Disable();
}

// `color` names the member of each `Paint` to use, so both palettes share one loop.
void BuyButtonView::Dress(std::string text, Color Paint::*color) {
    DeactivateAllButtonTypes();
    buttonText->text = std::move(text);
    // The alpha belongs to the career view's fade.
    for (const Paint& paint : paints) paint.image->color = (paint.*color).WithAlpha(paint.image->color.a);
}
