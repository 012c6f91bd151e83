#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "gameplay/shooting/i_can_be_hit_with_a_ball.h"
#include "gameplay/track/hoops/i_hoop_data_provider.h"

class Animator;
class BoxCollider;
class MeshRenderer;
class RigidBody;
class WorldText;

/// A target with a countdown that the power of each ball wears down, and that flies apart at 0.
class HoopBase : public Component, public ICanBeHitWithABall {
public:
    Ref<SceneObject> hoopTransform;
    float explosionRadius = 0;
    float explosionForce = 0;
    /// Where the blast lies, from the hoop.
    float explosionYPosition = 0, explosionZPosition = 0;
    /// The pieces that fly apart.
    std::vector<Ref<RigidBody>> rigidbodies;
    BallHitAbleData ballHitAbleData;
    /// What a hit punches.
    std::vector<Ref<SceneObject>> visual;
    /// The ring, which a hit turns to `rotationVector` and back.
    Ref<SceneObject> circleRotation;
    Vec3 rotationVector;
    float rotationDuration = 0;
    Ease rotationEase = Ease::OutQuad;
    Ref<BoxCollider> hoopCollider;
    Ref<WorldText> hoopText;
    std::vector<Ref<MeshRenderer>> hoopMeshRenderers;
    /// The punch grows from x to y over `maxBallHitCountForPunchAnimation` hits.
    Vec2 minMaxPunchScale;
    int maxBallHitCountForPunchAnimation = 0;
    float punchDuration = 0;
    Ease ease = Ease::OutQuad;
    Ref<Animator> hoopAnimator;
    /// Before the difficulty.
    float countDownValue = 0;
    float scaleDownDelayTime = 0;

    /// Raised at every hit that reaches the countdown, and once at the break: for the effects of the hoop's model.
    CallbackList<> OnScored, OnBroken;

    float CurrentCountDown = 0;
    /// False once broken.
    bool IsHoopActive = true;
    bool levelCompletedStatus = false;

    const BallHitAbleData& GetHitAbleData() override { return ballHitAbleData; }
    /// `minBallPower` is the difficulty.
    virtual void Initialize(const Action<float, Vec3>& setProgressAction, float minBallPower);
    virtual void SetHoopVisual(const std::vector<HoopMaterials>& /*hoopMaterialsList*/) {}
    void ApplyExplosionEffect();

protected:
    virtual void OnBallHit(float power);
    virtual void OnHoopBreak();

    Action<float, Vec3> SetProgressAction;

private:
    void SetHoopValue(float minBallPower);
    void DoPunchEffect();
    void RotateCircle();
    void PlayHoopAnimation();
    void OnUpdateHealth(float power);
    void SetText();
    void DisableObjectWithDelay();

    Vec3 _explosionPosition;
    int _totalBallHitCount = 0;
};
