/*
 * Runs one countdown as a small state machine, stepped from outside through RunTimer. Starting
 * draws a duration, each step recomputes what is left from the start time, and the end either
 * begins another run or completes the timer.
 */
#include "services/timers/timer.h"

#include "engine/core/random.h"

Timer::Timer(const TimerData& data)
    : DontDestroyOnLoad(data.DontDestroyOnLoad),
      _onComplete(data.OnComplete),
      _onStopped(data.OnStopped),
      _onPaused(data.OnPaused),
      _onUpdate(data.OnUpdate),
      _onLoopComplete(data.OnLoopComplete),
      _loopCount(data.LoopCount),
      _maxSeconds(data.MaxDesiredSeconds),
      _minSeconds(data.MinDesiredSeconds) {}

void Timer::StartTimer() {
    if (_timerState == TimerStates::Paused) {
        ContinueTimer();
    } else if (_timerState != TimerStates::Running) {
        _leftLoopCount = _loopCount;
        BeginRun();
    }
}

void Timer::PauseTimer() {
    if (_timerState != TimerStates::Running) return;
    _timerState = TimerStates::Paused;
    _pauseTime = Time::WallClock();
    _onPaused();
}

void Timer::ContinueTimer() {
    if (_timerState != TimerStates::Paused) return;
    // Time spent paused is added back to what is left. A 10-second run paused at 4 and continued
    // at 9 gains 5, so at 10 it has 10 - 10 + 5 = 5 seconds left.
    _timeToAddFromPause += static_cast<float>(Span(Time::WallClock() - _pauseTime).count());
    _timerState = TimerStates::Running;
}

void Timer::StopTimer() {
    if (_timerState != TimerStates::Running && _timerState != TimerStates::Paused) return;
    _timerState = TimerStates::Stopped;
    _timeToAddFromPause = _leftSeconds = _normalizedLeftTime = 0;
    _leftLoopCount = 0;
    _onStopped();
}

void Timer::RunTimer() {
    if (_timerState != TimerStates::Running) return;
    if (_leftSeconds > 0) {
        const Span left = _totalTime - (Time::WallClock() - _startTime);
        _leftSeconds = _timeToAddFromPause + static_cast<float>(left.count());
    } else {
        CompleteTimer();
    }
    CalculateNormalizedTime();
    _onUpdate();
}

void Timer::ChangeDesiredDelays(float maxDelay, float minDelay, bool restartTimer) {
    _maxSeconds = maxDelay;
    _minSeconds = minDelay;
    if (!restartTimer) return;
    // Without the stop, StartTimer would leave a running timer alone and merely continue a paused
    // one, so neither would draw a new duration. For those two states this also fires _onStopped.
    StopTimer();
    StartTimer();
}

void Timer::BeginRun() {
    _timerState = TimerStates::Running;
    _startTime = Time::WallClock();
    _leftSeconds = SetDesiredSeconds();
}

void Timer::CompleteTimer() {
    _timerState = TimerStates::Completed;
    _timeToAddFromPause = 0;
    // A count of 3 gives three runs: 3 drops to 2, 2 to 1, and at 1 the timer completes. Endless
    // is -1, so it needs its own test and is not counted down.
    if (_leftLoopCount > 1) {
        --_leftLoopCount;
        LoopTimer();
    } else if (_leftLoopCount == TimerData::Endless) {
        LoopTimer();
    } else {
        _onComplete();
    }
}

void Timer::LoopTimer() {
    _onLoopComplete();
    BeginRun();
}

float Timer::SetDesiredSeconds() {
    _desiredSeconds = Random::Global().Range(_minSeconds, _maxSeconds);
    _totalTime = Span(_desiredSeconds);
    return _desiredSeconds;
}

void Timer::CalculateNormalizedTime() {
    // The test avoids a division by zero for an empty duration, and the clamp covers the last
    // step, where the time left may fall below zero.
    _normalizedLeftTime = _desiredSeconds > 0 ? Clamp01(_leftSeconds / _desiredSeconds) : 0;
}
