#include "foundation/levels/level_loader_system.h"

#include "engine/core/data_node.h"
#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/resources.h"
#include "foundation/events/level_signals.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"

void LevelLoaderSystem::Inject(Injector& inject) {
    inject(_signalBus, _preferencesManager);
    inject.Value(_levelPathsByIndex);
    inject.Value(_restartLevelIndex, "_restartLevelIndex");
    inject.Value(_playingLevelIndex, "_playingLevelIndex");
}

void LevelLoaderSystem::Initialize() {
    Reset();
    if (_levelPathsByIndex.Count() == 0) return;

    MoveToExistingRow();
    _level = LoadLevel(_levelPathsByIndex.GetValue(_preferencesManager->LevelCalculatedIndex()));
    LevelIndex = _preferencesManager->LevelIndex();
    _signalBus->Fire(LevelLoadedSignal{LevelIndex});
    if (LevelIndex >= _restartLevelIndex) _preferencesManager->ClaimFirstRun();
}

void LevelLoaderSystem::MoveToExistingRow() {
    const int saved = _preferencesManager->LevelCalculatedIndex();
    const bool isPastEnd = saved > _levelPathsByIndex.Count();
    if (!isPastEnd && _levelPathsByIndex.ContainsKey(saved)) return;

    const int row = saved >= 1 && _levelPathsByIndex.ContainsKey(_restartLevelIndex) ? _restartLevelIndex : 1;
    _preferencesManager->SetLevelCalculatedIndex(row);
    if (isPastEnd) OriginalLevelIndex = std::to_string(row);
}

std::shared_ptr<const Level> LevelLoaderSystem::LoadLevel(const std::string& levelPath) {
    auto level = Resources::Load<Level>(levelPath);
    if (!level) throw ContentError("There is no level at '" + levelPath + "'.");
    if (!level->levelPrefab) throw ContentError("The level at '" + levelPath + "' has no template.");
    return level;
}

void LevelLoaderSystemInstaller::InstallBindings(DiContainer& container) {
    container.Signals().Declare<LevelLoadedSignal>();
    container.Create<LevelLoaderSystem>().As<LevelLoaderSystem>();
    container.FromValue(_levelPathsByIndex).OnlyFor<LevelLoaderSystem>();
    container.FromValue(_restartLevelIndex).WithId("_restartLevelIndex").OnlyFor<LevelLoaderSystem>();
    container.FromValue(_playingLevelIndex).WithId("_playingLevelIndex").OnlyFor<LevelLoaderSystem>();
}
