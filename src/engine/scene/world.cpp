/*
 * Owns the scene objects and takes their components through the hooks: create, enable, start,
 * updates, disable, destroy. A change of activity first settles the flags of a whole subtree and
 * only then runs hooks, so a hook sees a consistent hierarchy. Hooks may create, disable or
 * destroy other things, so the lists hold refs that are tested again just before use. Scheduled
 * destruction of objects waits for RunDestroys, and it shares one staged routine with the
 * immediate kinds.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/injection/container.h"
#include "engine/scene/routine_runner.h"

namespace {

// The refs are dereferenced unchecked, so both callers sort before injection or a hook can free a
// component. Serials follow the order of registration, so hooks run oldest first across objects.
void SortByCreation(std::vector<Ref<Component>>& components) {
    std::ranges::sort(components, {}, [](const Ref<Component>& component) { return component->Serial(); });
}

/// Says whose hook it was, which an exception's own text rarely does.
template <class Hook>
void RunHook(Component& component, Hook hook) {
    // One component's exception must not keep the hooks of the others from running.
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::Error(TypeName(typeid(component)) + " on '" + component.Object().name + "': " + error.what());
    }
}

}  // namespace

World& World::Current() {
    return ProcessWide<World>();
}

SceneObject& World::Create(std::string name, SceneObject* parent, Scene* scene) {
    SceneObject& object = *_objects.emplace_back(new SceneObject);
    object.name = std::move(name);
    // The object's own slot in the list, which lets Free remove it without a search.
    object._worldIndex = _objects.size() - 1;
    object._parent = parent;
    object._scene = scene;
    if (parent) {
        parent->_children.push_back(&object);
        object._activeInHierarchy = parent->_activeInHierarchy;
    }
    // The mark makes Register and RunCreation hold back the hooks of this object's components
    // until the build is over.
    if (_underConstruction) {
        object._underConstruction = true;
        _underConstruction->emplace_back(object);
    }
    return object;
}

void World::Register(Component& component) {
    component._serial = _nextSerial++;
    _components.emplace_back(component);
    if (component.Object()._underConstruction) return;
    // Creation comes first, because RefreshLiveness leaves a component that has not been created
    // as it is.
    RunCreation(component);
    RefreshLiveness(component);
}

void World::Construct(DiContainer& container, const std::function<void()>& build) {
    if (_underConstruction) return build();

    _underConstruction.emplace();
    Components components;
    try {
        build();
        for (const auto& object : *_underConstruction) {
            if (!object) continue;
            for (const auto& component : object->_components) components.emplace_back(*component);
        }
        SortByCreation(components);
        for (const auto& component : components) container.Inject(*component);
    } catch (...) {
        // Half-built objects must not stay behind.
        const auto unfinished = *std::exchange(_underConstruction, std::nullopt);
        // A child freed along with its parent earlier in this loop tests false here. Components
        // still under construction have had no OnCreate, so destroying them runs no hooks.
        for (const auto& object : unfinished) {
            if (object) DestroyNow(*object);
        }
        throw;
    }

    // Emptied before the first hook runs, so that an object which a hook creates wakes at once and
    // does not join this finished batch.
    const auto finished = *std::exchange(_underConstruction, std::nullopt);
    for (const auto& object : finished) {
        if (object) object->_underConstruction = false;
    }
    RunActivityHooks(components);
}

void World::RefreshActivity(SceneObject& root) {
    Components changed;
    PropagateActivity(root, changed);
    RunActivityHooks(changed);
}

void World::PropagateActivity(SceneObject& object, Components& changed) {
    const bool active = object._activeSelf && !object._dying && (!object._parent || object._parent->_activeInHierarchy);
    // An unchanged flag ends the walk, since the flags below derive from it and are already right.
    if (active == object._activeInHierarchy) return;
    // Set before the descent, because each child reads its parent's flag.
    object._activeInHierarchy = active;
    for (const auto& component : object._components) {
        if (!active) RoutineRunner::Current().StopAllOf(*component);
        changed.emplace_back(*component);
    }
    for (SceneObject* child : object._children) PropagateActivity(*child, changed);
}

void World::RunActivityHooks(const Components& components) {
    // Every step looks at the component afresh, since the hook before it may have changed anything.
    for (const auto& component : components) {
        if (component) RunCreation(*component);
    }
    // A second pass, so that no OnEnable of this batch runs before every component in it has had
    // its turn at OnCreate.
    for (const auto& component : components) {
        if (component) RefreshLiveness(*component);
    }
}

void World::RunCreation(Component& component) {
    const SceneObject& object = component.Object();
    // A component on an inactive object waits here; its OnCreate runs when the object first
    // becomes active.
    if (component._created || !object._activeInHierarchy || object._underConstruction) return;
    // Set before the hook, so that a hook which leads back here does not run OnCreate twice.
    component._created = true;
    RunHook(component, &Component::OnCreate);
}

void World::RefreshLiveness(Component& component) {
    // The _live flag remembers what the hooks were last told, so repeated calls without a change
    // do nothing.
    const bool live = component._created && component._enabled && component.Object()._activeInHierarchy;
    if (live == component._live) return;
    component._live = live;
    if (live) {
        // Disabling and enabling again before the start queues a component twice; RunStarts passes
        // over the second entry by its _started flag.
        if (!component._started) _awaitingStart.emplace_back(component);
        if (component._hasUpdate) _updating.Add(component);
        if (component._hasFixedUpdate) _fixedUpdating.Add(component);
    } else {
        if (component._hasUpdate) _updating.Remove(component);
        if (component._hasFixedUpdate) _fixedUpdating.Remove(component);
    }
    RunHook(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void World::RunStarts() {
    // The queue is swapped out for each round, so OnStart may enable further components, and those
    // start before this returns.
    while (!_awaitingStart.empty()) {
        for (const auto& component : std::exchange(_awaitingStart, {})) {
            // An entry that is no longer live is dropped; enabling the component again queues it
            // anew.
            if (!component || !component->_live || component->_started) continue;
            component->_started = true;
            RunHook(*component, &Component::OnStart);
        }
    }
}

void World::RunFixedUpdates() {
    RunStarts();
    _fixedUpdating.ForEach([](Component& component) {
        // A component that another's hook enables after RunStarts gets no fixed update until its
        // own OnStart has run.
        if (component._started) RunHook(component, &Component::FixedUpdate);
    });
}

void World::RunUpdates() {
    RunStarts();
    _updating.ForEach([](Component& component) {
        if (component._started) RunHook(component, &Component::Update);
    });
}

void World::ScheduleDestroy(SceneObject& object, float delay) {
    _pendingDestroys.push_back({object, delay});
}

void World::ScheduleRemoval(Component& component) {
    _pendingRemovals.emplace_back(component);
}

void World::RunDestroys(float elapsed) {
    // Counted down once, outside the loop: a destroy that a hook requests with a delay of 0.5 s
    // keeps its full half second, while one with no delay falls due in the next round.
    for (PendingDestroy& pending : _pendingDestroys) pending.secondsLeft -= elapsed;

    // Hooks may ask for more, and that goes in this frame too.
    for (;;) {
        std::vector<Ref<SceneObject>> due;
        std::erase_if(_pendingDestroys, [&due](const PendingDestroy& pending) {
            const bool isDue = pending.secondsLeft <= 0;
            if (isDue) due.push_back(pending.object);
            return isDue || !pending.object;
        });
        if (due.empty() && _pendingRemovals.empty()) break;
        Destroy(due, {});

        for (const auto& component : std::exchange(_pendingRemovals, {})) {
            if (!component) continue;
            component->SetEnabled(false);
            if (component->_created) RunHook(*component, &Component::OnDestroy);
            ++_deadComponents;
            std::erase_if(component->Object()._components,
                          [gone = component.Get()](const auto& owned) { return owned.get() == gone; });
        }
    }

    // Compacts only when more than half the entries are dead, so the cost is spread over many
    // deaths: with 100 entries, the 51st death triggers it.
    if (_deadComponents * 2 > _components.size()) {
        std::erase_if(_components, [](const auto& component) { return !component; });
        _deadComponents = 0;
    }
}

void World::DestroyNow(SceneObject& root) {
    Destroy({root}, {});
}

void World::DestroyScene(const Scene* scene, const std::function<void()>& afterDisable) {
    const auto findRoots = [this, scene] {
        std::vector<Ref<SceneObject>> roots;
        for (const auto& object : _objects) {
            // Roots alone are enough, because Destroy walks down from each.
            if (!object->_parent && object->_scene == scene) roots.emplace_back(*object);
        }
        return roots;
    };
    Destroy(findRoots(), afterDisable);
    // Whatever the hooks made or detached on their way out.
    for (auto roots = findRoots(); !roots.empty(); roots = findRoots()) Destroy(roots, {});
}

// Works in stages over the whole batch: mark and collect, disable hooks, `afterDisable`, destroy
// hooks, and last the freeing. No object of the batch is freed here until all its destroy hooks
// have run.
void World::Destroy(const std::vector<Ref<SceneObject>>& roots, const std::function<void()>& afterDisable) {
    std::vector<Ref<SceneObject>> doomed;
    Components components;
    Components deactivated;
    for (const auto& root : roots) {
        if (!root) continue;
        root->Visit(Search::IncludeInactive, [&](SceneObject& object) {
            // The flag is already set when an object is reached twice, as when a parent and its
            // child are both among the roots, so it is collected once.
            if (std::exchange(object._dying, true)) return;
            doomed.emplace_back(object);
            for (const auto& component : object._components) components.emplace_back(*component);
        });
        // With _dying set, the activity works out as false whatever the object's own flag says,
        // and a hook cannot switch it back on.
        PropagateActivity(*root, deactivated);
    }
    SortByCreation(components);

    RunActivityHooks(components);
    if (afterDisable) afterDisable();
    for (const auto& component : components) {
        if (component && component->_created) RunHook(*component, &Component::OnDestroy);
    }

    for (const auto& object : doomed) {
        if (!object) continue;
        // A surviving parent must not keep a pointer to the freed object.
        if (object->_parent) std::erase(object->_parent->_children, object.Get());
        Free(*object);
    }
}

void World::Free(SceneObject& object) {
    for (SceneObject* child : object._children) Free(*child);
    _deadComponents += object._components.size();
    // Read only after the children are gone, since removing them may have moved this object to
    // another slot.
    const std::size_t index = object._worldIndex;
    // Swapping with the last entry avoids shifting the rest: to remove slot 2 of 5, the object in
    // slot 4 moves to slot 2 and has its index updated. The list therefore keeps no order.
    std::swap(_objects[index], _objects.back());
    _objects[index]->_worldIndex = index;
    _objects.pop_back();
}

void World::VisitComponents(Search search, const std::function<void(Component&)>& visit) {
    // By index: a visit may add components.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // Dead entries remain until RunDestroys compacts the list, so each one is tested.
        Component* component = _components[i].Get();
        if (component && (search == Search::IncludeInactive || component->Object().IsActive())) visit(*component);
    }
}
