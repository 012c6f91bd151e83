#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "foundation/utils/object_pool.h"

class WorldText;

/// A pooled text that pops up over the action, rises, shrinks away and goes back to its pool.
class FloatingTextBase : public PoolableObject {
public:
    float duration = 1.5f;
    float moveDistance = 1.5f;
    Ease moveEase = Ease::OutQuad;
    /// It starts between x and y to the side, and up to y above.
    Vec2 randomStartPos;
    float openScaleTime = 0;
    Ease openScaleEase = Ease::OutQuad;
    float closeScaleTime = 0;
    Ease closeScaleEase = Ease::OutQuad;
    Vec3 startingScale;
    Ref<WorldText> text;

    void Initialize(const PoolableObjectInitializeData* data) override;
    virtual void StartFloating(Vec3 startPos);

protected:
    /// Shows the text there, and takes the next step after `seconds`.
    void Appear(Vec3 position, float seconds, Tween::Callback nextStep);
    void EndScaleDown();

    Vec3 InitialRotation;
    bool IsFloating = false;

private:
    void OnEnable() override;
    void OpenScale();
    void MoveUp();
    void EndFloating();
};

/// The power of a ball that went through a hoop. It stays behind when the hoop moves on.
class HoopFloatingText final : public FloatingTextBase {
public:
    void SetText(float value);
    void StartFloating(Vec3 startPos) override;
};

/// Says that a gate or a collectable ball can take no more.
class CapacityFloatingText final : public FloatingTextBase {};

class CollectableBallFloatingText final : public FloatingTextBase {
public:
    void SetText(float value);
};

/// Rides on the ball of a three-point throw.
class ShootingFloatingText final : public FloatingTextBase {
public:
    float startPosYIncrement = 0;

    void SetText(std::string targetString);
    void SetParent(SceneObject& parent);
    void StartFloating(Vec3 startPos) override;
};

struct HoopFloatingTextInitData final : PoolableObjectInitializeData {};
struct GateFloatingTextInitData final : PoolableObjectInitializeData {};
struct ShootingFloatingTextInitData final : PoolableObjectInitializeData {};
struct CollectableBallFloatingTextInitData final : PoolableObjectInitializeData {};
