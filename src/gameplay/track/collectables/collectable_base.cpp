/*
 * Links a collectable with its trigger and passes the squad's contact on to it. `Initialize` must
 * run before any contact, because the trigger uses its stored references without a check.
 */
#include "gameplay/track/collectables/collectable_base.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

void CollectableBase::Initialize(const Action<CollectableBallEntity&>& miniGameAction, float minBallPower) {
    MinimumBallPower = minBallPower;
    MiniGameEndAction = miniGameAction;
    collectableTrigger->Init(*this);
}

void CollectableTrigger::Init(CollectableBase& collectableBase) {
    _collectableBase = collectableBase;
    _boxCollider = Object().Get<BoxCollider>();
}

void CollectableTrigger::OnPlayerHit() {
    _collectableBase->OnPlayerHit();
    _boxCollider->SetEnabled(false);
}
