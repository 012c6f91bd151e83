/*
 * Holds the sleeve table and a cached copy of the player's tier, which is stored in the
 * preferences. The current index comes from the cache, whereas the test for a remaining tier asks
 * the preferences. Disabling the component ends its claim subscription.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/tiers/i_arm_sleeve_data_provider.h"

class IHyperCasualPreferencesManager;
class SignalBus;

/// Keeps the player's arm-sleeve tier, and raises it when a sleeve is claimed.
class ArmSleeveController final : public Component, public IArmSleeveDataProvider {
public:
    /// The first row that the looks return to past the end of the table.
    int loopStartIndex = 0;
    // Goes, with the last row's power, into the calculation for tiers at or past the last row.
    float powerIncrement = 0;
    std::vector<ArmSleeveData> armSleeveDataList;

    void Inject(Injector& inject) override;
    void Initialize();

    [[nodiscard]] int CurrentSleeveIndex() const override { return _currentSleeveIndex; }
    [[nodiscard]] const std::vector<ArmSleeveData>& ArmSleeveDataList() const override { return armSleeveDataList; }
    [[nodiscard]] ArmSleeveData GetDataByIndex(int index) const override;
    [[nodiscard]] bool IsThereAccessibleData() const override;

private:
    void OnDisable() override { Unsubscribe(); }
    void Subscribe();
    void Unsubscribe();
    void UpgradeArmSleeve();

    // The index of the last row, not the number of rows: four rows give 3, and an empty table
    // gives -1.
    [[nodiscard]] int TotalArmSleeveDataCount() const { return static_cast<int>(armSleeveDataList.size()) - 1; }
    // Needs at least one row, since `back` of an empty vector is undefined.
    [[nodiscard]] float LastPowerValue() const { return armSleeveDataList.back().sleevePower; }
    [[nodiscard]] static ArmSleeveData NewBaseSleeveData(const ArmSleeveData& baseData) { return baseData; }

    Ref<SignalBus> _signalBus;
    Ref<IHyperCasualPreferencesManager> _hyperCasualPreferencesManager;
    int _currentSleeveIndex = 0;
};
