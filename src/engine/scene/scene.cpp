/*
 * Load and Unload only queue requests, and ApplyRequests carries them out, unloads first. A load
 * makes the scene active, builds and injects its objects, initializes its container, runs the
 * starts and then raises SceneLoaded. An unload destroys the objects, raises SceneUnloaded and
 * frees the scene last.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/application.h"
#include "engine/core/process_state.h"
#include "engine/injection/container.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

Scene::Scene(std::string name, DiContainer& project)
    : _name(std::move(name)), _container(std::make_unique<DiContainer>(&project, this)) {}

// Defined here because the container's unique_ptr needs the complete DiContainer, which the header
// only declares.
Scene::~Scene() = default;

SceneObject& Scene::Add(std::string name, Vec3 position) {
    SceneObject& object = World::Current().Create(std::move(name), nullptr, this);
    object.SetLocalPosition(position);
    return object;
}

SceneLoader& SceneLoader::Current() {
    return ProcessWide<SceneLoader>();
}

void SceneLoader::Register(std::string name, Builder builder) {
    _builders[std::move(name)] = std::move(builder);
}

void SceneLoader::Load(const std::string& name, LoadSceneMode mode, ExtraBindings extraBindings) {
    // An unknown name fails at the caller, not later when the queue is applied.
    if (!_builders.contains(name)) throw std::invalid_argument("There is no scene named '" + name + "'");
    // Loads queued earlier would be unloaded again at once. Additive A, single B, additive C
    // leaves B and C.
    if (mode == LoadSceneMode::Single) _loads.clear();
    _loads.push_back({name, mode, std::move(extraBindings)});
}

void SceneLoader::Unload(Scene& scene) {
    _unloads.emplace_back(scene);
}

void SceneLoader::Tick() {
    for (const auto& scene : _loaded) scene->Container().Tick();
}

bool SceneLoader::ApplyRequests(DiContainer& project) {
    // The queue is emptied first, so an unload requested by a listener waits for the next call. A
    // scene queued twice is gone the second time, and its Ref tests false.
    for (const auto& scene : std::exchange(_unloads, {})) {
        if (scene) UnloadNow(*scene);
    }
    // A load that a starting scene asks for waits for the next frame.
    const auto loads = std::exchange(_loads, {});
    for (const Request& request : loads) Guarded([&] { LoadNow(request, project); });
    return !loads.empty();
}

void SceneLoader::LoadNow(const Request& request, DiContainer& project) {
    if (request.mode == LoadSceneMode::Single) {
        UnloadAll();
        // The scale belongs to no scene; a zero left by the old one would otherwise freeze the new
        // one.
        Time::SetScale(1);
    }
    Scene& scene = *_loaded.emplace_back(std::make_unique<Scene>(request.name, project));
    DiContainer& container = scene.Container();
    // The new scene is active while it is built, so that NewObject and Instantiate reach it. An
    // additive load gives the role back below; after a single load the old Ref is empty and the
    // new scene keeps it.
    const Ref<Scene> activeBefore = std::exchange(_active, scene);

    World& world = World::Current();
    world.Construct(container, [&] {
        _builders.at(request.name)(scene);
        if (request.extraBindings) request.extraBindings(container);
        for (const auto& installer : scene.installers) installer->InstallBindings(container);
        // Injection comes after the builder, the extra bindings and the installers, when all their
        // bindings are in place.
        container.InjectOwned();
    });
    container.Initialize();
    world.RunStarts();

    if (activeBefore) _active = activeBefore;
    SceneLoaded(scene, request.mode);
}

void SceneLoader::UnloadNow(Scene& scene) {
    World::Current().DestroyScene(&scene, [&scene] { scene.Container().Dispose(); });
    // Listeners still receive an existing Scene, which the next line frees.
    SceneUnloaded(scene);
    std::erase_if(_loaded, [&scene](const auto& loaded) { return loaded.get() == &scene; });
    // If the freed scene was the active one, the Ref is now empty and the latest remaining scene
    // takes over.
    if (!_active && !_loaded.empty()) _active = *_loaded.back();
}

void SceneLoader::UnloadAll() {
    while (!_loaded.empty()) UnloadNow(*_loaded.back());
}

SceneObject& Instantiate(const ObjectTemplate& source, Ref<SceneObject> parent, std::optional<Vec3> position) {
    const Ref<Scene> scene = SceneLoader::Current().ActiveScene();
    // With no active scene, the project's container does the injecting.
    return (scene ? scene->Container() : Application::Current().Project()).Instantiate(source, parent, position);
}

void VisitComponents(Search search, const std::function<void(Component&)>& visit) {
    World::Current().VisitComponents(search, visit);
}

int LiveObjectCount() {
    return World::Current().ObjectCount();
}
