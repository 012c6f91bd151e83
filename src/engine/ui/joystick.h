#pragma once

#include "engine/scene/component.h"
#include "engine/ui/drag_handler.h"

class UiRect;

/// An on-screen stick that fills its object's rectangle. It needs a graphic that blocks the pointer.
class Joystick final : public Component, public IDragHandler {
public:
    /// Optional; anchored at the middle.
    Ref<UiRect> handle;

    // Together at most 1 long, and 0 when it is let go.
    [[nodiscard]] float Horizontal() const { return _axes.x; }
    [[nodiscard]] float Vertical() const { return _axes.y; }

private:
    void OnDragBegin(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override;
    void OnDisable() override { OnDragEnd(); }

    Vec2 _axes;
};
