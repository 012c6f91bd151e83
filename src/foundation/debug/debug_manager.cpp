/*
 * Carries out the console's level jumps. Both saved indices get the same number before the game
 * scene loads, so the new scene finds them in place; a reset is a jump to level 1.
 */
#include "foundation/debug/debug_manager.h"

#include "engine/injection/injector.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "foundation/startup/i_scene_manager.h"
#include "foundation/utils/names.h"

void DebugManager::Inject(Injector& inject) {
    inject(_preferencesManager, _sceneManager);
}

void DebugManager::OnLoadLevelClicked(int levelIndex) {
    _preferencesManager->SetLevelIndex(levelIndex);
    _preferencesManager->SetLevelCalculatedIndex(levelIndex);
    _sceneManager->LoadScene(SceneNames::GAME);
}
