/*
 * Spawns the next special character as a level-end pick-up and sees its claim through. Initialize
 * looks up the character by the stored index and hooks up the popup's button. The claim then fills
 * and opens the popup and moves the stored index on, and the button closes the popup and completes
 * the level through the game manager. Initialize has to run first, since the claim reads the
 * collider, the character data and the finish controller that it sets.
 */
#include "gameplay/finish/level_end_object_claimer.h"

#include "engine/injection/injector.h"
#include "engine/physics/collider.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "gameplay/data/special_character_data.h"
#include "gameplay/finish/finish_controller.h"
#include "gameplay/game_manager.h"
#include "gameplay/squad/i_player_data_provider.h"
#include "screens/results/new_character_popup.h"

void LevelEndObjectClaimer::Inject(Injector& inject) {
    inject(_preferencesManager, _playerDataProvider);
}

void LevelEndObjectClaimer::Initialize(FinishController& finishController) {
    _finishController = finishController;
    const int index = _preferencesManager->LevelEndCharacterIndex();
    _currentSpecialCharacterData = _playerDataProvider->GetSpecialCharacterData(index);
    Instantiate(_currentSpecialCharacterData.levelEndPrefab, claimObjectSpawnPoint).SetLocalPosition({});
    _collider = Object().Get<Collider>();
    finishController.newCharacterPopup->onButtonClicked = {this, &LevelEndObjectClaimer::OnClaimButtonClicked};
}

void LevelEndObjectClaimer::OnPlayerClaimedLevelEndObject() {
    // Switched off before anything else, so that this collider reports no further contact while
    // the popup is open.
    _collider->SetEnabled(false);
    const int index = _preferencesManager->LevelEndCharacterIndex();
    // The old power belongs to the character one place earlier: index 3 compares with character 2,
    // while index 0 has none before it and compares with 0.
    const float oldPower = index > 0 ? _playerDataProvider->GetSpecialCharacterData(index - 1).Power : 0;
    const SpecialCharacterData& claimed = _currentSpecialCharacterData;

    NewCharacterPopup& popup = *_finishController->newCharacterPopup;
    popup.SetPopupValues(claimed.characterName, claimed.levelEndObjectSprite, claimed.Power, oldPower);
    popup.EnablePopup();
    // The index is only stored with the flag, so it is set first.
    _preferencesManager->SetLevelEndCharacterIndex(index + 1);
    _preferencesManager->SetIsLevelEndCharacterClaimed(true);
}

void LevelEndObjectClaimer::OnClaimButtonClicked() {
    _finishController->newCharacterPopup->DisablePopup();
    _finishController->gameManager->HandleLevelEnd();
}
