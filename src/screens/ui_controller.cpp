/*
 * Fills the HUD from the saved balances and switches its panels as play moves on. Initialize sets
 * up the start screen, SetTeamInformerText brings in the career and informer panels, and
 * OnBallThrowStart clears the screen for the run. Texts for league and team are passed on to the
 * game view. Inject must run first, as the other steps use what it supplies.
 */
#include "screens/ui_controller.h"

#include <cmath>

#include "engine/core/number_text.h"
#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "progression/career/i_career_view.h"
#include "screens/game_view.h"

std::string UiController::GetFormattedCoinsText(float amount) {
    if (amount < 1'000) return NumberText::OneDecimal(amount);
    if (amount < 10'000) return std::to_string(FloorToInt(amount));
    // Flooring before formatting keeps the text from rounding up. 12,345 becomes 123.45, then 123,
    // then "12.3K", and 999,999 gives "999.9K" and not "1000.0K".
    if (amount < 1'000'000) return NumberText::OneDecimal(std::floor(amount / 100) / 10) + "K";
    return NumberText::OneDecimal(std::floor(amount / 100'000) / 10) + "M";
}

void UiController::Inject(Injector& inject) {
    inject(_preferencesManager, _gameView, _careerView);
}

void UiController::Initialize() {
    characterProgressPanel->SetActive(true);
    // The panel stays hidden until career training is completed.
    statsPanel->SetActive(_preferencesManager->IsCareerTrainingCompleted());
    UpdateSkipIt(_preferencesManager->SkipItCount());
    SetCurrencyText(_preferencesManager->Coins());
    SetNetWorthText(_preferencesManager->NetWorth());
    _careerView->Initialize();
}

void UiController::OnBallThrowStart() {
    statsPanel->SetActive(false);
    _gameView->SetSkipItPanelStatus(false);
    _gameView->PutSettingsButtonUp();
    _gameView->SetCareerPanelStatus(false);
    _gameView->SetInformerPanelStatus(false);
    _careerView->SetCareerButtons(false);
}

void UiController::SetPanelIsActive(SceneObject& panel, bool isActive) {
    panel.SetActive(isActive);
}

void UiController::SetCurrencyText(float amount) {
    balanceTextField->text = GetFormattedCoinsText(amount);
}

void UiController::UpdateSkipIt(int count) {
    skipItText->text = std::to_string(count);
}

void UiController::SetNetWorthText(float netWorth) {
    netWorthText->text = GetFormattedCoinsText(netWorth);
}

void UiController::SetLeagueNameText(const std::string& leagueName) {
    _gameView->SetLeagueNameText(leagueName);
}

void UiController::SetTeamNameAndImage(const std::string& teamName, SpritePtr image) {
    _gameView->SetTeamNameAndImage(teamName, std::move(image));
}

// Does more than set text, as it also rearranges the HUD. OnBallThrowStart later undoes the button
// and the two panels, but leaves the stats panel hidden.
void UiController::SetTeamInformerText(const std::string& teamName, const std::string& leagueName) {
    _gameView->SetTeamInformerText(teamName, leagueName);
    _gameView->PutSettingsButtonDown();
    _gameView->SetCareerPanelStatus(true);
    _gameView->SetInformerPanelStatus(true);
    statsPanel->SetActive(false);
}
