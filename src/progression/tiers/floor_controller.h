/*
 * Keeps the floor table, its two speed increments and a cached tier. The material of that tier's
 * data is laid on the floor entity that `Initialize` looks up, so `Initialize` must run before an
 * upgrade. Disabling the component drops its subscription.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/tiers/i_floor_data_provider.h"

class FloorEntity;
class IHyperCasualPreferencesManager;
class SignalBus;

/// Keeps the player's floor tier, lays it on the level, and raises it when a floor is claimed.
class FloorController final : public Component, public IFloorDataProvider {
public:
    float labelSpeedIncrement = 0;
    float actualSpeedIncrement = 0;
    std::vector<FloorData> floorDataList;

    void Inject(Injector& inject) override;
    void Initialize();

    [[nodiscard]] int CurrentLevel() const override { return _currentLevel; }
    // Moves only the cached tier: the preferences and the floor's material stay as they are, and
    // the next upgrade replaces the value.
    void SetCurrentLevel(int level) override { _currentLevel = level; }
    [[nodiscard]] FloorData GetDataByIndex(int index) const override;
    [[nodiscard]] bool IsLastData() const { return _currentLevel > TotalFloorDataCount(); }

private:
    void OnDisable() override { Unsubscribe(); }
    void Subscribe();
    void Unsubscribe();
    void UpgradeFloor();
    void OnChangedFloorLevel();

    // The last row's index, so three rows give 2.
    [[nodiscard]] int TotalFloorDataCount() const { return static_cast<int>(floorDataList.size()) - 1; }
    // Like the label speed below, this needs a table with at least one row.
    [[nodiscard]] float LastActualSpeedValue() const { return floorDataList.back().actualSpeedData; }
    [[nodiscard]] float LastLabelSpeedValue() const { return floorDataList.back().addedLabelSpeedData; }
    [[nodiscard]] static FloorData NewBaseFloorData(const FloorData& baseData) { return baseData; }

    Ref<SignalBus> _signalBus;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<FloorEntity> _floorEntity;
    int _currentLevel = 0;
};
