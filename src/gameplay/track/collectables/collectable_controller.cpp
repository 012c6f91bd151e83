/*
 * Finds the level's balls and money stacks once, sets them up and then passes level-wide changes
 * to those stored lists. The cap on ball values comes from a saved tier index: it is looked up at
 * setup and again after each capacity reward, then given to every stored ball. Tiers near and past
 * the end of the table are calculated from its last row.
 */
#include "gameplay/track/collectables/collectable_controller.h"

#include "engine/core/random.h"
#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/scene.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "foundation/utils/custom_utilities.h"
#include "foundation/utils/table_rows.h"
#include "gameplay/track/collectables/collectable_ball_entity.h"
#include "gameplay/track/collectables/collectable_money_stack.h"
#include "gameplay/track/collectables/multiple_ball_entity.h"
#include "gameplay/track/tier_level.h"
#include "screens/rewards/reward_signals.h"

void CollectableController::Inject(Injector& inject) {
    inject(_signalBus, _preferencesManager);
}

void CollectableController::Initialize(float miniGameZPos, const Action<CollectableBallEntity&>& miniGameAction,
                                       float minBallPower) {
    _currentCollectableBallIndex = _preferencesManager->CollectableBallIndex();
    _allCollectables = FindAll<CollectableBallEntity>();
    _allCollectableMoneys = FindAll<CollectableMoneyStack>();

    int id = 0;
    for (const auto& ball : _allCollectables) {
        const int barrierDraw = GetRandomValueForBarrier();
        const Ref<SceneObject> parent = ball->Object().Parent();
        // A ball whose parent is a group is set up through that group. The group is called once
        // for each member found, so three members mean three calls, each with its own id and
        // barrier draw.
        if (const auto group = parent ? parent->Get<MultipleBallEntity>() : nullptr) {
            group->Initialize(miniGameAction, minBallPower, id, barrierDraw);
            group->SetMiniGameData(miniGameZPos);
        } else {
            ball->Initialize(miniGameAction, minBallPower, id, barrierDraw);
            ball->SetMiniGameData(miniGameZPos);
        }
        ++id;
    }
    SetMaxBallValues();
    _signalBus->Subscribe<CollectibleBallCapacityRewardedAdSignal>(this,
                                                                   &CollectableController::OnCollectAbleBallUpgraded);
}

void CollectableController::OnDisable() {
    // The bus is empty if the component is disabled before injection.
    if (_signalBus) _signalBus->Unsubscribe<CollectibleBallCapacityRewardedAdSignal>(this);
}

int CollectableController::GetRandomValueForBarrier() {
    // The upper bound is excluded, so the draw is 0 or 1, matching the two barrier kinds a ball
    // can choose from.
    return Random::Global().Range(0, 2);
}

void CollectableController::EnableCollectables() {
    for (const auto& ball : _allCollectables) ball->EnableBall();
}

void CollectableController::SetMoneyStackValue(float levelEndCollectableMoneyValue) {
    for (const auto& stack : _allCollectableMoneys) stack->SetValueAndDisable(levelEndCollectableMoneyValue);
}

void CollectableController::SendNewMiniGamePos(float miniGameZPos) {
    for (const auto& ball : _allCollectables) ball->SetMiniGameData(miniGameZPos);
}

void CollectableController::SendMinimumBallPower(float minBallPower) {
    for (const auto& ball : _allCollectables) ball->SetMinimumBallPower(minBallPower);
}

CollectableBallData CollectableController::NewBaseCollectableBallData(int index) const {
    return LoopedRow(collectableBallData, index);
}

CollectableBallData CollectableController::GetCollectableBallData(int index) const {
    CollectableBallData data = NewBaseCollectableBallData(index);
    // `TotalCollectableDataCount` is the last row's index, not the number of rows. With five rows
    // it is 4: indexes 0 to 3 return their row unchanged, while 4 and above get their level and
    // maximum calculated from the last row. The table must not be empty, as that row is read
    // directly.
    if (index < TotalCollectableDataCount()) return data;
    data.level = LoopLevel(LastBallLevel(), index, TotalCollectableDataCount());
    data.maxBallValue = CustomUtilities::CalculateLoopValue(LastMaxGateValue(), index, TotalCollectableDataCount(),
                                                            ballMaxValueIncrement);
    return data;
}

void CollectableController::OnCollectAbleBallUpgraded() {
    _preferencesManager->SetCollectableBallIndex(_preferencesManager->CollectableBallIndex() + 1);
    // Reads the index back after saving, so the cached copy agrees with the preferences before the
    // new maximum is looked up.
    _currentCollectableBallIndex = _preferencesManager->CollectableBallIndex();
    SetMaxBallValues();
}

void CollectableController::SetMaxBallValues() {
    const float maximum = GetCollectableBallData(_currentCollectableBallIndex).maxBallValue;
    for (const auto& ball : _allCollectables) ball->SetBallMaximumValue(maximum);
}
