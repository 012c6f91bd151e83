/*
 * Sets up the HUD from the save and offers plain setters for its panels and texts. OnInit decides
 * the first layout: with career training completed the career panel shows, and without it the
 * panel is hidden and the settings button moves up.
 */
#include "screens/game_view.h"

#include <fmt/format.h>

#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"

void GameView::Inject(Injector& inject) {
    BaseView::Inject(inject);
    inject(_preferencesManager);
}

void GameView::OnInit() {
    // Read before the button can be moved up below, since PutSettingsButtonDown returns to this
    // value.
    _initialYPos = _settingsButtonTransform->LocalRect().y;
    InitializeLevelIndex();
    const bool hasCareer = _preferencesManager->IsCareerTrainingCompleted();
    SetCareerPanelStatus(hasCareer);
    if (!hasCareer) PutSettingsButtonUp();
}

void GameView::InitializeLevelIndex() {
    _levelText->text = fmt::format("Game {}", _preferencesManager->LevelIndex());
}

void GameView::SetCareerPanelStatus(bool value) {
    _careerPanel->SetActive(value);
}

void GameView::SetLevelPanelStatus(bool value) {
    _levelPanel->SetActive(value);
}

void GameView::SetSkipItPanelStatus(bool value) {
    _skipItPanel->SetActive(value);
}

void GameView::SetInformerPanelStatus(bool value) {
    _informerPanel->SetActive(value);
}

void GameView::PutSettingsButtonUp() {
    PutSettingsButtonAt(SettingsButtonUpY);
}

void GameView::PutSettingsButtonDown() {
    PutSettingsButtonAt(_initialYPos);
}

void GameView::PutSettingsButtonAt(float y) {
    // Only the height changes; the button keeps its horizontal position.
    _settingsButtonTransform->SetAnchoredPosition({_settingsButtonTransform->AnchoredPosition().x, y});
}

void GameView::SetLeagueNameText(const std::string& leagueName) {
    _leagueText->text = leagueName;
}

void GameView::SetTeamNameAndImage(const std::string& teamName, SpritePtr image) {
    _teamText->text = teamName;
    teamImage->sprite = std::move(image);
}

void GameView::SetTeamInformerText(const std::string& teamName, const std::string& leagueName) {
    // The tags are rich text for the label. Both names are inserted as they are, so markup inside
    // a name would become part of it.
    _teamLeagueInformerText->text = fmt::format(
        "You play for\n <color=yellow><b>{}</b></color> \n at \n <color=green><b>{}</b></color>", teamName, leagueName);
}
