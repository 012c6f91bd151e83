#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class BallCarEntity;
class CollectableBallEntity;
class MiniGameEntity;

/// Keeps the level's mini-game zones in track order, and routes balls and the squad to the current one.
class MiniGameController final : public Component {
public:
    std::vector<Ref<MiniGameEntity>> miniGameEntities;

    /// `miniGameEndAction` hears the z of the next zone whenever one has ended.
    void Initialize(Action<float> miniGameEndAction);
    [[nodiscard]] float GetCurrentMiniGameZPosition() const;

    void OnBallHitMiniGame(CollectableBallEntity& collectableBall);
    void OnPlayerHitMiniGame(Ref<BallCarEntity> ballCarEntity);
    void OnMiniGameEnd();

private:
    [[nodiscard]] MiniGameEntity& CurrentZone() const;

    int _currentMiniGameIndex = 0;
    Action<float> _miniGameEndAction;
};
