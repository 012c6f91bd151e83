#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Button;
class IDragHandler;
class SceneObject;

/// Follows one press from the pointer's going down to its coming up, and tells the button and the drag handler that
/// it began on.
class PointerRouter {
public:
    void Process();

    /// The button that a press on `object` goes to, if it takes presses.
    static Ref<Button> ButtonOf(Ref<SceneObject> object);

private:
    void Press(Vec2 pixel);
    void Drag(Vec2 pixel);
    void Release(bool mayClick);

    Ref<Button> _button;
    Ref<IDragHandler> _dragHandler;
    Ref<SceneObject> _dragged;
    Vec2 _pressedAt;
};
