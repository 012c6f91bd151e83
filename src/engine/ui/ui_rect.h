#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// The rectangle of a screen object, pinned to its parent's by two anchors (fractions of it, from the bottom left).
/// The object's origin is the pivot, so its local position, rotation and scale work as on any object, and moving it
/// is the same as changing the anchored position.
class UiRect final : public Component {
public:
    [[nodiscard]] Vec2 AnchorMin() const;
    [[nodiscard]] Vec2 AnchorMax() const;
    /// Keeps the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    [[nodiscard]] Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    /// The pivot's offset from the anchors.
    [[nodiscard]] Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the span between the anchors; simply the size where they coincide.
    [[nodiscard]] Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);

    [[nodiscard]] Vec2 Size() const;
    /// Around the pivot.
    [[nodiscard]] Rect LocalRect() const;
    /// The box around it in pixels.
    [[nodiscard]] Rect ScreenRect() const;
};
