/*
 * Gives floor data by tier and keeps the scene's floor in the material of the current tier.
 * `Initialize` loads the tier and finds the floor entity before it paints, because painting needs
 * both. Each reward signal then raises the saved tier, refreshes the cached one and repaints.
 */
#include "progression/tiers/floor_controller.h"

#include <algorithm>

#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/scene.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "foundation/utils/custom_utilities.h"
#include "foundation/utils/table_rows.h"
#include "gameplay/finish/floor_entity.h"
#include "screens/rewards/reward_signals.h"

using CustomUtilities::CalculateLoopValue;

void FloorController::Inject(Injector& inject) {
    inject(_signalBus, _preferencesManager);
}

void FloorController::Initialize() {
    _currentLevel = _preferencesManager->FloorLevel();
    _floorEntity = FindFirst<FloorEntity>();
    OnChangedFloorLevel();
    Subscribe();
}

FloorData FloorController::GetDataByIndex(int index) const {
    index = std::max(index, 0);
    const int last = TotalFloorDataCount();
    FloorData data = NewBaseFloorData(LoopedRow(floorDataList, index));
    // With three rows `last` is 2, so tiers 0 and 1 keep both stored speeds, and from tier 2 on
    // they are calculated from the last row.
    if (index >= last) {
        data.actualSpeedData = CalculateLoopValue(LastActualSpeedValue(), index, last, actualSpeedIncrement);
        data.addedLabelSpeedData = CalculateLoopValue(LastLabelSpeedValue(), index, last, labelSpeedIncrement);
    }
    return data;
}

void FloorController::Subscribe() {
    _signalBus->Subscribe<FloorRewardedAdSignal>(this, &FloorController::UpgradeFloor);
}

void FloorController::Unsubscribe() {
    _signalBus->Unsubscribe<FloorRewardedAdSignal>(this);
}

void FloorController::UpgradeFloor() {
    // Counts from the preferences, not from `_currentLevel`, which `SetCurrentLevel` may have
    // moved.
    _preferencesManager->SetFloorLevel(_preferencesManager->FloorLevel() + 1);
    _currentLevel = _preferencesManager->FloorLevel();
    OnChangedFloorLevel();
}

void FloorController::OnChangedFloorLevel() {
    _floorEntity->SetMaterial(GetDataByIndex(_currentLevel).material);
}
