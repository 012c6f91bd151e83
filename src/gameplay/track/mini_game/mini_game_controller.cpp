/*
 * Sorts the zones by rising z and passes ball and squad hits to the one at the current index. Each
 * zone receives this controller at initialisation and calls OnMiniGameEnd when it finishes. At
 * least one zone is needed, since at() throws on an empty list.
 */
#include "gameplay/track/mini_game/mini_game_controller.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene.h"
#include "gameplay/track/mini_game/mini_game_entity.h"

void MiniGameController::Initialize(Action<float> miniGameEndAction) {
    _miniGameEndAction = std::move(miniGameEndAction);
    miniGameEntities = FindAll<MiniGameEntity>();
    std::ranges::stable_sort(miniGameEntities, {}, [](const auto& zone) { return zone->Object().Position().z; });
    for (const auto& zone : miniGameEntities) zone->Initialize(*this);
}

MiniGameEntity& MiniGameController::CurrentZone() const {
    return *miniGameEntities.at(_currentMiniGameIndex);
}

float MiniGameController::GetCurrentMiniGameZPosition() const {
    return CurrentZone().Object().Position().z;
}

void MiniGameController::OnBallHitMiniGame(CollectableBallEntity& collectableBall) {
    CurrentZone().OnBallHitMiniGame(collectableBall);
}

void MiniGameController::OnPlayerHitMiniGame(Ref<BallCarEntity> ballCarEntity) {
    CurrentZone().OnPlayerHitMiniGame(ballCarEntity);
}

void MiniGameController::OnMiniGameEnd() {
    // The index stops at the last zone: with 3 zones it goes 0, 1, 2 and stays, so ending the last
    // one reports its own z again.
    if (_currentMiniGameIndex + 1 < std::ssize(miniGameEntities)) ++_currentMiniGameIndex;
    _miniGameEndAction(GetCurrentMiniGameZPosition());
}
