#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Samples the pointer once a frame, and measures drags in screen widths.
class InputControl final : public Component {
public:
    // In pixels, shared by all instances.
    [[nodiscard]] static Vec3 MousePosition();
    [[nodiscard]] static Vec3 MousePreviousPosition();

    /// Since the last frame; nothing in the first frame of a touch.
    [[nodiscard]] float GetDrag(Vec3 axis, float sensitivity) const;
    [[nodiscard]] float GetDrag(Vec3 mouseAnchorPosition, Vec3 axis, float sensitivity) const;

    void Update() override;
};
