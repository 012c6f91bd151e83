#include "foundation/helpers/object_helpers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/mesh_renderer.h"

namespace Tamvel::Utils {
namespace {

SceneObject& CreateAtOrigin(Ref<SceneObject> parent, const std::string& name) {
    SceneObject& object = NewObject(name);
    if (parent) object.SetParent(parent, Keep::World);
    return object;
}

}  // namespace

namespace TransformHelper {

void DestroyChildrenObjects(SceneObject& transform) {
    std::for_each(transform.Children().rbegin(), transform.Children().rend(),
                  [](SceneObject* child) { child->Destroy(); });
}

void DestroyImmediateChildrenObjects(SceneObject& transform) {
    while (!transform.Children().empty()) transform.Children().back()->DestroyImmediately();
}

SceneObject& CreateChildrenTransform(SceneObject& transform, const std::string& name) {
    return CreateAtOrigin(transform, name);
}

SceneObject& GetOrCreateChildrenTransform(SceneObject& transform, const std::string& name) {
    const Ref<SceneObject> child = transform.FindChild(name);
    return child ? *child : CreateChildrenTransform(transform, name);
}

SceneObject& CreateSiblingTransform(SceneObject& transform, const std::string& name) {
    return CreateAtOrigin(transform.Parent(), name);
}

SceneObject& GetOrCreateSiblingTransform(SceneObject& transform, const std::string& name) {
    if (!transform.Parent()) throw std::logic_error("Transform has no parent.");
    return GetOrCreateChildrenTransform(*transform.Parent(), name);
}

}  // namespace TransformHelper

namespace SceneObjectHelper {

Vec3 GetMeshSize(const SceneObject& go) {
    const MeshPtr& mesh = go.Get<MeshRenderer>()->mesh;
    return mesh ? mesh->bounds.Size() : Vec3();
}

SceneObject& GetOrCreateChildObject(SceneObject& go, const std::string& name) {
    return TransformHelper::GetOrCreateChildrenTransform(go, name);
}

}  // namespace SceneObjectHelper
}  // namespace Tamvel::Utils
