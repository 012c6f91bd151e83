/*
 * Computes the fading tint from the clock when asked, with no per-frame step.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/time.h"

void Graphic::CrossFadeColor(Color tint, float seconds) {
    // Must come first: a fade cut short goes on from the tint it had reached.
    _tintFrom = CurrentTint();
    _tintTo = tint;
    _fadeStart = Time::UnscaledElapsed();
    _fadeSeconds = seconds;
}

Color Graphic::CurrentTint() const {
    if (_fadeSeconds <= 0) return _tintTo;
    const auto elapsed = static_cast<float>(Time::UnscaledElapsed() - _fadeStart);
    return elapsed >= _fadeSeconds ? _tintTo : Mix(_tintFrom, _tintTo, elapsed / _fadeSeconds);
}
