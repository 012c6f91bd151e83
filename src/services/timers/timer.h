#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/time.h"

enum class TimerStates { Generated, Running, Paused, Stopped, Completed };

/// Describes a timer. Each run lasts a random time between the two bounds.
struct TimerData {
    static constexpr int Endless = -1;

    std::string Id;
    float MaxDesiredSeconds = 0;
    float MinDesiredSeconds = MaxDesiredSeconds;
    int LoopCount = 1;
    /// The last run has ended.
    Action<> OnComplete;
    Action<> OnStopped;
    Action<> OnPaused;
    /// After each step while running.
    Action<> OnUpdate;
    /// A run has ended and the next begins.
    Action<> OnLoopComplete;
    /// Whether it survives the unloading of a scene.
    bool DontDestroyOnLoad = false;
};

/// Counts down on the device's clock, so neither a paused game nor a scene load holds it up.
class Timer {
public:
    explicit Timer(const TimerData& data);

    bool DontDestroyOnLoad;

    /// Continues a paused timer, leaves a running one alone, and otherwise begins afresh.
    void StartTimer();
    void PauseTimer();
    void ContinueTimer();
    void StopTimer();
    /// One step. A run ends in the step after the one that finds its time used up.
    void RunTimer();
    void ChangeDesiredDelays(float maxDelay, float minDelay, bool restartTimer);

    [[nodiscard]] float GetNormalizedLeftTime() const { return _normalizedLeftTime; }
    [[nodiscard]] std::optional<TimerStates> GetTimerState() const { return _timerState; }

private:
    using Span = std::chrono::duration<double>;

    void BeginRun();
    void CompleteTimer();
    void LoopTimer();
    float SetDesiredSeconds();
    void CalculateNormalizedTime();

    Action<> _onComplete, _onStopped, _onPaused, _onUpdate, _onLoopComplete;
    int _loopCount;
    float _maxSeconds, _minSeconds;

    TimerStates _timerState = TimerStates::Generated;
    WallTime _startTime, _pauseTime;
    Span _totalTime{};
    float _timeToAddFromPause = 0;
    float _leftSeconds = 0;
    float _desiredSeconds = 0;
    float _normalizedLeftTime = 0;
    int _leftLoopCount = 0;
};
