/*
 * Samples the frame rate at intervals and keeps running figures, so the average covers the sampled
 * frames and not every frame. The countdown uses Time::Delta(), so it stands still while that is
 * zero.
 */
#include "foundation/debug/fps_counter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/time.h"
#include "engine/ui/graphic.h"

void FPSCounter::Update() {
    DecreaseUpdateTimeWithDeltaTime();
    if (!CanUpdate()) return;
    _updateTime = InitUpdateTime;

    _currentFPS = 1 / Time::UnscaledDelta();
    _minFPS = std::min(_minFPS, _currentFPS);
    _maxFPS = std::max(_maxFPS, _currentFPS);
    // A running mean needs no stored samples: 60 and then 30 give 60, then 60 + (30 - 60) / 2 =
    // 45.
    _avgFPS += (_currentFPS - _avgFPS) / static_cast<float>(++_totalFPSCount);

    const auto whole = [](float rate) { return std::to_string(std::lround(rate)); };
    currentFPSText->text = whole(_currentFPS);
    minFPSText->text = whole(_minFPS);
    maxFPSText->text = whole(_maxFPS);
    avgFPSText->text = whole(_avgFPS);
}

void FPSCounter::DecreaseUpdateTimeWithDeltaTime() {
    _updateTime -= Time::Delta();
}
