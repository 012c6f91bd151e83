/*
 * Shows the sky for the saved index on creation, then advances that index on every team selection.
 * The index is stored without wrapping, and `LoopedRow` picks the row for it.
 */
#include "progression/tiers/skybox_controller.h"

#include "engine/injection/injector.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "foundation/utils/table_rows.h"
#include "progression/career/i_player_career.h"

void SkyboxController::Inject(Injector& inject) {
    inject(_preferencesManager, _playerCareer);
}

void SkyboxController::OnCreate() {
    SetSkyBox();
    Subscribe();
}

void SkyboxController::Subscribe() {
    _playerCareer->OnTeamSelected().Add(this, &SkyboxController::OnSkyboxChanged);
}

void SkyboxController::UnSubscribe() {
    _playerCareer->OnTeamSelected().Remove(this);
}

void SkyboxController::SetSkyBox() {
    SetSky(LoopedRow(skyBoxMaterials, _preferencesManager->SkyboxIndex()));
}

void SkyboxController::OnSkyboxChanged() {
    // Stored first, because `SetSkyBox` reads the index back from the preferences.
    _preferencesManager->SetSkyboxIndex(_preferencesManager->SkyboxIndex() + 1);
    SetSkyBox();
}
