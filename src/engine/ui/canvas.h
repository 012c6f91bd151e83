#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Camera;
class UiRect;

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

    /// Whether there is no canvas above it.
    [[nodiscard]] bool IsTop() const;
    /// Top canvases and those of another mode than `Overlay` take no size or place from their parent.
    [[nodiscard]] bool StandsAlone() const { return mode != CanvasMode::Overlay || IsTop(); }
    /// The screen's size in this canvas's units.
    [[nodiscard]] Vec2 ScreenSize() const;
    /// From the space of a canvas that stands alone to pixels.
    [[nodiscard]] Mat4 ToScreen() const;
    /// Its object's rectangle; one that fills the parent is added when there is none.
    UiRect& GetRect();

    /// Follows the screen and the camera.
    void Fit();

private:
    void OnEnable() override;
    void OnDisable() override;
    void StandBeforeCamera(const Camera& eye);

    Vec2 _fittedPixels;
};
