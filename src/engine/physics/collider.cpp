/*
 * Works out a collider's world shape afresh on each call and keeps it registered with the physics
 * world while it is enabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

Bounds Collider::WorldBounds() const {
    return Shape().GetBounds();
}

WorldShape Collider::Shape() const {
    return WorldShape::Placed(Object().WorldMatrix(), IsSphere(), center, Extents());
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

// Without a stepped centre, NoteStep sets no travel for the next step.
void Collider::OnParentChanged() {
    // Handed to another parent, it has not travelled there.
    if (_entry) _entry->steppedCenter.reset();
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}
