/*
 * Sets up the gates of the scene and turns a passed gate into a call on GameManager. Initialize
 * reads the saved tier index, gives the gates that tier's maximum and then subscribes to the
 * upgrade signal. On that signal the next index is saved and the new maximum goes out to the same
 * gates. Tiers beyond the authored rows are calculated from the last row.
 */
#include "gameplay/track/gates/gate_controller.h"

#include <cmath>
#include <stdexcept>

#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/scene.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "foundation/utils/custom_utilities.h"
#include "foundation/utils/table_rows.h"
#include "gameplay/game_manager.h"
#include "gameplay/track/gates/gate_base.h"
#include "gameplay/track/tier_level.h"
#include "screens/rewards/reward_signals.h"

namespace {
/// Gates nearer to each other than this stand in one row.
constexpr float RowDepth = 0.1f;
}  // namespace

void GateController::Inject(Injector& inject) {
    inject(_signalBus, _preferencesManager);
}

void GateController::Initialize(Ref<GameManager> gameManager, float minBallPower) {
    _gameManager = gameManager;
    // Must come before InitializeGates, which looks up the maximum by this index.
    _currentGateIndex = _preferencesManager->GateIndex();
    InitializeGates(minBallPower);
    Subscribe();
}

void GateController::InitializeGates(float minBallPower) {
    const float maxGateValue = GetGateData(_currentGateIndex).maxGateValue;
    _gateBases = FindAll<GateBase>();
    for (const auto& gate : _gateBases) gate->Initialize(*this, maxGateValue, minBallPower);
}

void GateController::Subscribe() {
    _signalBus->Subscribe<GateCapacityRewardedAdSignal>(this, &GateController::OnGateUpgraded);
}

void GateController::Unsubscribe() {
    // OnDisable leads here, and the bus is empty until Inject has run.
    if (_signalBus) _signalBus->Unsubscribe<GateCapacityRewardedAdSignal>(this);
}

GateData GateController::NewBaseGateData(int index) const {
    return LoopedRow(gateData, index);
}

GateData GateController::GetGateData(int index) const {
    GateData data = NewBaseGateData(index);
    // TotalGateDataCount is the last row's index, not the number of rows. With five rows it is 4,
    // so indices 0 to 3 return as authored, and from 4 on the level and maximum are calculated
    // while the sprite stays that of the looped row. The list needs at least one row, since the
    // last one is read.
    if (index < TotalGateDataCount()) return data;
    data.level = LoopLevel(LastGateLevel(), index, TotalGateDataCount());
    data.maxGateValue =
        CustomUtilities::CalculateLoopValue(LastMaxGateValue(), index, TotalGateDataCount(), gateMaxValueIncrement);
    return data;
}

void GateController::OnGateUpgraded() {
    _preferencesManager->SetGateIndex(_preferencesManager->GateIndex() + 1);
    _currentGateIndex = _preferencesManager->GateIndex();
    const float maxGateValue = GetGateData(_currentGateIndex).maxGateValue;
    // Gates keep their own copy of the maximum, so a new tier has to be pushed to them.
    for (const auto& gate : _gateBases) gate->OnMaxGateValueUpgraded(maxGateValue);
}

void GateController::OnShootingGateInteractWithPlayer(ShootingGateTypes shootingGateType, float gateValue,
                                                      float positionZ) {
    // Closes the row before the effect is applied, so one pass does not also take the neighbouring
    // gate.
    FindIsDoubleGate(positionZ);
    switch (shootingGateType) {
        case ShootingGateTypes::Speed: return UpdateShootingRate(gateValue);
        case ShootingGateTypes::Distance: return UpdateShootingDistance(gateValue);
        // Double and Triple pass on a fixed 1 or 2 and ignore the gate's value.
        case ShootingGateTypes::Double: return UpdateShootCount(1);
        case ShootingGateTypes::Triple: return UpdateShootCount(2);
    }
    // Reached only by a value outside the four types, as each case returns.
    throw std::out_of_range("shootingGateType: Enter Type");
}

void GateController::FindIsDoubleGate(float positionZ) {
    for (const auto& gate : _gateBases) {
        // For a pass at z 20, a gate at 20.05 closes and one at 20.2 stays open. The passed gate
        // itself matches too.
        if (std::abs(gate->Object().Position().z - positionZ) < RowDepth) gate->CloseGate();
    }
}

void GateController::OnCharacterAddedGateInteractWithPlayer(int addCount) {
    _gameManager->HandleAddNewCharacter(addCount);
}

void GateController::UpdateShootingRate(float gateValue) {
    _gameManager->HandleUpdateShootRate(gateValue);
}

void GateController::UpdateShootingDistance(float gateValue) {
    _gameManager->HandleUpdateShootDistance(gateValue);
}

void GateController::UpdateShootCount(int shootCount) {
    _gameManager->HandleUpdateShootCount(shootCount);
}
