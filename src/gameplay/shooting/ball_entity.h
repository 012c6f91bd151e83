#pragma once

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/physics/rigid_body.h"
#include "foundation/utils/object_pool.h"
#include "gameplay/shooting/ball_type.h"

class MeshRenderer;
class ParticleEffect;
class TrailRenderer;
class WorldText;
struct BallVisual;

/// One throw, as a thrower hands it to a ball.
struct BallShootData {
    Vec3 startPos;
    /// Followed while it moves.
    Ref<SceneObject> targetTransform;
    float power = 0;
    Action<float> endAction;
    bool returnPool = false;
    /// The height above the straight line at mid-flight.
    float arc = 0;
    /// The throw has a target.
    bool isShootSucceed = false;
};

struct BallInitData final : PoolableObjectInitializeData {};

/// A pooled ball: it rides on the car, sits in a hand, flies to its target, and then vanishes or drops.
class BallEntity final : public PoolableObject {
public:
    /// The seconds that a flight takes, however far it goes.
    float speed = 1;
    /// The lift at mid-flight, set by each throw.
    float arcMultiplier = 0;
    float minTorque = 10;
    float maxTorque = 50;
    /// How much of its last movement a ball without a target keeps.
    float force = 1;
    /// The first takes the mesh and the second the materials; one renderer may be both.
    Ref<MeshRenderer> meshFilter;
    Ref<MeshRenderer> meshRenderer;
    Ref<RigidBody> rigid;
    Ref<SceneObject> visualTransform;
    Ref<WorldText> valueText;
    Ref<TrailRenderer> trailRenderer;
    Vec3 onAirRotation;
    Ref<ParticleEffect> goldBallParticle;

    void Initialize(const PoolableObjectInitializeData* data) override;
    void ReturnToPool() override;

    void SetVisualAndPower(const BallVisual& ballVisualData, float ballPower, BallType type);
    void SendTheBall(const BallShootData& shootData);
    void OnShootingStopped() { ReturnToPool(); }
    void SetInterpolation(RigidbodyInterpolation interpolation) { rigid->interpolation = interpolation; }

    [[nodiscard]] float Power() const { return _power; }
    [[nodiscard]] BallType GetBallType() const { return _ballType; }
    [[nodiscard]] Ref<SceneObject> GetVisualTransform() const { return visualTransform; }

    void FixedUpdate() override;

private:
    void SetBallValueText();
    void SetTrailColor(Color color);
    void SetRotationOnAir();
    void ResetScale();
    void MoveTargetAndExecuteAction();
    void ScaleDownAndReturnPool();
    void AddRandomTorque();
    void AddForceAtDirection(Vec3 lastStep);

    Vec3 _posOverHead;
    Ref<SceneObject> _target;
    Vec3 _targetPosition;
    bool _isBallFlying = false;
    bool _returnPoolOnTargetReach = false;
    bool _isShootSucceed = false;
    float _time = 0;
    Action<float> _targetReachAction;
    float _returnToPoolDelay = 2;
    BallType _ballType = BallType::NormalBall;
    float _power = 0;
};
