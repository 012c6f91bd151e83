#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/graphics/material.h"
#include "engine/tween/ease.h"
#include "foundation/utils/object_pool.h"

class MeshRenderer;

struct HoopParticlePieceData final : PoolableObjectInitializeData {};

/// A spinning piece that bursts from a hoop and then flies into the progress bar.
class HoopParticlePieceEntity final : public PoolableObject {
public:
    std::vector<Ref<SceneObject>> visuals;
    Materials materials;
    Ref<MeshRenderer> meshRenderer;

    /// `rotateSpeed` is the seconds that a turn takes.
    void Show(Vec3 targetMovePos, float moveDuration, float rotateSpeed, const Action<float>& progressIncrementAction,
              float incrementValue, Ref<SceneObject> uiTransform, Ease explodeEase, Ease moveProgressEase);
    /// Keeps one of the visuals for good, and destroys the others.
    void SetRandomVisual();

private:
    void SetRandomMaterial();
    void MoveUITransformAndExecuteAction(SceneObject& uiTransform, const Action<float>& progressIncrementAction,
                                         float incrementValue, Ease moveProgressEase);
};
