#pragma once

#include <memory>

#include "engine/scene/object_template.h"
#include "foundation/utils/object_pool.h"
#include "gameplay/track/barriers/i_barrier_user.h"
#include "gameplay/track/hoops/hoop_base.h"

class BarrierBase;
class CableBarrier;
class HoopAndGateChainBarrier;
class PathMovement;

/// A hoop on the track: every ball that it takes feeds the squad's progress.
class HoopEntity final : public HoopBase, public IBarrierUser {
public:
    ObjectTemplate hoopFloatingTextPrefab;
    /// May be missing.
    Ref<PathMovement> pathMovement;
    Ref<CableBarrier> cableBarrier;
    Ref<HoopAndGateChainBarrier> chainBarrier;
    /// 0 or less means no barrier.
    float barrierHp = 0;
    bool isBarrierActive = false;

    void Initialize(const Action<float, Vec3>& setProgressAction, float minBallPower) override;
    void SetHoopVisual(const std::vector<HoopMaterials>& hoopMaterialsList) override;

    void BarrierUserTextStatus(bool status) override;
    [[nodiscard]] bool IsBarrierActive() const override { return isBarrierActive; }
    void SetIsBarrierActive(bool active) override { isBarrierActive = active; }
    /// The hits that its barrier still takes.
    [[nodiscard]] float BarrierHealth() const;

private:
    void OnBallHit(float power) override;
    void OnHoopBreak() override;
    void SetBarrierRandomly();
    void PlayHoopParticle(float power);

    Ref<BarrierBase> _currentBarrier;
    std::unique_ptr<ObjectPool> _objectPool;
};
