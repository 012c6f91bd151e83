#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Image;
class UiText;

/// One segment of the booster bar, on an object that has an image of the segment's colour.
class MoneyBoosterBarX final : public Component {
public:
    int multiplier = 1;
    Ref<UiText> multiplierText;
    Ref<Image> glow;

    void Initialize();
    void Activate();
    void Deactivate();

    [[nodiscard]] int X() const { return multiplier; }
    [[nodiscard]] float StartPositionX() const { return positionX - width * 0.5f; }
    [[nodiscard]] float EndPositionX() const { return positionX + width * 0.5f; }
    [[nodiscard]] bool IsInRange(float localPositionX) const {
        return StartPositionX() <= localPositionX && localPositionX <= EndPositionX();
    }

private:
    Tween _activityAnimation;
    float positionX = 0;
    float width = 0;
};

/// A row of multipliers with an arrow that sweeps to and fro beneath them. The arrow and the segments are siblings.
class MoneyBoosterBar final : public Component {
public:
    Ref<SceneObject> arrow;
    /// Seconds for one sweep.
    float animationDuration = 1;

    CallbackList<> ChangedActiveMoneyBoosterX;

    void Initialize();
    void StartArrowMovement();
    void StopArrowMovement();
    /// The multiplier above the arrow.
    [[nodiscard]] int X() const { return _activeMoneyBoosterBarX->X(); }

private:
    void ActiveXByArrowPosition();

    std::vector<Ref<MoneyBoosterBarX>> _moneyBoosterBarXList;
    Ref<MoneyBoosterBarX> _activeMoneyBoosterBarX;
};
