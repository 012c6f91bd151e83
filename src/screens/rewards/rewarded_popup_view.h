#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Button;
class Image;
class UiText;

/// A row that names a stat, with its value now and after the upgrade.
class PopupUpgradeIndicator final : public Component {
public:
    Ref<UiText> titleText;
    Ref<UiText> currentText;
    Ref<UiText> targetText;

    void SetParameters(const std::string& title, const std::string& current, const std::string& target);
};

/// The window of a reward popup. Its buttons answer only while it stands fully open.
class RewardedPopupView : public Component {
public:
    Ref<Button> claimButton;
    Ref<Button> rejectButton;
    Ref<SceneObject> windowParent;

    void Initialize();
    // Each replaces the listener that was added before, so no click counts twice.
    void AddListenerToClaimButton(Action<> action);
    void AddListenerToRejectButton(Action<> action);

    void PlayEnableAnimation(float rejectButtonDelay);
    Sequence PlayDisableAnimation();
    void SetIndicator(int index, const std::string& title, const std::string& current, const std::string& target);

private:
    void Enable();
    void Disable();
    void SetButtonsInteractable(bool interactable);
    void EnableRejectButtonWithDelay(float delay);
    void EnableRejectButton();
    void DisableRejectButton();

    std::vector<Ref<PopupUpgradeIndicator>> _popupUpgradeIndicators;
    Tween _rejectButtonDelay;
};

/// Shows the thing on offer.
class NewItemPopupView final : public RewardedPopupView {
public:
    Ref<Image> image;

    void SetImage(SpritePtr sprite);
};

/// Shows the present tier beside the next.
class BoostPopupView final : public RewardedPopupView {
public:
    Ref<Image> currentImage;
    Ref<Image> targetImage;
    Ref<UiText> currentLevelText;
    Ref<UiText> targetLevelText;

    void SetImages(SpritePtr currentSprite, SpritePtr targetSprite);
    void SetLevels(int currentLevel, int targetLevel);
};

/// Shows an offer whose picture never changes.
class FeaturePopupView final : public RewardedPopupView {
public:
    Ref<Image> currentImage;

    void SetImages(SpritePtr sprite);
};
