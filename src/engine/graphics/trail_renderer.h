#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

/// A ribbon behind its object, facing the camera. It starts afresh whenever it is enabled.
class TrailRenderer final : public Component {
public:
    /// Seconds that a point of the ribbon lasts.
    float time = 0.25f;
    float startWidth = 0.4f;
    float endWidth = 0;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    /// The fraction of its length at which the ribbon has reached `endColor`.
    float endColorAt = 1;

    void Clear();

    /// The engine's step.
    static void UpdateAll();
};
