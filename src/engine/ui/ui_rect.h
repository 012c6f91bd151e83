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

private:
    friend class Canvas;
    friend class ScreenLayout;

    void OnCreate() override { Layout(); }
    void OnParentChanged() override;

    [[nodiscard]] bool CoversScreen() const;
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vec2 SizeWithin(Vec2 parentSize) const { return parentSize * (_anchorMax - _anchorMin) + _sizeDelta; }
    [[nodiscard]] Rect RectOfSize(Vec2 size) const { return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y}; }
    [[nodiscard]] Vec2 AnchorPoint(const Rect& parent) const;
    /// Moves this and everything below it to where their anchors now are.
    void Layout();
    void LayoutWithin(const Rect& parent);

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100};
    /// What the anchored position is measured from, in the parent's space.
    Vec2 _anchorPoint;
    /// As last set. It holds until the object is moved, and spares the caller a rounding error.
    Vec2 _anchoredPosition;
};
