/*
 * Turns the pointer's place in the rectangle into axes and moves the handle to match.
 */
#include "engine/ui/joystick.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

void Joystick::OnDrag(Vec2 point) {
    const Rect area = Object().Get<UiRect>()->LocalRect();
    const Vec2 reach = area.Size() / 2.f;
    _axes = (point - area.Center()) / reach;
    // A corner, (1, 1), is pulled in to about (0.71, 0.71).
    if (glm::length(_axes) > 1) _axes = glm::normalize(_axes);
    if (handle) handle->SetAnchoredPosition(_axes * reach);
}

void Joystick::OnDragEnd() {
    _axes = {};
    if (handle) handle->SetAnchoredPosition({});
}
