#pragma once

#include "engine/injection/container.h"
#include "foundation/startup/i_scene_manager.h"

/// A scene has loaded and is now the active one.
struct SceneLoadSignal {
    Ref<::Scene> Scene;
    LoadSceneMode Mode = LoadSceneMode::Single;
};

/// A scene's objects are gone.
struct SceneUnloadSignal {
    Ref<::Scene> Scene;
};

/// The game's way to the engine's scene loader, whose notifications it passes on as signals.
class SceneManager final : public Injectable, public ISceneManager, public IInitializable, public IDisposable {
public:
    void Inject(Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    void LoadScene(const std::string& name, LoadSceneMode mode, SceneLoader::ExtraBindings extraBindings) override;
    void LoadSceneAsync(const std::string& name, LoadSceneMode mode, SceneLoader::ExtraBindings extraBindings) override;
    void UnloadActiveScene() override;

private:
    void OnSceneLoaded(Scene& scene, LoadSceneMode mode);
    void OnSceneUnloaded(Scene& scene);

    Ref<SignalBus> _signalBus;
    Ref<SceneLoader> _sceneLoader;
};

class SceneManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override;
};
