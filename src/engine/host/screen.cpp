/*
 * Answers from the current host's metrics, asked for afresh on each call, so nothing here goes
 * stale when the picture changes size.
 */
#include "engine/host/screen.h"

#include "engine/application.h"
#include "engine/host/host.h"

namespace {

ScreenMetrics Metrics() {
    return Application::Current().GetHost().Metrics();
}

}  // namespace

namespace Screen {

int Width() {
    return Metrics().size.x;
}

int Height() {
    return Metrics().size.y;
}

Vec2 Size() {
    return glm::max(Vec2(Metrics().size), 1.f);
}

Rect SafeArea() {
    return Metrics().safeArea;
}

// A square picture counts as portrait.
ScreenOrientation Orientation() {
    return Width() > Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

}  // namespace Screen
