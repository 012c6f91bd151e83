#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/injection/injectable.h"
#include "engine/scene/routine.h"

class Collider;
class SceneObject;

/// A piece of behaviour on a scene object, which owns it. Authored fields are set by whoever builds the object,
/// after construction and before any hook runs, so a constructor does nothing but give defaults.
class Component : public Injectable {
public:
    [[nodiscard]] SceneObject& Object() const { return *_object; }

    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active all the way up.
    [[nodiscard]] bool IsLive() const { return _live; }

    /// Takes this component off its object at the end of the frame.
    void RemoveFromObject();

    /// Runs the routine up to its first wait. It ends early when the object is deactivated or this is destroyed.
    RoutineHandle StartRoutine(Routine routine);

    /// Rises in the order in which components are made.
    [[nodiscard]] std::uint64_t Serial() const { return _serial; }

    // The hooks, in the order of a life. The engine calls them; overrides are best kept private or protected.

    /// Once, after injection, when the object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void OnStart() {}
    virtual void FixedUpdate() {}
    /// Another collider has begun to overlap one on this object; at least one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void Update() {}
    /// The object has moved under another parent.
    virtual void OnParentChanged() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* _object = nullptr;
    std::uint64_t _serial = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _hasUpdate = false;
    bool _hasFixedUpdate = false;
};
