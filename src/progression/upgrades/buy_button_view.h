#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

class Image;
class MultiImageButton;
class SkipItUiEntity;
class UiText;

/// The one button of a career card, dressed for coins, a video or a skip-it, or replaced by the maximum text.
class BuyButtonView final : public Component {
public:
    /// A part of the button whose colour tells coins from the other ways to pay.
    struct Paint {
        Ref<Image> image;
        Color forCoins;
        Color forOffer;
    };

    Ref<MultiImageButton> adButton;
    Ref<UiText> buttonText;
    Ref<SkipItUiEntity> skipItUiEntity;
    Ref<Image> clapperIcon;
    Ref<Image> moneyIcon;
    Ref<SceneObject> buttonsGO;
    Ref<SceneObject> maxTextGO;
    std::vector<Paint> paints;

    void AddAdButtonListener(Action<> action);

    void ActivateMax();
    void DeactivateMax();
    void ActivateFeeButton(int price);
    void ActivateAdButton(std::string text);
    void ActivateSkipItButton(int skipItCount, std::string text);

    void DeactivateAllButtonTypes();
    void DeactivateAdButton();
    void DeactivateFeeButton();
    void DeactivateSkipItButton();

private:
    void Dress(std::string text, Color Paint::*color);
};
