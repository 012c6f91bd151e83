/*
 * Holds a money stack's value while hidden, then on collection returns it at once while the stack
 * shrinks and a label floats up. The value must be set before collecting.
 */
#include "gameplay/track/collectables/collectable_money_stack.h"

#include "engine/core/number_text.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void CollectableMoneyStack::SetValueAndDisable(float value) {
    _moneyValue = value;
    Object().SetActive(false);
}

float CollectableMoneyStack::CollectMoneyStackAndGetValue() {
    IsCollected = true;
    moneyParticle->Play();
    Tweens::Scale(this, Object(), 0.f, 0.2f);
    AnimateText();
    return _moneyValue;
}

void CollectableMoneyStack::AnimateText() {
    SceneObject& label = floatingText->Object();
    // Moves the label out of the stack, whose shrinking to zero would otherwise shrink it too.
    label.SetParent(Object().Parent());
    label.SetActive(true);
    floatingText->text = "+" + NumberText::OneDecimal(_moneyValue) + "$";
    // Rises 3 units in half a second, then shrinks for another half.
    Tweens::NewSequence(this)
        .Append(Tweens::MoveY(this, label, label.Position().y + 3, 0.5f))
        .Append(Tweens::Scale(this, label, 0.f, 0.5f))
        .OnComplete([this] { floatingText->Object().SetActive(false); });
}
