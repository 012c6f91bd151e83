#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Scene;

/// Whether a search also finds inactive objects. Among children, only the objects below the one asked count as
/// inactive, so a search works under an inactive root.
enum class Search { ActiveOnly, IncludeInactive };

/// Which placement an object keeps when it gets a new parent.
enum class Keep { World, Local };

/// A named node of the scene: a transform, children, and the components that give it looks and behaviour.
class SceneObject final : public Tracked {
public:
    std::string name;
    std::string tag = "Untagged";

    ~SceneObject() override;

    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    [[nodiscard]] bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself and under active parents only.
    [[nodiscard]] bool IsActive() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// At the end of the frame in which `delay` seconds of scaled time have passed. May be asked twice.
    void Destroy(float delay = 0);
    /// Only for tools, and never from a hook of the object itself or of one below it.
    void DestroyImmediately();
    /// Makes this a top-level object that belongs to no scene, and so survives every load.
    void KeepAcrossScenes();
    /// Null for an object that survives loads.
    [[nodiscard]] const Scene* GetScene() const { return _parent ? _parent->GetScene() : _scene; }

    // Hierarchy

    SceneObject& AddChild(std::string childName, Vec3 localPosition = {});
    [[nodiscard]] Ref<SceneObject> Parent() const { return _parent; }
    /// An empty parent means the top level of the scene. The object becomes the last child.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
    [[nodiscard]] const std::vector<SceneObject*>& Children() const { return _children; }
    /// The first direct child of that name.
    [[nodiscard]] Ref<SceneObject> FindChild(std::string_view childName) const;
    /// Calls `visit` for this object and all below it, parents first. It must not change the hierarchy.
    void Visit(Search search, const std::function<void(SceneObject&)>& visit);

    // Placement. The unqualified forms are in world space; angles are Euler degrees.

    [[nodiscard]] Vec3 LocalPosition() const { return _localPosition; }
    [[nodiscard]] Quat LocalRotation() const { return _localRotation; }
    [[nodiscard]] Vec3 LocalAngles() const { return ToEuler(_localRotation); }
    [[nodiscard]] Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    [[nodiscard]] Vec3 Position() const { return WorldMatrix()[3]; }
    [[nodiscard]] Quat Rotation() const;
    [[nodiscard]] Vec3 Angles() const { return ToEuler(Rotation()); }
    /// The product of the scales down to this object; exact unless a rotated child is scaled unevenly.
    [[nodiscard]] Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    [[nodiscard]] Mat4 LocalMatrix() const { return Compose(_localPosition, _localRotation, _localScale); }
    [[nodiscard]] const Mat4& WorldMatrix() const;
    /// Differs from its last value whenever the world matrix may.
    [[nodiscard]] std::uint32_t PlacementVersion() const;

    // Components. `T` may be a base class or an interface.

    /// On an object that is already in play, the component's creation hooks run before this returns.
    template <std::derived_from<Component> T>
    T& Add();

    template <class T>
    [[nodiscard]] Ref<T> Get() const;
    /// On this object, or else the nearest above it.
    template <class T>
    [[nodiscard]] Ref<T> GetInParents() const;
    /// On this object, or else the first below it.
    template <class T>
    [[nodiscard]] Ref<T> GetInChildren(Search search = Search::ActiveOnly);
    /// On this object and below it, in hierarchy order.
    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly);
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Component;

    SceneObject() = default;
    void Attach(std::unique_ptr<Component> component);
    void InvalidatePlacement();

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene = nullptr;  // Kept for top-level objects only; null for those that survive loads.
    std::size_t _worldIndex = 0;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix;
    mutable std::uint32_t _placementVersion = 0;
    mutable bool _placementStale = true;

    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _underConstruction = false;
    bool _dying = false;
};

/// A new top-level object of the active scene.
SceneObject& NewObject(std::string name, Vec3 position = {});

template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::FixedUpdate), void (Component::*)()>;

template <std::derived_from<Component> T>
T& SceneObject::Add() {
    auto component = std::make_unique<T>();
    T& added = *component;
    // Only components that override a per-frame hook are visited each frame.
    Component& base = added;
    base._hasUpdate = !InheritsUpdate<T>;
    base._hasFixedUpdate = !InheritsFixedUpdate<T>;
    Attach(std::move(component));
    return added;
}

template <class T>
Ref<T> SceneObject::Get() const {
    for (const auto& component : _components) {
        if (Ref<T> found = Ref<Component>(*component).As<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> SceneObject::GetInParents() const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (Ref<T> found = object->Get<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> SceneObject::GetInChildren(Search search) {
    const auto all = GetAllInChildren<T>(search);
    return all.empty() ? Ref<T>() : all.front();
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren(Search search) {
    std::vector<Ref<T>> all;
    Visit(search, [&all](SceneObject& object) {
        for (const auto& component : object._components) {
            if (Ref<T> found = Ref<Component>(*component).As<T>()) all.push_back(found);
        }
    });
    return all;
}
