#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/track/gates/i_gate_data_provider.h"
#include "gameplay/track/gates/shooting_gate_types.h"

class GameManager;
class GateBase;
class IHyperCasualPreferencesManager;
class SignalBus;

struct GateControllerInitData {};

/// Sets up every gate of the level, applies the effect of a passed one, and owns the gate tiers.
class GateController final : public Component, public IGateDataProvider {
public:
    /// Added to the maximum for each tier past the last row.
    float gateMaxValueIncrement = 0;
    std::vector<GateData> gateData;

    void Inject(Injector& inject) override;
    /// `minBallPower` is the difficulty.
    void Initialize(Ref<GameManager> gameManager, float minBallPower);

    [[nodiscard]] int CurrentGateIndex() const override { return _currentGateIndex; }
    [[nodiscard]] GateData GetGateData(int index) const override;
    void OnGateUpgraded();

    void OnShootingGateInteractWithPlayer(ShootingGateTypes shootingGateType, float gateValue, float positionZ);
    /// `addCount` is the squad's new size.
    void OnCharacterAddedGateInteractWithPlayer(int addCount);
    void UpdateShootingRate(float gateValue);
    void UpdateShootingDistance(float gateValue);
    void UpdateShootCount(int shootCount);

private:
    void OnDisable() override { Unsubscribe(); }
    void Subscribe();
    void Unsubscribe();
    void InitializeGates(float minBallPower);
    /// Closes the row of gates that stands at that z.
    void FindIsDoubleGate(float positionZ);

    [[nodiscard]] GateData NewBaseGateData(int index) const;
    [[nodiscard]] int TotalGateDataCount() const { return static_cast<int>(gateData.size()) - 1; }
    [[nodiscard]] int LastGateLevel() const { return gateData.back().level; }
    [[nodiscard]] float LastMaxGateValue() const { return gateData.back().maxGateValue; }

    Ref<SignalBus> _signalBus;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<GameManager> _gameManager;
    std::vector<Ref<GateBase>> _gateBases;
    int _currentGateIndex = 0;
};
