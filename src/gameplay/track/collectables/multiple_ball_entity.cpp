/*
 * Keeps a group of balls in step by repeating what happens to one ball on the others. Initialize
 * hooks the group to five callbacks on each ball; the ball that raises one passes itself along,
 * and the handler calls the matching method on the rest. Besides supplies that rest, so the source
 * ball is not handled twice.
 */
#include "gameplay/track/collectables/multiple_ball_entity.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "gameplay/track/collectables/collectable_ball_entity.h"

void MultipleBallEntity::Initialize(const Action<CollectableBallEntity&>& miniGameAction, float minBallPower, int id,
                                    int randomBarrierValue) {
    // The exchange sets the flag and hands back its old value. A second run would add the handlers
    // again and lower the barriers another 0.8.
    if (std::exchange(_initialized, true)) return;
    for (const auto& member : collectableBallEntities) {
        member->hitTakenAction.Add(this, &MultipleBallEntity::HitTaken);
        member->hitTakenAnimationAction.Add(this, &MultipleBallEntity::HitTakenAnimation);
        member->checkStandStatusAction.Add(this, &MultipleBallEntity::StandStatusAction);
        member->moveLeftSideOfPlatformFromAction.Add(this, &MultipleBallEntity::MoveLeftSideOfPlatformAnimation);
        member->changeTrailTimeAction.Add(this, &MultipleBallEntity::ChangeBallTrailTime);
        // The group's settings replace the ball's own before its Initialize runs.
        member->SetCollectingBallDesignData(collectingBallDesignData);
        member->Initialize(miniGameAction, minBallPower, id, randomBarrierValue);
    }
    // A group with a negative value keeps its barriers at their authored height; from 0 on they
    // drop.
    if (collectingBallDesignData.ballValue < 0) return;
    // The balls have come off their stands, and their barrier goes down with them.
    for (const auto& barrier : {chain, cable}) barrier->SetLocalPosition(barrier->LocalPosition() - Vec3(0, 0.8f, 0));
}

void MultipleBallEntity::SetMiniGameData(float miniGameZPos) {
    for (const auto& member : collectableBallEntities) member->SetMiniGameData(miniGameZPos);
}

std::vector<Ref<CollectableBallEntity>> MultipleBallEntity::Besides(CollectableBallEntity& ball) const {
    auto others = collectableBallEntities;
    // Works on a copy, so the group's own list keeps its members.
    std::erase(others, Ref<CollectableBallEntity>(ball));
    return others;
}

void MultipleBallEntity::HitTaken(CollectableBallEntity& ball, float mirrorPower) {
    for (const auto& member : Besides(ball)) member->TakeHitFromMirror(mirrorPower);
}

void MultipleBallEntity::HitTakenAnimation(CollectableBallEntity& ball) {
    for (const auto& member : Besides(ball)) {
        // A ball misses the animation only when its barrier is active and chainBarrierWithPhysics
        // is set as well.
        if (!member->IsBarrierActive() || !member->chainBarrierWithPhysics) member->TakeHitAnimation();
    }
}

void MultipleBallEntity::StandStatusAction(CollectableBallEntity& ball) {
    for (const auto& member : Besides(ball)) member->CheckStandStatusFromMirror();
}

void MultipleBallEntity::MoveLeftSideOfPlatformAnimation(CollectableBallEntity& ball) {
    for (const auto& member : Besides(ball)) member->MoveLeftSideOfPlatform();
}

void MultipleBallEntity::ChangeBallTrailTime(CollectableBallEntity& ball) {
    for (const auto& member : Besides(ball)) member->ChangeBallTrailTimeFromMirror();
}
