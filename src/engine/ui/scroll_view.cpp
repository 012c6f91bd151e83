/*
 * Turns pointer movement into a vertical offset of the content, and lets that offset glide on once
 * the pointer lets go. OnDrag moves the content directly and keeps a smoothed velocity; Update
 * takes over when no drag is going on and spends that velocity. Both write through SetOffset,
 * which holds the offset between 0 and Range.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_rect.h"

namespace {

/// The share of its speed that a flung list still has after a second.
constexpr float Glide = 0.06f;
constexpr float RestingSpeed = 4;
/// The speed of a fling is the finger's, averaged over about this many seconds.
constexpr float FlingMemory = 0.06f;

}  // namespace

float ScrollView::VerticalNormalizedPosition() const {
    return 1 - InverseLerp(0, Range(), Offset());
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    _velocity = 0;
    SetOffset((1 - position) * Range());
}

void ScrollView::OnDragBegin(Vec2 point) {
    _dragging = true;
    _velocity = 0;
    _lastPointerY = point.y;
}

void ScrollView::OnDrag(Vec2 point) {
    const float moved = point.y - _lastPointerY;
    _lastPointerY = point.y;
    SetOffset(Offset() + moved);
    if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
        _velocity = Lerp(_velocity, moved / seconds, seconds / FlingMemory);
    }
}

void ScrollView::Update() {
    if (_dragging || _velocity == 0) return;
    const float seconds = Time::UnscaledDelta();
    const float wanted = Offset() + _velocity * seconds;
    SetOffset(wanted);
    _velocity *= std::pow(Glide, seconds);
    // An offset that differs from the wanted one was clamped at an end, so the fling stops there.
    // The exact comparison works because UiRect returns the anchored position as last set, without
    // rounding.
    if (Offset() != wanted || std::abs(_velocity) < RestingSpeed) _velocity = 0;
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = 0;
}

float ScrollView::Range() const {
    return std::max(0.f, content->Size().y - Object().Get<UiRect>()->Size().y);
}

float ScrollView::Offset() const {
    return content->AnchoredPosition().y;
}

void ScrollView::SetOffset(float offset) {
    content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(offset, 0.f, Range())});
}
