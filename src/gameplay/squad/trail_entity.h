#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class TrailRenderer;

/// Switches and colours the trail of a gate or a collectable ball.
class TrailEntity final : public Component {
public:
    Ref<TrailRenderer> trail;

    void SetTrailColor(Color newColor);
    void SetTrailTime(float time);
    /// True switches the trail on.
    void DisableTrail(bool status);
};
