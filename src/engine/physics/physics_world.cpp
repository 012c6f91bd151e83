/*
 * Keeps an entry for each enabled collider and, from step to step, a simulated LooseBody for each
 * body that is not kinematic. BeginStep notes starting poses; Step lets Bullet move the loose
 * bodies, writes the results to their objects, then looks for new contacts and tells both sides.
 * ShowInterpolatedPoses and RestorePoses work on the noted strides and have to come in pairs
 * before the next BeginStep, or it would note a blended pose as the start.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

// Finds a collider's entry, or the place where a new one belongs; both need the entries sorted by
// serial.
auto PositionOf(std::vector<std::unique_ptr<ColliderEntry>>& entries, const Collider& collider) {
    return std::ranges::lower_bound(entries, collider.Serial(), {},
                                    [](const auto& entry) { return entry->collider.Serial(); });
}

void TellObjectOf(Ref<Collider> own, Ref<Collider> other) {
    // By index: a handler may add components.
    for (std::size_t i = 0; own && other && i < own->Object().Components().size(); ++i) {
        Component& component = *own->Object().Components()[i];
        if (component.IsEnabled()) Guarded([&] { component.OnTriggerEnter(*other); });
    }
}

void Report(const Contact& contact) {
    if (!contact.first || !contact.second) return;
    // Taken before any handler runs: a handler in the first call may remove a collider and with it
    // the entry that the contact points to.
    const Ref<Collider> first = contact.first->collider, second = contact.second->collider;
    TellObjectOf(first, second);
    TellObjectOf(second, first);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    return ProcessWide<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    // Each entry is allocated on its own, so _entry stays valid while inserts and erasures shift
    // the vector.
    collider._entry = _entries.insert(PositionOf(_entries, collider), std::make_unique<ColliderEntry>(collider))->get();
    // The collider may come after its body; when the body comes later, its own Add makes the link.
    const Ref<RigidBody> body = collider.Object().Get<RigidBody>();
    if (body && body->IsLive()) collider._entry->body = body.Get();
}

void PhysicsWorld::Remove(Collider& collider) {
    if (std::exchange(collider._entry, nullptr)) _entries.erase(PositionOf(_entries, collider));
}

void PhysicsWorld::Add(RigidBody& body) {
    _bodies.Add(body);
    SetBodyOfColliders(body.Object(), &body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    _bodies.Remove(body);
    _loose.erase(body.Serial());
    // From here on its colliders count as placed by the game, so PlaceObstacles may turn them into
    // obstacles.
    SetBodyOfColliders(body.Object(), nullptr);
}

void PhysicsWorld::SetBodyOfColliders(SceneObject& object, RigidBody* body) {
    for (const auto& component : object.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider && collider->_entry) collider->_entry->body = body;
    }
}

// The pointer leads into the entry, so it holds only until that collider is removed.
const WorldShape* PhysicsWorld::SolidShapeOf(const RigidBody& body) {
    for (const auto& component : body.Object().Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->_entry || collider->isTrigger) continue;
        collider->_entry->Refresh();
        return &collider->_entry->shape;
    }
    return nullptr;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Ray ray, float maxDistance, LayerMask mask) {
    ray.direction = Normalized(ray.direction);
    std::optional<RaycastHit> nearest;
    for (const auto& entry : _entries) {
        if ((mask & MaskOf(entry->collider.Object().Layer())) == 0) continue;
        entry->Refresh();
        const auto hit = Intersect(ray, entry->shape);
        // On equal distances the collider created first stays.
        if (!hit || hit->distance > maxDistance || (nearest && hit->distance >= nearest->distance)) continue;
        nearest = RaycastHit{entry->collider, ray.origin + ray.direction * hit->distance, hit->normal, hit->distance};
    }
    return nearest;
}

void PhysicsWorld::BeginStep() {
    _strides.clear();
    _bodies.ForEach([this](RigidBody& body) {
        if (body.interpolation == RigidbodyInterpolation::None) return;
        _strides.push_back({body, Pose::Of(body.Object())});
    });
}

void PhysicsWorld::Step(float seconds) {
    MoveLooseBodies(seconds);
    for (Stride& stride : _strides) {
        if (stride.body) stride.to = Pose::Of(stride.body->Object());
    }
    // A stride without movement has nothing to blend, and poses under different parents are
    // measured in different spaces.
    std::erase_if(_strides, [](const Stride& stride) {
        return stride.from == stride.to || stride.from.parent != stride.to.parent;
    });
    for (const auto& entry : _entries) entry->NoteStep();
    for (const Contact& contact : FindNewContacts(_entries, layers)) Report(contact);
}

void PhysicsWorld::MoveLooseBodies(float seconds) {
    // When the last loose body turns kinematic in this very step, the work below still runs once,
    // and with no reach it takes out all obstacles.
    const bool hadLooseBodies = !_loose.empty();
    std::optional<Bounds> reach;
    _bodies.ForEach([&](RigidBody& body) {
        if (body.IsKinematic()) {
            if (std::exchange(body._wasLoose, false)) _loose.erase(body.Serial());
            return;
        }
        body._wasLoose = true;
        const WorldShape* solid = SolidShapeOf(body);
        _loose.try_emplace(body.Serial(), _dynamics, body).first->second.ReadObject(solid);
        if (!solid || solid->IsEmpty()) return;
        // Half the diagonal, this step's travel and half a unit to spare: extents (1, 2, 2) at
        // speed 10 for 0.02 seconds give 3 + 0.2 + 0.5 = 3.7.
        const Vec3 radius(glm::length(solid->extents) + glm::length(body.Velocity()) * seconds + 0.5f);
        const Bounds own{solid->center - radius, solid->center + radius};
        reach = Union(reach.value_or(own), own);
    });
    if (_loose.empty() && !hadLooseBodies) return;

    PlaceObstacles(reach);
    _dynamics.Step(seconds);
    for (auto& [serial, body] : _loose) body.WriteObject();
}

void PhysicsWorld::PlaceObstacles(const std::optional<Bounds>& reach) {
    for (const auto& entry : _entries) {
        // A loose body is in the dynamics already through its LooseBody; as an obstacle too it
        // would collide with itself.
        const bool placedByGame = !entry->collider.isTrigger && (!entry->body || entry->body->IsKinematic());
        if (placedByGame) entry->Refresh();
        if (!placedByGame || !reach || entry->shape.IsEmpty() || !Overlap(entry->bounds, *reach)) {
            entry->obstacle.reset();
            continue;
        }
        if (!entry->obstacle) entry->obstacle = std::make_unique<Obstacle>(_dynamics);
        entry->obstacle->Follow(entry->shape, entry->collider.Object().Layer());
    }
}

PhysicsWorld::Pose PhysicsWorld::Pose::Of(const SceneObject& object) {
    return {object.Parent(), object.LocalPosition(), object.LocalRotation()};
}

void PhysicsWorld::ShowInterpolatedPoses() {
    const float fraction = Time::FixedStepFraction();
    for (Stride& stride : _strides) {
        if (!stride.body || stride.body->interpolation == RigidbodyInterpolation::None) continue;
        SceneObject& object = stride.body->Object();
        // Where the game has put it since the step, it is shown.
        if (Pose::Of(object) != stride.to) continue;
        // Only what is marked here is put back. With a fraction of 0.25, a stride from x 2 to x 4
        // is shown at 2.5.
        stride.isShownBetween = true;
        object.SetLocalPosition(glm::mix(stride.from.position, stride.to.position, fraction));
        object.SetLocalRotation(Slerp(stride.from.rotation, stride.to.rotation, fraction));
    }
}

void PhysicsWorld::RestorePoses() {
    for (Stride& stride : _strides) {
        if (!std::exchange(stride.isShownBetween, false) || !stride.body) continue;
        // Writes the stepped pose itself, so blending leaves no trace; a move made while the blend
        // was shown is lost.
        stride.body->Object().SetLocalPosition(stride.to.position);
        stride.body->Object().SetLocalRotation(stride.to.rotation);
    }
}
