/*
 * Supplies sneaker data by tier and moves the tier on when a pair is claimed. A lookup copies the
 * row that the looping index chooses, then, from the last row on, overwrites its two chances with
 * calculated ones. The preferences own the tier, and the cached index is copied from them at the
 * start and after each claim.
 */
#include "progression/tiers/sneaker_controller.h"

#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "foundation/utils/custom_utilities.h"
#include "screens/rewards/reward_signals.h"

using CustomUtilities::CalculateLoopValue;
using CustomUtilities::GetIndexLoop;

void SneakerController::Inject(Injector& inject) {
    inject(_signalBus, _hyperCasualPreferencesManager);
}

void SneakerController::Initialize() {
    _currentSneakerIndex = _hyperCasualPreferencesManager->SneakerIndex();
    Subscribe();
}

SneakerData SneakerController::GetDataByIndex(int index) const {
    const int last = TotalSneakerDataCount();
    SneakerData data = NewBaseSneakerData(sneakerDataList.at(GetIndexLoop(index, last + 1, loopStartIndex)));
    // Five rows make `last` 4, so index 3 returns stored chances, and 4 or more calculated ones.
    if (index >= last) {
        data.doublePercentage = CalculateLoopValue(LastActualDoubleValue(), index, last, doubleIncrement);
        data.triplePercentage = CalculateLoopValue(LastActualTripleValue(), index, last, tripleIncrement);
    }
    return data;
}

bool SneakerController::IsThereAccessibleData() const {
    // With five rows, tier 3 still has one to come and tier 4 has none.
    return _hyperCasualPreferencesManager->SneakerIndex() < TotalSneakerDataCount();
}

void SneakerController::Subscribe() {
    _signalBus->Subscribe<SneakerClaimedSignal>(this, &SneakerController::UpgradeSneaker);
}

void SneakerController::Unsubscribe() {
    _signalBus->Unsubscribe<SneakerClaimedSignal>(this);
}

void SneakerController::UpgradeSneaker() {
    _hyperCasualPreferencesManager->SetSneakerIndex(_hyperCasualPreferencesManager->SneakerIndex() + 1);
    _currentSneakerIndex = _hyperCasualPreferencesManager->SneakerIndex();
}
