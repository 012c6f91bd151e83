#pragma once

#include "engine/scene/component.h"

class Camera;

/// Where a canvas stands in the world. It matters only to world objects that come to it or hang under it.
enum class CanvasMode {
    /// World units are screen pixels.
    Overlay,
    /// It fills the view of `camera` at `planeDistance`.
    Camera,
    /// It stays where it is put, and is seen through the main camera.
    World
};

/// The root of a screen, or a part of one that can be switched off. Disabling it hides everything below and makes it
/// untouchable, and runs none of their hooks. A top canvas covers the screen and is `referenceWidth` units wide.
class Canvas final : public Component {
public:
    /// Top canvases of a higher order lie above; within one, later children lie above earlier ones.
    int sortOrder = 0;
    float referenceWidth = 540;
    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 6;
};
