#pragma once

#include "engine/scene/component.h"

class ParticleEffect;
class WorldText;

/// Pays out once when the squad runs over it; hidden until its hoop breaks.
class CollectableMoneyStack final : public Component {
public:
    Ref<ParticleEffect> moneyParticle;
    Ref<WorldText> floatingText;
    bool IsCollected = false;

    void SetValueAndDisable(float value);
    [[nodiscard]] float CollectMoneyStackAndGetValue();

private:
    void AnimateText();

    float _moneyValue = 0;
};
