/*
 * Works out where a rectangle lies from its parent's rectangle, its anchors, pivot and size delta,
 * and writes the result into the object's local position. A change to anchors or pivot runs
 * Layout, which moves this object if its anchor point has shifted and then hands its own rectangle
 * down to the children. Sizes are computed on request rather than stored, so the parent is
 * consulted when the anchors lie apart.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_layout.h"

Vec2 UiRect::AnchorMin() const {
    return _anchorMin;
}

Vec2 UiRect::AnchorMax() const {
    return _anchorMax;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Layout();
}

void UiRect::SetPivot(Vec2 pivot) {
    if (pivot == _pivot) return;
    _pivot = pivot;
    Layout();
}

// If something else has moved the object, the stored value no longer adds up to the local
// position, and the offset is then measured from that position instead.
Vec2 UiRect::AnchoredPosition() const {
    const Vec2 local = Object().LocalPosition();
    return local == _anchorPoint + _anchoredPosition ? _anchoredPosition : local - _anchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Object().SetLocalPosition({_anchorPoint + position, Object().LocalPosition().z});
}

Vec2 UiRect::SizeDelta() const {
    return _sizeDelta;
}

void UiRect::SetSizeDelta(Vec2 size) {
    _sizeDelta = size;
    // A rectangle's own anchor point does not depend on its size delta, so without children
    // nothing has to move.
    if (!Object().Children().empty()) Layout();
}

Vec2 UiRect::Size() const {
    if (CoversScreen()) return Object().Get<Canvas>()->ScreenSize();
    return _anchorMin == _anchorMax ? _sizeDelta : SizeWithin(ParentRect().Size());
}

Rect UiRect::LocalRect() const {
    return RectOfSize(Size());
}

Rect UiRect::ScreenRect() const {
    return BoxAround(LocalRect(), ObjectToScreen(Object()));
}

void UiRect::OnParentChanged() {
    // The object has already been put where it should be, so only the measure of that place changes.
    _anchorPoint = AnchorPoint(ParentRect());
    Layout();
}

bool UiRect::CoversScreen() const {
    const Ref<Canvas> canvas = Object().Get<Canvas>();
    return canvas && canvas->StandsAlone();
}

Rect UiRect::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) return {};
    if (const Ref<UiRect> rect = parent->Get<UiRect>()) return rect->LocalRect();
    const Ref<Canvas> canvas = parent->Get<Canvas>();
    return canvas ? canvas->GetRect().LocalRect() : Rect{};
}

Vec2 UiRect::AnchorPoint(const Rect& parent) const {
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void UiRect::Layout() {
    LayoutWithin(ParentRect());
}

void UiRect::LayoutWithin(const Rect& parent) {
    const bool coversScreen = CoversScreen();
    if (const Vec2 point = AnchorPoint(parent); !coversScreen && point != _anchorPoint) {
        // Must be read before _anchorPoint changes, since the fallback in AnchoredPosition
        // measures from the old point.
        const Vec2 anchored = AnchoredPosition();
        _anchorPoint = point;
        SetAnchoredPosition(anchored);
    }
    const Rect own = RectOfSize(coversScreen ? Size() : SizeWithin(parent.Size()));
    for (SceneObject* child : Object().Children()) {
        if (const Ref<UiRect> rect = child->Get<UiRect>()) rect->LayoutWithin(own);
    }
}
