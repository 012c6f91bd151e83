#pragma once

#include <optional>

#include "engine/scene/component.h"

class ILevelEndPointSetter;
class IPlayerCareer;
class ParticleEffect;
class SignalBus;
class WorldText;

/// The plate of one level-end row. A few values carry a bonus: places in the league for crossing the plate.
class LevelEndPointEntity final : public Component {
public:
    Ref<WorldText> pointText;
    /// Its object is active only on a plate with a bonus.
    Ref<ParticleEffect> confettiParticle;
    /// Not read: plates always rise by a tenth.
    float IncrementalValue = 0.1f;
    int decimalPlaces = 1;

    [[nodiscard]] static float PointValueOf(float startingPoint, int index);
    [[nodiscard]] static std::optional<int> BonusOf(float pointValue, int index);

    void Inject(Injector& inject) override;
    void Initialize(int index);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;
    void OnTeamSelected() { SetPointValue(); }
    void SetPointValue();
    void SetInnerObjects(bool active);

    Ref<SignalBus> _signalBus;
    Ref<IPlayerCareer> _playerCareer;
    Ref<ILevelEndPointSetter> _levelEndPointSetter;
    Ref<Collider> _triggerCollider;
    float _pointValue = 0;
    int _actualIncrementalValue = 0;
    int _index = 0;
};
