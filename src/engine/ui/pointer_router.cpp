/*
 * Turns the pointer's state into calls on the button and the drag handler found at or above the
 * pressed object. One press can hold both: the handler gets no moves while the button is still
 * held, and once the pointer strays past the threshold the button is let go without a click and
 * the moves begin. Release empties both references before it calls out.
 */
#include "engine/ui/pointer_router.h"

#include <utility>

#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/screen_layout.h"

namespace {

/// How far a finger may stray, as a fraction of the screen's width, before its tap becomes a drag.
constexpr float DragThreshold = 0.02f;

}  // namespace

void PointerRouter::Process() {
    if (Input::PointerWentDown()) {
        // A press still under way when another begins is ended first, without a click, so its
        // handler gets its OnDragEnd.
        Release(false);
        Press(Input::PointerPosition());
    } else if (Input::PointerWentUp()) {
        // Counts the last position as a move, so a jump past the threshold in this very frame can
        // still turn the tap into a drag.
        Drag(Input::PointerPosition());
        Release(!Input::PointerWasCancelled());
    } else if (Input::PointerHeld()) {
        Drag(Input::PointerPosition());
    }
}

Ref<Button> PointerRouter::ButtonOf(Ref<SceneObject> object) {
    const Ref<Button> button = object ? object->GetInParents<Button>() : nullptr;
    return button && button->IsLive() && button->IsInteractable() ? button : nullptr;
}

void PointerRouter::Press(Vec2 pixel) {
    const Ref<SceneObject> hit = ScreenLayout().ObjectAt(pixel);
    if (!hit) return;
    _pressedAt = pixel;

    _dragHandler = hit->GetInParents<IDragHandler>();
    if (_dragHandler) {
        _dragged = _dragHandler.As<Component>()->Object();
        if (const auto point = FromScreen(ObjectToScreen(*_dragged), pixel)) _dragHandler->OnDragBegin(*point);
    }

    _button = ButtonOf(hit);
    if (!_button) return;
    _button->SetHeld(true);
    _button->onPress();
}

void PointerRouter::Drag(Vec2 pixel) {
    if (!_dragHandler || !_dragged->IsActive()) return;
    // On a screen 1080 pixels wide the limit is 21.6 pixels.
    if (_button && glm::distance(pixel, _pressedAt) > DragThreshold * Screen::Size().x) {
        std::exchange(_button, {})->SetHeld(false);
    }
    if (_button) return;
    if (const auto point = FromScreen(ObjectToScreen(*_dragged), pixel)) _dragHandler->OnDrag(*point);
}

void PointerRouter::Release(bool mayClick) {
    if (const auto handler = std::exchange(_dragHandler, {})) handler->OnDragEnd();

    const Ref<Button> button = std::exchange(_button, {});
    // A button disabled during the press is no longer Pressed and gets no click.
    if (!button || button->State() != SelectionState::Pressed) return;
    // Decided before SetHeld, whose listeners may change what lies under the pointer.
    const bool clicked = mayClick && ButtonOf(ScreenLayout().ObjectAt(Input::PointerPosition())) == button;
    button->SetHeld(false);
    if (clicked) button->onClick();
}
