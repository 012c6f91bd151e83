/*
 * Colours the level's hoops for the saved tier and serves tier data through IHoopDataProvider.
 * Initialize reads the saved level, gathers and initialises the hoops, paints them, then
 * subscribes; painting needs the gathered list. A team selection or a rewarded-ad signal later
 * raises the saved level and repaints. OnDisable ends both subscriptions.
 */
#include "gameplay/track/hoops/hoop_controller.h"

#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/scene.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "foundation/utils/custom_utilities.h"
#include "foundation/utils/table_rows.h"
#include "gameplay/track/hoops/hoop_entity.h"
#include "gameplay/track/tier_level.h"
#include "progression/career/i_player_career.h"
#include "screens/rewards/reward_signals.h"

void HoopController::Inject(Injector& inject) {
    inject(_signalBus, _preferencesManager, _playerCareer);
}

void HoopController::Initialize(const Action<float, Vec3>& setProgressAction, float minBallPower) {
    _currentHoopLevel = _preferencesManager->HoopLevel();
    InitializeHoops(setProgressAction, minBallPower);
    SetHoopsVisual();
    Subscribe();
}

void HoopController::InitializeHoops(const Action<float, Vec3>& setProgressAction, float minBallPower) {
    _hoopEntities = FindAll<HoopBase>();
    for (const auto& hoop : _hoopEntities) hoop->Initialize(setProgressAction, minBallPower);
}

void HoopController::SetHoopsVisual() {
    const HoopData tier = GetHoopData(_currentHoopLevel);
    for (const auto& hoop : _hoopEntities) hoop->SetHoopVisual(tier.visualMaterials);
}

void HoopController::Subscribe() {
    _playerCareer->OnTeamSelected().Add(this, &HoopController::OnHoopsUpgraded);
    _signalBus->Subscribe<HoopRewardedAdSignal>(this, &HoopController::OnHoopsUpgraded);
}

void HoopController::Unsubscribe() {
    if (_playerCareer) _playerCareer->OnTeamSelected().Remove(this);
    if (_signalBus) _signalBus->Unsubscribe<HoopRewardedAdSignal>(this);
}

void HoopController::LevelCompletedStatus(bool status) {
    for (const auto& hoop : _hoopEntities) hoop->levelCompletedStatus = status;
}

HoopData HoopController::NewBaseHoopData(int index) const {
    return LoopedRow(hoopData, index);
}

HoopData HoopController::GetHoopData(int index) const {
    // This is a copy, so the edits below leave the table alone. TotalHoopDataCount() is the last
    // row's index, not the row count: with 5 rows it is 4, so indices 0 to 3 return here, and
    // index 6 gets the last row's level plus 2. The table needs at least one row, because back()
    // on an empty vector is undefined.
    HoopData data = NewBaseHoopData(index);
    if (index < TotalHoopDataCount()) return data;
    data.level = LoopLevel(LastHoopLevel(), index, TotalHoopDataCount());
    data.labelValue =
        CustomUtilities::CalculateLoopValue(LastLabelHoopValue(), index, TotalHoopDataCount(), hoopLabelValueIncrement);
    return data;
}

int HoopController::GetHoopCount() const {
    // Counts HoopEntity only, so level-end hoops are left out.
    return static_cast<int>(FindAll<HoopEntity>().size());
}

void HoopController::OnHoopsUpgraded() {
    _preferencesManager->SetHoopLevel(_preferencesManager->HoopLevel() + 1);
    _currentHoopLevel = _preferencesManager->HoopLevel();
    SetHoopsVisual();
}
