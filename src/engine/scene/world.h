#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

class DiContainer;

/// The engine's own registry of every object and component, and the only caller of their hooks.
class World {
public:
    static World& Current();

    SceneObject& Create(std::string name, SceneObject* parent, Scene* scene);
    void Register(Component& component);

    /// Runs `build`, holding back the hooks of everything that it makes; then injects all of that, and only then
    /// wakes it. A construction inside another leaves both to the outer one.
    void Construct(DiContainer& container, const std::function<void()>& build);

    /// Brings `root` and everything below it in line with a changed active flag or parent.
    void RefreshActivity(SceneObject& root);
    void RefreshLiveness(Component& component);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();

    void ScheduleDestroy(SceneObject& object, float delay);
    void ScheduleRemoval(Component& component);
    void RunDestroys(float elapsed);
    void DestroyNow(SceneObject& root);
    /// Destroys the objects of a scene (null: those that survive loads). `afterDisable` runs between their disable
    /// hooks and their destroy hooks.
    void DestroyScene(const Scene* scene, const std::function<void()>& afterDisable);

    void VisitComponents(Search search, const std::function<void(Component&)>& visit);
    [[nodiscard]] int ObjectCount() const { return static_cast<int>(_objects.size()); }

private:
    using Components = std::vector<Ref<Component>>;

    struct PendingDestroy {
        Ref<SceneObject> object;
        float secondsLeft;
    };

    static void PropagateActivity(SceneObject& object, Components& changed);
    void RunActivityHooks(const Components& components);
    void RunCreation(Component& component);
    void Destroy(const std::vector<Ref<SceneObject>>& roots, const std::function<void()>& afterDisable);
    void Free(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> _objects;
    Components _components;  // In order of creation; the dead are dropped now and then.
    std::size_t _deadComponents = 0;
    std::uint64_t _nextSerial = 1;

    std::optional<std::vector<Ref<SceneObject>>> _underConstruction;
    Components _awaitingStart;
    Roster<Component> _updating;
    Roster<Component> _fixedUpdating;
    std::vector<PendingDestroy> _pendingDestroys;
    Components _pendingRemovals;
};
