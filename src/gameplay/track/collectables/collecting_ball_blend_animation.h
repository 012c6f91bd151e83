#pragma once

#include "engine/graphics/material.h"
#include "foundation/utils/object_pool.h"

class Animator;
class SkinnedMeshRenderer;

struct CollectingBallBlendAnimationInitializeData : PoolableObjectInitializeData {};

/// A pooled ball that plays its "blend" clip in given colours, and then shrinks away.
class CollectingBallBlendAnimation final : public PoolableObject {
public:
    Ref<Animator> blendBallAnimation;
    Ref<SkinnedMeshRenderer> blendBallMeshRenderer;

    void PlayBlendBallAnimation(Materials materialsArray);
    /// The clip's last event.
    void OnBlendBallAnimationEnd();

private:
    void OnCreate() override;
};
