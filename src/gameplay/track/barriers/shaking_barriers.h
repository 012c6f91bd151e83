#pragma once

#include <vector>

#include "gameplay/track/barriers/barrier_base.h"

class ParticleEffect;

/// A barrier of strands that rattle at every hit.
class ShakingBarrier : public BarrierBase {
public:
    float duration = 0.25f;
    float strength = 0.15f;
    int vibration = 30;
    float randomness = 90;

protected:
    void PlayVibration(const std::vector<Ref<SceneObject>>& strands);
};

/// Taut cables that snap, and stay where they snapped while their target moves on.
class CableBarrier final : public ShakingBarrier {
public:
    Ref<ParticleEffect> cableExplosionParticle;
    std::vector<Ref<SceneObject>> cableTransforms;
    Ref<SceneObject> cableVisual;

    void BrakeBarrier() override;

private:
    void PlayParticle() override;
    void RemoveParent();
    void DestroyCableVisual();
};

/// Crossed chains that burst.
class HoopAndGateChainBarrier final : public ShakingBarrier {
public:
    Ref<ParticleEffect> chainExplosionParticle;
    std::vector<Ref<SceneObject>> chainTransforms;
    Ref<SceneObject> chainVisual;

    void BrakeBarrier() override;

private:
    void PlayParticle() override;
    void DestroyCableVisual();
};
