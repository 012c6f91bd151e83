/*
 * Serves arm-sleeve rows by tier and advances the saved tier on each claim signal. `Initialize`
 * uses the injected references, so it must follow `Inject`. A claim writes the preferences first
 * and then refreshes the cached index from them.
 */
#include "progression/tiers/arm_sleeve_controller.h"

#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "foundation/utils/custom_utilities.h"
#include "screens/rewards/reward_signals.h"

using CustomUtilities::CalculateLoopValue;
using CustomUtilities::GetIndexLoop;

void ArmSleeveController::Inject(Injector& inject) {
    inject(_signalBus, _hyperCasualPreferencesManager);
}

void ArmSleeveController::Initialize() {
    _currentSleeveIndex = _hyperCasualPreferencesManager->SleeveIndex();
    Subscribe();
}

ArmSleeveData ArmSleeveController::GetDataByIndex(int index) const {
    const int last = TotalArmSleeveDataCount();
    // The row is a copy, so its power can be replaced below without altering the table.
    ArmSleeveData data = NewBaseSleeveData(armSleeveDataList.at(GetIndexLoop(index, last + 1, loopStartIndex)));
    // With four rows `last` is 3, so tiers 0 to 2 keep their stored power.
    if (index >= last) data.sleevePower = CalculateLoopValue(LastPowerValue(), index, last, powerIncrement);
    return data;
}

bool ArmSleeveController::IsThereAccessibleData() const {
    // Four rows leave a tier to offer while the saved index is 0 to 2, but not at 3.
    return _hyperCasualPreferencesManager->SleeveIndex() < TotalArmSleeveDataCount();
}

void ArmSleeveController::Subscribe() {
    _signalBus->Subscribe<ArmSleeveClaimedSignal>(this, &ArmSleeveController::UpgradeArmSleeve);
}

void ArmSleeveController::Unsubscribe() {
    _signalBus->Unsubscribe<ArmSleeveClaimedSignal>(this);
}

void ArmSleeveController::UpgradeArmSleeve() {
    _hyperCasualPreferencesManager->SetSleeveIndex(_hyperCasualPreferencesManager->SleeveIndex() + 1);
    _currentSleeveIndex = _hyperCasualPreferencesManager->SleeveIndex();
}
