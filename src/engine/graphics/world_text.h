#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/graphics/fading.h"
#include "engine/graphics/text_style.h"
#include "engine/scene/component.h"

/// A text that stands in the world, centred on its object and read from -z.
class WorldText final : public Component {
public:
    std::string text;
    Color color;
    TextStyle style{.size = 1, .outline = 0.12f};
    /// The box that the text shrinks or wraps to; 0 leaves that direction free.
    Vec2 box;
    /// Ignores the object's rotation (and any mirroring) and turns to the camera.
    bool facesCamera = false;
    /// Drawn this much nearer to the camera at the same apparent place, to stay in front of what it labels.
    float depthBias = 0;
    Fading fading;

private:
    void OnEnable() override;
    void OnDisable() override;
};
