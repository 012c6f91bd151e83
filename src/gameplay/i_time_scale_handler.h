#pragma once

/// Stops and restarts the game's time.
class ITimeScaleHandler {
public:
    virtual ~ITimeScaleHandler() = default;
    virtual void PauseGame() = 0;
    virtual void ContinueGame() = 0;
};
