/*
 * Keeps the tree of objects and their placement. Only local values are stored as set; a change
 * marks the object and everything below it stale, and WorldMatrix rebuilds from the parent's
 * matrix at the next read. World-space setters convert the wanted value to a local one under the
 * current parent. Creation, destruction and activity go through the World.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace {

/// Under a parent that is scaled to nothing, no local value gives the wanted one; the old one stays.
Vec3 DivideOr(Vec3 wanted, Vec3 parentScale, Vec3 old) {
    // Each axis stands alone: wanted (2, 3, 4) under scale (2, 0, 1) gives 1 and 4 for x and z,
    // and keeps the old y.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(parentScale[axis]) > 1e-9f) old[axis] = wanted[axis] / parentScale[axis];
    }
    return old;
}

}  // namespace

SceneObject::~SceneObject() = default;

SceneObject& NewObject(std::string name, Vec3 position) {
    SceneObject& object = World::Current().Create(std::move(name), nullptr, SceneLoader::Current().ActiveScene().Get());
    object.SetLocalPosition(position);
    return object;
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    World::Current().RefreshActivity(*this);
}

void SceneObject::Destroy(float delay) {
    World::Current().ScheduleDestroy(*this, delay);
}

void SceneObject::DestroyImmediately() {
    World::Current().DestroyNow(*this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent({});
    // Must follow SetParent, which copies the old root's scene into this field. Children need no
    // change, since GetScene asks upwards.
    _scene = nullptr;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
    // No scene is passed, because a child finds its own through its parent.
    SceneObject& child = World::Current().Create(std::move(childName), this, nullptr);
    child._localPosition = localPosition;
    return child;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject* newParent = parent.Get();
    if (newParent == _parent || _dying || (newParent && newParent->_dying)) return;
    for (const SceneObject* above = newParent; above; above = above->_parent) {
        // A loop of parents would make every walk up the tree endless.
        if (above == this) throw std::logic_error("'" + name + "' cannot become a child of its own child");
    }

    // World values are read while the old parent is still linked; afterwards they would describe
    // the new place.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();

    const SceneObject* top = this;
    while (top->_parent) top = top->_parent;
    // Taken from the old root before unlinking, so an object that moves to the top level stays in
    // its scene.
    _scene = top->_scene;
    if (_parent) std::erase(_parent->_children, this);
    _parent = newParent;
    if (_parent) _parent->_children.push_back(this);
    InvalidatePlacement();

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(_parent ? DivideOr(scale, _parent->Scale(), _localScale) : scale);
    }
    // By index, since a hook may add a component and so reallocate the vector.
    for (std::size_t i = 0; i < _components.size(); ++i) Guarded([&] { _components[i]->OnParentChanged(); });
    // The new parent may differ from the old one in being active.
    World::Current().RefreshActivity(*this);
}

Ref<SceneObject> SceneObject::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(_children, childName, &SceneObject::name);
    return found == _children.end() ? nullptr : *found;
}

void SceneObject::Visit(Search search, const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    for (SceneObject* child : _children) {
        // The starting object is visited even when inactive; an inactive child hides its whole
        // branch from an ActiveOnly search.
        if (child->_activeSelf || search == Search::IncludeInactive) child->Visit(search, visit);
    }
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    InvalidatePlacement();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    InvalidatePlacement();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    InvalidatePlacement();
}

Quat SceneObject::Rotation() const {
    // Multiplied from the quaternions rather than read from the matrix, where scale is mixed in.
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 SceneObject::Scale() const {
    return _parent ? _parent->Scale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    if (!_parent) return SetLocalPosition(position);
    const glm::mat3 axes(_parent->WorldMatrix());
    // A parent flattened to nothing has no inverse, so the position stays as it was.
    if (std::abs(glm::determinant(axes)) < 1e-24f) return;
    // Under an unrotated parent at x = 10 with scale 2, a wanted x of 14 becomes a local 2.
    SetLocalPosition(glm::inverse(axes) * (position - _parent->Position()));
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate undoes a unit rotation; normalizing keeps rounding errors from growing over
    // repeated calls.
    SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

const Mat4& SceneObject::WorldMatrix() const {
    if (_placementStale) {
        _worldMatrix = _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
        _placementStale = false;
        // Counts rebuilds, not changes: several setters between two reads raise it once.
        ++_placementVersion;
    }
    return _worldMatrix;
}

// Reads the matrix first, as a stale object would otherwise report the number from before the
// change.
std::uint32_t SceneObject::PlacementVersion() const {
    (void)WorldMatrix();
    return _placementVersion;
}

// A rebuild refreshes the parents first, so no fresh object hangs below a stale one, and repeated
// changes stop at the first check.
void SceneObject::InvalidatePlacement() {
    // Everything below a stale object is stale already.
    if (_placementStale) return;
    _placementStale = true;
    for (SceneObject* child : _children) child->InvalidatePlacement();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set and the component stored before registering, because creation hooks may run
    // there and use both.
    component->_object = this;
    World::Current().Register(*_components.emplace_back(std::move(component)));
}
