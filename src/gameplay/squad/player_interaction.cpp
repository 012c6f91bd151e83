/*
 * Sorts what enters the squad's trigger by tag and passes it on: gates and balls answer for
 * themselves, money goes to the pending currency, and the finish and stopper tags become calls on
 * PlayerController. Initialize has to supply that controller before the first contact. An unlisted
 * tag has no effect.
 */
#include "gameplay/squad/player_interaction.h"

#include "engine/injection/injector.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/utils/names.h"
#include "gameplay/finish/level_end_object_claimer.h"
#include "gameplay/squad/i_can_be_hit_with_player.h"
#include "gameplay/squad/player_controller.h"
#include "gameplay/track/collectables/collectable_money_stack.h"
#include "progression/economy/i_transaction_controller.h"

void PlayerInteraction::Inject(Injector& inject) {
    inject(_transaction);
}

void PlayerInteraction::Initialize(PlayerController& playerController) {
    _playerController = playerController;
}

void PlayerInteraction::SetColliderWidthTwoCharacters() {
    // Only x moves, so the centre keeps its height and depth, while the size is replaced whole.
    boxCollider->center.x = doubleCharacterColliderCenter;
    boxCollider->size = doubleCharacterColliderSize;
}

void PlayerInteraction::OnTriggerEnter(Collider& other) {
    const SceneObject& object = other.Object();
    const std::string& tag = object.tag;
    if (tag == TagNames::COLLECTABLE_BALL || tag == TagNames::GATE) {
        if (const auto target = object.Get<ICanBeHitWithPlayer>()) target->OnPlayerHit();
    } else if (tag == TagNames::MINI_GAME) {
        _playerController->PlayerHitMiniGame();
    } else if (tag == TagNames::BALL_STOPPER) {
        _playerController->StopShooting();
    } else if (tag == TagNames::FINISH_WALL) {
        // Switched off before the level end is handled, so that the squad's trigger meets nothing
        // more after the wall.
        boxCollider->SetEnabled(false);
        _playerController->PlayerHitLevelEnd();
    } else if (tag == TagNames::FINISH) {
        _playerController->OnFinishLineTriggered();
    } else if (tag == TagNames::MONEY) {
        CollectMoney(object);
    } else if (tag == TagNames::LEVEL_END_OBJECT) {
        ClaimLevelEndObject(object);
    }
}

void PlayerInteraction::CollectMoney(const SceneObject& object) {
    const auto stack = object.Get<CollectableMoneyStack>();
    // A stack already marked as collected pays nothing more.
    if (stack && !stack->IsCollected) _transaction->UpdatePendingCurrency(stack->CollectMoneyStackAndGetValue());
}

void PlayerInteraction::ClaimLevelEndObject(const SceneObject& object) {
    const auto claimer = object.Get<LevelEndObjectClaimer>();
    // Without a claimer the object is ignored and the run goes on.
    if (!claimer) return;
    claimer->OnPlayerClaimedLevelEndObject();
    _playerController->OnLevelComplete();
}
