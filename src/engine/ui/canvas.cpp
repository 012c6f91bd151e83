/*
 * Places canvases against the screen and gives the matrix that carries their units to pixels.
 * Enabling registers the canvas, sees that it has a rectangle and fits it; a later Fit lays out
 * again only when the screen's size has changed, but re-places a camera canvas on every call.
 * Width alone sets the scale, so the height in units follows the screen's shape.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/live_components.h"
#include "engine/host/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace {

/// The flat map that agrees with the camera's view around the object's origin; empty when that is behind it.
Mat4 SeenThrough(const Camera& eye, const Mat4& world) {
    const auto project = [&](Vec3 point) { return eye.WorldToScreenPoint(TransformPoint(world, point)); };
    const Vec3 origin = project({});
    // A zero matrix counts as flattened in the screen layout, which then leaves the whole canvas
    // out.
    if (origin.z <= 0) return Mat4(0);
    // A long step, since one unit of a canvas can be lost in the rounding of a world position.
    constexpr float Step = 100;
    // Pixels per unit along an axis: a step that lands 250 pixels from the origin gives 2.5.
    const auto along = [&](Vec3 axis) { return Vec4(Vec2(project(axis * Step) - origin) / Step, 0, 0); };
    return {along(Axis::Right), along(Axis::Up), Vec4(0, 0, 1, 0), Vec4(Vec2(origin), 0, 1)};
}

}  // namespace

bool Canvas::IsTop() const {
    const Ref<SceneObject> parent = Object().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

Vec2 Canvas::ScreenSize() const {
    const Vec2 pixels = Screen::Size();
    // With 540 units across, a screen of 1080 by 1920 pixels is 540 by 960 units.
    return {referenceWidth, referenceWidth * pixels.y / pixels.x};
}

Mat4 Canvas::ToScreen() const {
    if (mode == CanvasMode::World) {
        const Ref<Camera> eye = Camera::Main();
        return eye ? SeenThrough(*eye, Object().WorldMatrix()) : Mat4(0);
    }
    const Vec2 pixels = Screen::Size();
    return Compose(Vec3(pixels / 2.f, 0), {}, Vec3(pixels.x / referenceWidth));
}

UiRect& Canvas::GetRect() {
    if (const Ref<UiRect> found = Object().Get<UiRect>()) return *found;
    auto& rect = Object().Add<UiRect>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({});
    return rect;
}

void Canvas::Fit() {
    if (const Vec2 pixels = Screen::Size(); pixels != _fittedPixels) {
        _fittedPixels = pixels;
        if (StandsAlone()) GetRect().Layout();
        if (mode == CanvasMode::Overlay && IsTop()) {
            Object().SetPosition(Vec3(pixels / 2.f, 0));
            Object().SetLocalScale(pixels.x / referenceWidth);
        }
    }
    if (mode != CanvasMode::Camera) return;
    if (const Ref<Camera> eye = camera ? camera : Camera::Main()) StandBeforeCamera(*eye);
}

void Canvas::StandBeforeCamera(const Camera& eye) {
    const Vec2 middle = _fittedPixels / 2.f;
    const Vec3 centre = eye.ScreenToWorldPoint({middle, planeDistance});
    const float width = 2 * glm::distance(centre, eye.ScreenToWorldPoint({0, middle.y, planeDistance}));
    const Ref<SceneObject> parent = Object().Parent();
    Object().SetPosition(centre);
    Object().SetRotation(eye.Object().Rotation());
    // A view 10.8 wide at this distance, over 540 units, gives a scale of 0.02. The scale is
    // local, so the parent's is divided out: under a parent scaled by 2 it is 0.01.
    Object().SetLocalScale(width / referenceWidth / (parent ? parent->Scale().x : 1));
}

void Canvas::OnEnable() {
    Live<Canvas>().Add(*this);
    // Fit asks for the rectangle only when the canvas stands alone, so a nested overlay canvas
    // needs this call to have one.
    GetRect();
    // Forgets the last size, so that Fit lays out afresh even if the screen is unchanged.
    _fittedPixels = {};
    Fit();
}

void Canvas::OnDisable() {
    Live<Canvas>().Remove(*this);
}
