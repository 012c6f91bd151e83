#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Graphic;
class SceneObject;

/// From an object's own space to pixels.
Mat4 ObjectToScreen(const SceneObject& object);
/// The point of the plane that `toScreen` shows at `pixel`; none when it is seen edge-on.
std::optional<Vec2> FromScreen(const Mat4& toScreen, Vec2 pixel);
Rect BoxAround(const Rect& rect, const Mat4& toScreen);

/// A graphic and where it is shown.
struct PlacedGraphic {
    Graphic* graphic;
    Rect rect;
    Mat4 toScreen;
    /// What the masks above it leave, in pixels.
    std::optional<Rect> clip;

    /// The part of its box that is on the screen and within the masks.
    [[nodiscard]] Rect VisibleBox() const;
    [[nodiscard]] bool Covers(Vec2 pixel) const;
};

/// What the canvases show at this moment: the one account that drawing and the pointer both go by. It holds plain
/// pointers, so it is made, read and dropped.
class ScreenLayout {
public:
    ScreenLayout();

    /// Back to front.
    [[nodiscard]] const std::vector<PlacedGraphic>& Graphics() const { return _graphics; }
    /// The object of the topmost graphic that stops the pointer there.
    [[nodiscard]] Ref<SceneObject> ObjectAt(Vec2 pixel) const;

private:
    void Add(const SceneObject& object, const Mat4& parentToScreen, Vec2 parentSize, std::optional<Rect> clip);

    std::vector<PlacedGraphic> _graphics;
};
