#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace Tamvel::Utils {

/// Housekeeping in the hierarchy. A new child stands at the world's origin, unturned.
namespace TransformHelper {

/// At the end of the frame.
void DestroyChildrenObjects(SceneObject& transform);
void DestroyImmediateChildrenObjects(SceneObject& transform);

SceneObject& CreateChildrenTransform(SceneObject& transform, const std::string& name);
SceneObject& GetOrCreateChildrenTransform(SceneObject& transform, const std::string& name);
/// At the top level when `transform` is.
SceneObject& CreateSiblingTransform(SceneObject& transform, const std::string& name);
/// Throws when `transform` has no parent.
SceneObject& GetOrCreateSiblingTransform(SceneObject& transform, const std::string& name);

}  // namespace TransformHelper

namespace SceneObjectHelper {

/// The size of the object's mesh, whatever the object's scale.
Vec3 GetMeshSize(const SceneObject& go);
SceneObject& GetOrCreateChildObject(SceneObject& go, const std::string& name);

template <class T>
T& AddComponentIfNotExist(SceneObject& go) {
    const Ref<T> existing = go.Get<T>();
    return existing ? *existing : go.Add<T>();
}

}  // namespace SceneObjectHelper
}  // namespace Tamvel::Utils
