/*
 * Hands scene requests to the engine's loader and turns its loaded and unloaded notifications into
 * signals. `Initialize` subscribes and `Dispose` unsubscribes, both through the injected loader,
 * so injection has to come first.
 */
#include "foundation/startup/scene_manager.h"

#include <utility>

#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"

void SceneManager::Inject(Injector& inject) {
    inject(_signalBus, _sceneLoader);
}

void SceneManager::Initialize() {
    _sceneLoader->SceneLoaded.Add(this, &SceneManager::OnSceneLoaded);
    _sceneLoader->SceneUnloaded.Add(this, &SceneManager::OnSceneUnloaded);
}

void SceneManager::Dispose() {
    // `this` is the key under which `Initialize` added the handlers.
    _sceneLoader->SceneLoaded.Remove(this);
    _sceneLoader->SceneUnloaded.Remove(this);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode, SceneLoader::ExtraBindings extraBindings) {
    _sceneLoader->Load(name, mode, std::move(extraBindings));
}

void SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode,
                                  SceneLoader::ExtraBindings extraBindings) {
    // No load holds its caller up, and a whole scene is built between two frames.
    LoadScene(name, mode, std::move(extraBindings));
}

void SceneManager::UnloadActiveScene() {
    // The result is dereferenced, so there must be an active scene.
    _sceneLoader->Unload(*_sceneLoader->ActiveScene());
}

void SceneManager::OnSceneLoaded(Scene& scene, LoadSceneMode mode) {
    // Comes before the signal, so that listeners already find the new scene active. The mode is
    // not tested, so this holds however the scene was loaded.
    _sceneLoader->SetActiveScene(scene);
    _signalBus->Fire(SceneLoadSignal{scene, mode});
}

void SceneManager::OnSceneUnloaded(Scene& scene) {
    _signalBus->Fire(SceneUnloadSignal{scene});
}

void SceneManagerInstaller::InstallBindings(DiContainer& container) {
    container.Signals().Declare<SceneLoadSignal>();
    container.Signals().Declare<SceneUnloadSignal>();
    container.Create<SceneManager>().As<ISceneManager>();
}
