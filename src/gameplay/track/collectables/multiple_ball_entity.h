#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "gameplay/track/collectables/collecting_ball_design_data.h"

class CollectableBallEntity;

/// A group of balls, its children, that are hit and picked up as one and share a barrier.
class MultipleBallEntity final : public Component {
public:
    CollectingBallDesignData collectingBallDesignData;
    std::vector<Ref<CollectableBallEntity>> collectableBallEntities;
    /// The group's two barriers.
    Ref<SceneObject> chain, cable;

    /// Only the first call acts.
    void Initialize(const Action<CollectableBallEntity&>& miniGameAction, float minBallPower, int id,
                    int randomBarrierValue);
    void SetMiniGameData(float miniGameZPos);

private:
    void HitTaken(CollectableBallEntity& ball, float mirrorPower);
    void HitTakenAnimation(CollectableBallEntity& ball);
    void StandStatusAction(CollectableBallEntity& ball);
    void MoveLeftSideOfPlatformAnimation(CollectableBallEntity& ball);
    void ChangeBallTrailTime(CollectableBallEntity& ball);
    [[nodiscard]] std::vector<Ref<CollectableBallEntity>> Besides(CollectableBallEntity& ball) const;

    bool _initialized = false;
};
