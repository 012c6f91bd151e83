#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/track/barriers/i_barrier_user.h"

class WorldText;

/// Shields its users until it has taken as many balls as it has hit points, whatever their power.
class BarrierBase : public Component {
public:
    float barrierHealth = 0;
    /// May be missing.
    Ref<WorldText> healthText;
    /// What a physics barrier's pieces stand under.
    Ref<SceneObject> parent;
    float CurrentHealth = 0;
    /// The next piece that a physics barrier frees.
    int DestroyInOrder = 0;

    /// Later calls only add a user.
    virtual void Initialize(Ref<IBarrierUser> barrierUser, float hp);
    /// Answers a hit that has been taken off `CurrentHealth`.
    virtual void BrakeBarrier();

    void DecreaseBarrierHealth();
    void CalculateDisabledBarrier();

protected:
    virtual void PlayParticle() {}
    virtual void DisableBarrierObject();

private:
    void OnUpdateBarrierHealth();
    void CheckBarrierHealth();
    void CheckBarrierStatus(bool active);

    std::vector<Ref<IBarrierUser>> _barrierUsers;
    bool _initialized = false;
};

/// A barrier with no effects of its own.
class ChainBarrier final : public BarrierBase {};

using BarrierKinds = std::initializer_list<Ref<BarrierBase>>;

void DestroyBarriers(BarrierKinds kinds);

/// Puts up the kind at `choice` in front of `user`, whose number it hides, and destroys the others.
Ref<BarrierBase> RaiseBarrier(BarrierKinds kinds, int choice, Ref<IBarrierUser> user, float hp);
