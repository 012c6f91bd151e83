#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/timers/timer.h"

class Scene;

/// The process's named timers. They advance while a scene holds one of these; an unknown id does nothing.
class TimerManager final : public Component {
public:
    /// An id used twice in one scene is an error. A timer that has survived from an earlier scene stays as it is.
    static void GenerateTimer(const TimerData& timerData);
    /// Whether the id is unused since the last scene was unloaded.
    [[nodiscard]] static bool IsUnique(const std::string& timerId);

    static void StartTimer(const std::string& timerId);
    static void PauseTimer(const std::string& timerId);
    static void ContinueTimer(const std::string& timerId);
    static void StopTimer(const std::string& timerId);
    static void ChangeTimerDelay(const std::string& timerId, float delay, bool restartTimer);
    static void ChangeTimerDelay(const std::string& timerId, float maxDelay, float minDelay, bool restartTimer);

    /// -1 for an unknown id.
    [[nodiscard]] static float GetNormalizedLeftTime(const std::string& timerId);
    [[nodiscard]] static std::optional<TimerStates> GetTimerState(const std::string& timerId);

    // What follows the unloading of any scene.
    static void ClearTemporaryTimers(Scene& scene);
    static void ResetUniqueChecker(Scene& scene);

private:
    void OnCreate() override;
    void Update() override;
};
