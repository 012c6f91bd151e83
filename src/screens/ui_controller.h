#pragma once

#include <string>

#include "engine/scene/component.h"
#include "screens/i_ui_controller.h"

class GameView;
class ICareerView;
class IHyperCasualPreferencesManager;
class UiText;

/// Writes the player's balances to the HUD, and switches its panels between the start screen and the run.
class UiController final : public Component, public IUIController {
public:
    Ref<UiText> balanceTextField;
    Ref<UiText> skipItText;
    Ref<UiText> netWorthText;
    Ref<SceneObject> characterProgressPanel;
    Ref<SceneObject> statsPanel;

    /// 12.0, 1234, 12.3K, 1.2M. From a thousand on it rounds down.
    [[nodiscard]] static std::string GetFormattedCoinsText(float amount);

    void Inject(Injector& inject) override;
    void Initialize();
    void OnBallThrowStart();
    void SetPanelIsActive(SceneObject& panel, bool isActive);

    void SetCurrencyText(float amount) override;
    void UpdateSkipIt(int count) override;
    void SetNetWorthText(float netWorth) override;
    void SetLeagueNameText(const std::string& leagueName) override;
    void SetTeamNameAndImage(const std::string& teamName, SpritePtr image) override;
    void SetTeamInformerText(const std::string& teamName, const std::string& leagueName) override;

private:
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<GameView> _gameView;
    Ref<ICareerView> _careerView;
};
