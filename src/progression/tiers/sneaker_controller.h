/*
 * Joins the sneaker table to the player's tier for readers of the provider interface. `Initialize`
 * must run after injection; it loads the cached tier and starts the claim subscription, which
 * `OnDisable` ends. Single lookups return copies, but the whole table is handed out by reference
 * and lives no longer than this component.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/tiers/i_sneaker_data_provider.h"

class IHyperCasualPreferencesManager;
class SignalBus;

/// Keeps the player's sneaker tier, and raises it when a pair is claimed.
class SneakerController final : public Component, public ISneakerDataProvider {
public:
    /// The first row that the looks return to past the end of the table.
    int loopStartIndex = 0;
    // Used for the double chance alone; the triple chance has its own increment.
    float doubleIncrement = 0;
    float tripleIncrement = 0;
    std::vector<SneakerData> sneakerDataList;

    void Inject(Injector& inject) override;
    void Initialize();

    [[nodiscard]] int CurrentSneakerIndex() const override { return _currentSneakerIndex; }
    [[nodiscard]] SneakerData GetDataByIndex(int index) const override;
    [[nodiscard]] const std::vector<SneakerData>& SneakerDataList() const override { return sneakerDataList; }
    [[nodiscard]] bool IsThereAccessibleData() const override;
    // Tests only the upper end: with five rows 4 passes and 5 doesn't.
    [[nodiscard]] bool CheckThereIsItem(int index) const { return TotalSneakerDataCount() >= index; }

private:
    void OnDisable() override { Unsubscribe(); }
    void Subscribe();
    void Unsubscribe();
    void UpgradeSneaker();

    [[nodiscard]] int TotalSneakerDataCount() const { return static_cast<int>(sneakerDataList.size()) - 1; }
    // This and the triple value read the last row, so the table can't be empty.
    [[nodiscard]] float LastActualDoubleValue() const { return sneakerDataList.back().doublePercentage; }
    [[nodiscard]] float LastActualTripleValue() const { return sneakerDataList.back().triplePercentage; }
    [[nodiscard]] static SneakerData NewBaseSneakerData(const SneakerData& baseData) { return baseData; }

    Ref<SignalBus> _signalBus;
    Ref<IHyperCasualPreferencesManager> _hyperCasualPreferencesManager;
    // Holds 0 until `Initialize` reads the preferences.
    int _currentSneakerIndex = 0;
};
