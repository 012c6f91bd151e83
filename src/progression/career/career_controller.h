#pragma once

#include "engine/scene/component.h"

/// Marks the root of the career's managers in the scene. The game manager initialises each of them itself.
class CareerController final : public Component {
public:
    void Initialize() {}
};
