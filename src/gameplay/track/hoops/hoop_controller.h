#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "gameplay/track/hoops/i_hoop_data_provider.h"

class HoopBase;
class IHyperCasualPreferencesManager;
class IPlayerCareer;
class SignalBus;

/// Sets up every hoop of the level, and owns the hoop tiers that colour them.
class HoopController final : public Component, public IHoopDataProvider {
public:
    /// Added to the label for each tier past the last row.
    float hoopLabelValueIncrement = 0;
    std::vector<HoopData> hoopData;

    void Inject(Injector& inject) override;
    /// `setProgressAction` hears of each hit's power and place; `minBallPower` is the difficulty.
    void Initialize(const Action<float, Vec3>& setProgressAction, float minBallPower);
    void LevelCompletedStatus(bool status);

    [[nodiscard]] HoopData GetHoopData(int index) const override;
    [[nodiscard]] int CurrentHoopLevel() const override { return _currentHoopLevel; }
    [[nodiscard]] int GetHoopCount() const override;
    void OnHoopsUpgraded();

private:
    void OnDisable() override { Unsubscribe(); }
    void Subscribe();
    void Unsubscribe();
    void InitializeHoops(const Action<float, Vec3>& setProgressAction, float minBallPower);
    void SetHoopsVisual();

    [[nodiscard]] HoopData NewBaseHoopData(int index) const;
    [[nodiscard]] int TotalHoopDataCount() const { return static_cast<int>(hoopData.size()) - 1; }
    [[nodiscard]] int LastHoopLevel() const { return hoopData.back().level; }
    [[nodiscard]] float LastLabelHoopValue() const { return hoopData.back().labelValue; }

    Ref<SignalBus> _signalBus;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<IPlayerCareer> _playerCareer;
    std::vector<Ref<HoopBase>> _hoopEntities;
    int _currentHoopLevel = 0;
};
