#include "progression/tiers/skybox_controller.h"

#include <algorithm>

#include "engine/injection/injector.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "foundation/utils/custom_utilities.h"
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
    const int index = std::max(_preferencesManager->SkyboxIndex(), 0);
    SetSky(skyBoxMaterials.at(CustomUtilities::GetIndexLoop(index, static_cast<int>(skyBoxMaterials.size()), 0)));
}

void SkyboxController::OnSkyboxChanged() {
    _preferencesManager->SetSkyboxIndex(_preferencesManager->SkyboxIndex() + 1);
    SetSkyBox();
}
