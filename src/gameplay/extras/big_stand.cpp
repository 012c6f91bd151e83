/*
 * Colours the stand, and on breaking gives each piece its own blast with a random sideways offset.
 * Initialize comes first, as it also replaces the fixed-seed generator.
 */
#include "gameplay/extras/big_stand.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void BigStand::Initialize(Color color) {
    for (const Ref<MeshRenderer>& renderer : bigPotStandMesh) renderer->OwnMaterial().color = color;
    _random = Random::Fresh();
}

void BigStand::BreakStandPieces() {
    for (const Ref<RigidBody>& piece : rigidbodies) {
        // A kinematic body ignores forces, so this has to precede the blast.
        piece->SetKinematic(false);
        piece->useGravity = true;
        _randomXPosition = static_cast<float>(_random.Range(-2, 2));
        explosionPosition = {_randomXPosition, explosionYPosition, explosionZPosition};
        _explosionForceAtPosition = Object().Position() + explosionPosition;
        piece->AddExplosionForce(explosionForce, _explosionForceAtPosition, explosionRadius);
    }
    Tweens::DelayedCall(this, 3, [this] { Object().SetActive(false); });
}
