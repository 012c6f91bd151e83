#pragma once

#include "engine/core/math.h"

/// A component that follows the pointer from a press on or below its object until the release. The points are in its
/// object's own space.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnDragBegin(Vec2 point) = 0;
    /// Every frame, moved or not.
    virtual void OnDrag(Vec2 point) = 0;
    virtual void OnDragEnd() = 0;
};
