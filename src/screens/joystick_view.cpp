/*
 * The joystick is looked up once when the view is created, so no direction can be read before
 * that.
 */
#include "screens/joystick_view.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/joystick.h"

Vec3 JoystickView::GetMovementDirection() const {
    return {_joystick->Horizontal(), 0, _joystick->Vertical()};
}

void JoystickView::OnViewCreated() {
    BaseView::OnViewCreated();
    _joystick = Object().Get<Joystick>();
}
