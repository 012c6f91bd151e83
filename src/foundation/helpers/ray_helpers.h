#pragma once

#include <optional>

#include "engine/graphics/camera.h"
#include "engine/host/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scene_object.h"

namespace Tamvel::Utils {

/// Casts that look for a component. Each writes both results, and is false for a miss and for a hit without it.
namespace RayHelper {

/// Stores what was hit, or a blank record, and gives the object.
template <class Hit>
Ref<SceneObject> TakeHit(const std::optional<Hit>& cast, Hit& hit) {
    hit = cast.value_or(Hit{});
    return cast ? &hit.collider->Object() : nullptr;
}

template <class T>
bool FindOn(Ref<SceneObject> object, Ref<T>& component) {
    component = object ? object->Get<T>() : nullptr;
    return static_cast<bool>(component);
}

template <class T>
bool FindOnOrAbove(Ref<SceneObject> object, Ref<T>& component) {
    component = object ? object->GetInParents<T>() : nullptr;
    return static_cast<bool>(component);
}

template <class T>
bool RaycastForComponent(Ray ray, float maxDistance, LayerMask layerMask, Ref<T>& component, RaycastHit& hit) {
    return FindOn(TakeHit(Physics::Raycast(ray, maxDistance, layerMask), hit), component);
}

template <class T>
bool RaycastForComponent(Ray ray, Ref<T>& component, RaycastHit& hit) {
    return RaycastForComponent(ray, Infinity, Physics::DefaultRaycastLayers, component, hit);
}

template <class T>
bool RaycastForComponentInParent(Ray ray, float maxDistance, LayerMask layerMask, Ref<T>& component, RaycastHit& hit) {
    return FindOnOrAbove(TakeHit(Physics::Raycast(ray, maxDistance, layerMask), hit), component);
}

template <class T>
bool RaycastForComponentInParent(Ray ray, Ref<T>& component, RaycastHit& hit) {
    return RaycastForComponentInParent(ray, Infinity, Physics::DefaultRaycastLayers, component, hit);
}

template <class T>
bool RaycastForComponent2D(Ray ray, float maxDistance, LayerMask layerMask, Ref<T>& component, RaycastHit2D& hit) {
    return FindOn(TakeHit(Physics2D::Raycast(ray.origin, ray.direction, maxDistance, layerMask), hit), component);
}

template <class T>
bool RaycastForComponentInParent2D(Ray ray, float maxDistance, LayerMask layerMask, Ref<T>& component,
                                   RaycastHit2D& hit) {
    const auto cast = Physics2D::Raycast(ray.origin, ray.direction, maxDistance, layerMask);
    return FindOnOrAbove(TakeHit(cast, hit), component);
}

}  // namespace RayHelper

/// What lies under the pointer on one layer: the object, or the `T` on or above it.
namespace InputHelper {

inline Ref<SceneObject> HitRaycast3D(const Camera& camera, int layer, RaycastHit& hit) {
    const Ray ray = camera.ScreenPointToRay(Input::PointerPosition());
    return RayHelper::TakeHit(Physics::Raycast(ray, Infinity, MaskOf(layer)), hit);
}

inline Ref<SceneObject> HitRaycast2D(const Camera& camera, int layer, RaycastHit2D& hit) {
    const Ray ray = camera.ScreenPointToRay(Input::PointerPosition());
    return RayHelper::TakeHit(Physics2D::GetRayIntersection(ray, Infinity, MaskOf(layer)), hit);
}

template <class T>
Ref<T> HitRaycast3D(const Camera& camera, int layer, RaycastHit& hit) {
    const Ref<SceneObject> object = HitRaycast3D(camera, layer, hit);
    return object ? object->GetInParents<T>() : nullptr;
}

template <class T>
Ref<T> HitRaycast2D(const Camera& camera, int layer, RaycastHit2D& hit) {
    const Ref<SceneObject> object = HitRaycast2D(camera, layer, hit);
    return object ? object->GetInParents<T>() : nullptr;
}

}  // namespace InputHelper

namespace CameraHelper {

/// The pointer's place in the plane z = 0, for a camera that looks at that plane from in front of it.
inline Vec2 GetTouchPoint(const Camera& camera) {
    if (camera.orthographic) return camera.ScreenToWorldPoint({Input::PointerPosition(), 0});
    // The camera's z is negative, so this point lies behind it and is mirrored back.
    const Vec3 eye = camera.Object().LocalPosition();
    const Vec3 behind = camera.ScreenToWorldPoint({Input::PointerPosition(), eye.z});
    return {-behind.x, 2 * eye.y - behind.y};
}

}  // namespace CameraHelper
}  // namespace Tamvel::Utils
