/*
 * Shakes a barrier's strands on each hit, then hands over to the shared break handling. The
 * particle step plays the explosion and hides the strands; the cable kind also leaves its parent
 * there.
 */
#include "gameplay/track/barriers/shaking_barriers.h"

#include "engine/graphics/particle_effect.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void ShakingBarrier::PlayVibration(const std::vector<Ref<SceneObject>>& strands) {
    for (const auto& strand : strands) {
        // Completing the running shake first puts the strand back at rest. Otherwise a quick
        // second hit would shake it around an offset position and it could drift.
        Tweens::Kill(*strand, OnKill::Complete);
        Tweens::ShakePosition(this, *strand, duration, strength, vibration, randomness);
    }
}

void CableBarrier::BrakeBarrier() {
    PlayVibration(cableTransforms);
    BarrierBase::BrakeBarrier();
}

void CableBarrier::PlayParticle() {
    cableExplosionParticle->Play();
    RemoveParent();
    DestroyCableVisual();
}

void CableBarrier::RemoveParent() {
    Object().SetParent({});
}

void CableBarrier::DestroyCableVisual() {
    cableVisual->SetActive(false);
}

void HoopAndGateChainBarrier::BrakeBarrier() {
    PlayVibration(chainTransforms);
    BarrierBase::BrakeBarrier();
}

void HoopAndGateChainBarrier::PlayParticle() {
    chainExplosionParticle->Play();
    DestroyCableVisual();
}

void HoopAndGateChainBarrier::DestroyCableVisual() {
    chainVisual->SetActive(false);
}
