#pragma once

#include "engine/scene/component.h"
#include "engine/ui/drag_handler.h"

class UiRect;

/// Lets the pointer drag `content` (anchored and pivoted at the top) up and down within its own rectangle, with
/// inertia. A drag that begins on a button inside scrolls instead of clicking.
class ScrollView final : public Component, public IDragHandler {
public:
    Ref<UiRect> content;

    /// 1 at the top, 0 at the bottom.
    [[nodiscard]] float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

private:
    void OnDragBegin(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override { _dragging = false; }
    void Update() override;
    void OnDisable() override;

    [[nodiscard]] float Range() const;
    [[nodiscard]] float Offset() const;
    void SetOffset(float offset);

    float _lastPointerY = 0;
    float _velocity = 0;
    bool _dragging = false;
};
