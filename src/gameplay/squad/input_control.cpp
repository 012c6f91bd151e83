/*
 * Keeps one pair of pointer positions for the whole process, which Update refreshes and GetDrag
 * turns into a fraction of the screen's width.
 */
#include "gameplay/squad/input_control.h"

#include "engine/core/process_state.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"

namespace {
struct PointerSamples {
    Vec3 now, previous;
};
}  // namespace

Vec3 InputControl::MousePosition() {
    return ProcessWide<PointerSamples>().now;
}

Vec3 InputControl::MousePreviousPosition() {
    return ProcessWide<PointerSamples>().previous;
}

float InputControl::GetDrag(Vec3 axis, float sensitivity) const {
    return GetDrag(MousePreviousPosition(), axis, sensitivity);
}

float InputControl::GetDrag(Vec3 mouseAnchorPosition, Vec3 axis, float sensitivity) const {
    // With a unit axis and a sensitivity of 1, 108 pixels on a screen 1080 wide give 0.1.
    return glm::dot(axis, MousePosition() - mouseAnchorPosition) * sensitivity / static_cast<float>(Screen::Width());
}

void InputControl::Update() {
    auto& samples = ProcessWide<PointerSamples>();
    const Vec3 pointer(Input::PointerPosition(), 0);
    // A press counts as its own previous position, so the jump from the last touch is no drag.
    samples.previous = Input::PointerWentDown() ? pointer : samples.now;
    samples.now = pointer;
}
