/*
 * Lists the screen's graphics, each with its rectangle, matrix and clip, by walking down from the
 * top canvases in sort order. Parents come before their children and lower canvases before higher
 * ones, so the list runs from back to front, and the hit test reads it from the end to find the
 * topmost graphic that blocks the pointer. A branch that is inactive, flattened or under a
 * disabled canvas is left out whole.
 */
#include "engine/ui/screen_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/live_components.h"
#include "engine/host/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace {

bool IsFlattened(const Mat4& toScreen) {
    // The determinant's size is the area in pixels of one square unit; near zero the matrix cannot
    // be inverted.
    return std::abs(glm::determinant(glm::mat2(toScreen))) < 1e-6f;
}

}  // namespace

Mat4 ObjectToScreen(const SceneObject& object) {
    // The climb ends at a canvas that stands alone, whose matrix goes straight to pixels. Add
    // chains the matrices by the same rule on its way down, so the two must change together.
    if (const Ref<Canvas> canvas = object.Get<Canvas>(); canvas && canvas->StandsAlone()) return canvas->ToScreen();
    const Ref<SceneObject> parent = object.Parent();
    return parent ? ObjectToScreen(*parent) * object.LocalMatrix() : object.LocalMatrix();
}

std::optional<Vec2> FromScreen(const Mat4& toScreen, Vec2 pixel) {
    if (IsFlattened(toScreen)) return std::nullopt;
    // Takes off the offset, then undoes scale and turn: with a scale of 2 and the origin at (540,
    // 960), pixel (640, 960) becomes (50, 0).
    return glm::inverse(glm::mat2(toScreen)) * (pixel - Vec2(toScreen[3]));
}

Rect BoxAround(const Rect& rect, const Mat4& toScreen) {
    const Vec2 centre = TransformPoint(toScreen, {rect.Center(), 0});
    // Adding the absolute sides gives the upright box of a turned rectangle: 100 by 20, turned by
    // 90 degrees, takes up 20 by 100.
    const Vec2 size = glm::abs(Vec2(toScreen[0]) * rect.width) + glm::abs(Vec2(toScreen[1]) * rect.height);
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

Rect PlacedGraphic::VisibleBox() const {
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    return BoxAround(rect, toScreen).Intersection(clip ? clip->Intersection(screen) : screen);
}

bool PlacedGraphic::Covers(Vec2 pixel) const {
    if (clip && !clip->Contains(pixel)) return false;
    // A hair's breadth more, so that rounding opens no gap at the edge of a full-screen overlay.
    constexpr float Slack = 0.01f;
    const Rect reach{rect.x - Slack, rect.y - Slack, rect.width + 2 * Slack, rect.height + 2 * Slack};
    const std::optional<Vec2> point = FromScreen(toScreen, pixel);
    return point && reach.Contains(*point);
}

ScreenLayout::ScreenLayout() {
    std::vector<const Canvas*> tops;
    Live<Canvas>().ForEach([&tops](const Canvas& canvas) {
        if (canvas.IsTop()) tops.push_back(&canvas);
    });
    // Stable, so canvases of equal order stay in the order in which they were gathered.
    std::ranges::stable_sort(tops, {}, &Canvas::sortOrder);
    // A top canvas stands alone, so Add reads neither the matrix nor the size passed here.
    for (const Canvas* canvas : tops) Add(canvas->Object(), Mat4(1), {}, std::nullopt);
}

Ref<SceneObject> ScreenLayout::ObjectAt(Vec2 pixel) const {
    for (auto placed = _graphics.rbegin(); placed != _graphics.rend(); ++placed) {
        if (placed->graphic->blocksPointer && placed->Covers(pixel)) return placed->graphic->Object();
    }
    return {};
}

void ScreenLayout::Add(const SceneObject& object, const Mat4& parentToScreen, Vec2 parentSize,
                       std::optional<Rect> clip) {
    if (!object.IsActiveSelf()) return;
    const Ref<Canvas> canvas = object.Get<Canvas>();
    if (canvas && !canvas->IsEnabled()) return;
    const bool standsAlone = canvas && canvas->StandsAlone();
    const Mat4 toScreen = standsAlone ? canvas->ToScreen() : parentToScreen * object.LocalMatrix();
    if (IsFlattened(toScreen)) return;

    Rect rect;
    if (const Ref<UiRect> own = object.Get<UiRect>()) {
        rect = own->RectOfSize(standsAlone ? canvas->ScreenSize() : own->SizeWithin(parentSize));
        const Ref<Graphic> graphic = object.Get<Graphic>();
        if (graphic && graphic->IsEnabled()) _graphics.push_back({graphic.Get(), rect, toScreen, clip});
    }
    if (object.Children().empty()) return;

    // The object's own graphic is already listed with the outer clip, so a mask cuts only what is
    // below it. Nested masks can only narrow the window.
    if (const Ref<Mask> mask = object.Get<Mask>(); mask && mask->IsEnabled()) {
        const Rect window = BoxAround(rect, toScreen);
        clip = clip ? clip->Intersection(window) : window;
    }
    for (const SceneObject* child : object.Children()) Add(*child, toScreen, rect.Size(), clip);
}
