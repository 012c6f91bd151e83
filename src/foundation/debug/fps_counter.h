#pragma once

#include <limits>

#include "engine/scene/component.h"

class UiText;

/// Shows the frame rate now, and its lowest, highest and average so far, a few times a second.
class FPSCounter final : public Component {
public:
    Ref<UiText> currentFPSText, minFPSText, maxFPSText, avgFPSText;

private:
    static constexpr float InitUpdateTime = 0.3f;

    void Update() override;
    void DecreaseUpdateTimeWithDeltaTime();
    [[nodiscard]] bool CanUpdate() const { return _updateTime <= 0; }

    float _currentFPS = 0;
    float _minFPS = std::numeric_limits<float>::max();
    float _maxFPS = 0;
    float _avgFPS = 0;
    float _updateTime = InitUpdateTime;
    int _totalFPSCount = 0;
};
