#pragma once

#include "engine/core/math.h"
#include "foundation/core/base_view.h"

class Joystick;

/// Turns the on-screen joystick of its object into a direction on the ground.
class JoystickView final : public Tamvel::Core::BaseView {
public:
    [[nodiscard]] Ref<Joystick> GetJoystick() const { return _joystick; }
    [[nodiscard]] Vec3 GetMovementDirection() const;

private:
    void OnViewCreated() override;

    Ref<Joystick> _joystick;
};
