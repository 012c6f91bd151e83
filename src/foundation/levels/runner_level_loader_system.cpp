#include "foundation/levels/runner_level_loader_system.h"

#include <algorithm>
#include <cstddef>

#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/resources.h"
#include "foundation/events/level_signals.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"

void RunnerLevelLoaderSystem::Inject(Injector& inject) {
    inject(_signalBus, _preferencesManager);
    inject.Value(_levelPathsByIndex);
    inject.Value(_restartLevelIndex, "_restartLevelIndex");
    inject.Value(_playingLevelIndex, "_playingLevelIndex");
}

void RunnerLevelLoaderSystem::Initialize() {
    _playingLevelIndex = 0;
    if (_levelPathsByIndex.empty()) return;

    const int number = std::max(_preferencesManager->LevelIndex(), 1);
    Index = (number - 1) % static_cast<int>(_levelPathsByIndex.size()) + 1;
    // A looping player skips the opening levels, and the level number skips with them.
    if (Index < _restartLevelIndex && !_preferencesManager->IsFirstRun()) {
        Index = _restartLevelIndex;
        _preferencesManager->SetLevelIndex(_restartLevelIndex + number - 1);
    }
    _level = _levelPathsByIndex.at(static_cast<std::size_t>(Index - 1));
    LevelIndex = _preferencesManager->LevelIndex();
    _signalBus->Fire(LevelLoadedSignal{});
    if (Index >= _restartLevelIndex) _preferencesManager->ClaimFirstRun();
}

void RunnerLevelLoaderSystemInstaller::InstallBindings(DiContainer& container) {
    container.Signals().Declare<LevelLoadedSignal>();
    container.Create<RunnerLevelLoaderSystem>().As<RunnerLevelLoaderSystem>();
    container.FromValue(runnerLevels).OnlyFor<RunnerLevelLoaderSystem>();
    container.FromValue(_restartLevelIndex).WithId("_restartLevelIndex").OnlyFor<RunnerLevelLoaderSystem>();
    container.FromValue(_playingLevelIndex).WithId("_playingLevelIndex").OnlyFor<RunnerLevelLoaderSystem>();
}

void RunnerLevelLoaderSystemInstaller::FillLevels() {
    runnerLevels = Resources::LoadAll<ObjectTemplate>("Levels/Prefabs");
}
