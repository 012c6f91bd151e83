#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class BoxCollider;
class ITransactionController;
class PlayerController;

/// Answers whatever the squad's trigger runs into, by its tag.
class PlayerInteraction final : public Component {
public:
    Ref<BoxCollider> boxCollider;
    // The trigger of more than one shooter: the x of its centre, and its size.
    float doubleCharacterColliderCenter = 0;
    Vec3 doubleCharacterColliderSize;

    void Inject(Injector& inject) override;
    void Initialize(PlayerController& playerController);
    void SetColliderWidthTwoCharacters();

private:
    void OnTriggerEnter(Collider& other) override;
    void CollectMoney(const SceneObject& object);
    void ClaimLevelEndObject(const SceneObject& object);

    Ref<ITransactionController> _transaction;
    Ref<PlayerController> _playerController;
};
