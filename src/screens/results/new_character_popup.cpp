/*
 * Fills the popup with a player's name, picture and change in ball value, then shows it while its
 * window scales to full size.
 */
#include "screens/results/new_character_popup.h"

#include "engine/core/number_text.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "screens/rewards/rewarded_popup_view.h"

void NewCharacterPopup::SetPopupValues(const std::string& playerName, SpritePtr sprite, float power, float oldPower) {
    characterName->text = playerName;
    characterImage->sprite = std::move(sprite);
    // The old power is passed before the new one, the reverse of this method's own parameter
    // order.
    popupUpgradeIndicator->SetParameters("Ball Value", NumberText::General(oldPower), NumberText::General(power));
}

void NewCharacterPopup::EnablePopup() {
    constexpr float OpeningSeconds = 0.75f;
    Object().SetActive(true);
    Tweens::Scale(this, *popUpWindow, 1.f, OpeningSeconds);
}

void NewCharacterPopup::DisablePopup() {
    Object().SetActive(false);
}
