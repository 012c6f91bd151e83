#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

class DiContainer;
class Installer;

/// A loaded scene: the owner of its objects and of the container that composes them.
class Scene final : public Tracked {
public:
    Scene(std::string name, DiContainer& project);
    ~Scene() override;

    /// Run in this order once the scene's objects are built.
    std::vector<Ref<Installer>> installers;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] DiContainer& Container() const { return *_container; }
    /// A new top-level object.
    SceneObject& Add(std::string name, Vec3 position = {});

private:
    std::string _name;
    std::unique_ptr<DiContainer> _container;
};

enum class LoadSceneMode { Single, Additive };

/// Knows the scenes by name, and changes them at the end of the frame in which it is asked to.
class SceneLoader final : public Tracked {
public:
    using Builder = std::function<void(Scene&)>;
    using ExtraBindings = std::function<void(DiContainer&)>;

    /// The running application's loader; it is also bound in the project container.
    static SceneLoader& Current();

    CallbackList<Scene&, LoadSceneMode> SceneLoaded;
    /// Raised after the scene's objects are gone.
    CallbackList<Scene&> SceneUnloaded;

    void Register(std::string name, Builder builder);
    /// Of several single loads asked for in one frame, the last counts. Throws on an unknown name.
    void Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single, ExtraBindings extraBindings = {});
    void Unload(Scene& scene);

    /// The scene that new objects join.
    [[nodiscard]] Ref<Scene> ActiveScene() const { return _active; }
    void SetActiveScene(Scene& scene) { _active = scene; }

private:
    friend class Application;

    struct Request {
        std::string name;
        LoadSceneMode mode;
        ExtraBindings extraBindings;
    };

    void Tick();
    /// Whether a scene was loaded.
    bool ApplyRequests(DiContainer& project);
    void LoadNow(const Request& request, DiContainer& project);
    void UnloadNow(Scene& scene);
    void UnloadAll();

    std::map<std::string, Builder> _builders;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::vector<Request> _loads;
    std::vector<Ref<Scene>> _unloads;
    Ref<Scene> _active;
};

/// Calls `visit` for every component in the order of creation.
void VisitComponents(Search search, const std::function<void(Component&)>& visit);

/// Every `T` in play, in the order of creation.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    VisitComponents(search, [&all](Component& component) {
        if (Ref<T> found = Ref<Component>(component).As<T>()) all.push_back(found);
    });
    return all;
}

template <class T>
Ref<T> FindFirst(Search search = Search::ActiveOnly) {
    const auto all = FindAll<T>(search);
    return all.empty() ? Ref<T>() : all.front();
}

/// How many scene objects exist, active or not.
int LiveObjectCount();
