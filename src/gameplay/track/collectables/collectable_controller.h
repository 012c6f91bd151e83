#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "gameplay/track/collectables/i_collectable_ball_data_provider.h"

class CollectableBallEntity;
class CollectableMoneyStack;
class IHyperCasualPreferencesManager;
class SignalBus;

struct CollectableControllerInitData {
    std::vector<Ref<CollectableBallEntity>> CollectableEntities;
};

/// Sets up the level's collectable balls and money stacks, and owns the tiers that cap a ball's value.
class CollectableController final : public Component, public ICollectableBallDataProvider {
public:
    /// Added to the maximum for each tier past the last row.
    float ballMaxValueIncrement = 0;
    std::vector<CollectableBallData> collectableBallData;

    void Inject(Injector& inject) override;
    /// `miniGameAction` takes a ball that has rolled to its zone; `minBallPower` is the difficulty.
    void Initialize(float miniGameZPos, const Action<CollectableBallEntity&>& miniGameAction, float minBallPower);

    void EnableCollectables();
    void SetMoneyStackValue(float levelEndCollectableMoneyValue);
    void SendNewMiniGamePos(float miniGameZPos);
    void SendMinimumBallPower(float minBallPower);

    [[nodiscard]] int CurrentCollectableBallIndex() const override { return _currentCollectableBallIndex; }
    [[nodiscard]] CollectableBallData GetCollectableBallData(int index) const override;
    [[nodiscard]] bool IsLastData() const { return _currentCollectableBallIndex > TotalCollectableDataCount(); }
    void OnCollectAbleBallUpgraded();

private:
    void OnDisable() override;
    void SetMaxBallValues();
    [[nodiscard]] static int GetRandomValueForBarrier();

    [[nodiscard]] CollectableBallData NewBaseCollectableBallData(int index) const;
    [[nodiscard]] int TotalCollectableDataCount() const { return static_cast<int>(collectableBallData.size()) - 1; }
    [[nodiscard]] int LastBallLevel() const { return collectableBallData.back().level; }
    [[nodiscard]] float LastMaxGateValue() const { return collectableBallData.back().maxBallValue; }

    Ref<SignalBus> _signalBus;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    std::vector<Ref<CollectableBallEntity>> _allCollectables;
    std::vector<Ref<CollectableMoneyStack>> _allCollectableMoneys;
    int _currentCollectableBallIndex = 0;
};
