/*
 * Declares a card that shows a team's terms and reports the player's choice to its popup. The
 * popup calls SetDependencies and Initialize once, then UpdateCardVisual each time it fills the
 * card, and switches the button with Activate and Deactivate around its animations.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "progression/career/team_id.h"
#include "sdk/rewarded_ad_outcome.h"

class Button;
class IAdManager;
class Image;
class ITransactionController;
class SkipItUiEntity;
class TeamSelectionPopup;
class UiText;

// Target values are totals after the move, not gains: a current 20 with terms of 5 has a target of
// 25.
struct TeamSelectionCardData {
    ::TeamId TeamId{};
    SpritePtr Icon;
    std::string Name;
    int Standing = 0;
    float CurrentSuccess = 0;
    float TargetSuccess = 0;
    float CurrentIncome = 0;
    float TargetIncome = 0;
};

/// One team in the team popup: free, or for a video or a skip-it.
class TeamSelectionCard final : public Component {
public:
    Ref<Button> selectButton;
    Ref<Image> icon;
    Ref<UiText> nameText;
    Ref<UiText> standingText;
    Ref<UiText> successText;
    Ref<UiText> incomeText;
    /// Only such a card needs the two marks below.
    bool isRewardedCard = false;
    Ref<SkipItUiEntity> skipItEntity;
    Ref<Image> clapperImage;

    void Inject(Injector& inject) override;
    // Must come before the first press, because Choose calls the popup through this reference.
    void SetDependencies(Ref<TeamSelectionPopup> teamSelectionPopup) { _teamSelectionPopup = teamSelectionPopup; }
    void Initialize();
    void UpdateCardVisual(std::optional<TeamSelectionCardData> teamSelectionCardData);
    void Activate();
    void Deactivate();

private:
    void UpdateRewardState();
    void OnClickSelectButton();
    void RewardedAdCompletionHandler(RewardedAdOutcome result);
    void Choose();

    Ref<ITransactionController> _transaction;
    Ref<IAdManager> _adManager;
    Ref<TeamSelectionPopup> _teamSelectionPopup;
    std::optional<TeamSelectionCardData> _teamSelectionCardData;
    // Refreshed by UpdateCardVisual on rewarded cards only, and read when the button is pressed.
    bool _isAffordableWithSkipIt = false;
};
