#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

class Image;
class PopupUpgradeIndicator;
class UiText;

/// Presents the special player whom the squad has reached at the end of the track.
class NewCharacterPopup final : public Component {
public:
    Ref<SceneObject> popUpWindow;
    Ref<UiText> characterName;
    Ref<Image> characterImage;
    Ref<PopupUpgradeIndicator> popupUpgradeIndicator;
    Action<> onButtonClicked;

    void SetPopupValues(const std::string& playerName, SpritePtr sprite, float power, float oldPower);
    void EnablePopup();
    void DisablePopup();
    void OnClaimButtonClicked() { onButtonClicked(); }
};
