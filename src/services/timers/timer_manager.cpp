/*
 * Finds timers by id in a process-wide registry and forwards each command to them. GenerateTimer
 * only stores a timer; it counts once StartTimer has been called and Update steps it. When a scene
 * unloads, timers not marked to survive are erased and all ids become free to claim again.
 * Commands for an unknown id do nothing.
 */
#include "services/timers/timer_manager.h"

#include <map>
#include <utility>

#include "engine/core/process_state.h"
#include "engine/scene/scene.h"
#include "foundation/utils/unique_checker.h"

namespace {

// Ids are kept apart from the timers because the two are cleared differently: the ids all go at a
// scene unload, while some timers stay.
struct TimerRegistry : Tracked {
    std::map<std::string, Timer> AllTimers;
    Tamvel::Utils::UniqueChecker<std::string> UniqueChecker;
    bool hearsUnloads = false;
};

TimerRegistry& Registry() {
    return ProcessWide<TimerRegistry>();
}

Timer* Find(const std::string& timerId) {
    const auto found = Registry().AllTimers.find(timerId);
    return found != Registry().AllTimers.end() ? &found->second : nullptr;
}

}  // namespace

void TimerManager::GenerateTimer(const TimerData& timerData) {
    if (!IsUnique(timerData.Id)) {
        Log::Error("Duplicate timer id usage! '" + timerData.Id + "' used more than once and timer not created!'");
        return;
    }
    // After an unload a surviving timer's id passes the check above; try_emplace then leaves that
    // timer as it is, with its state and settings.
    const bool isNew = Registry().AllTimers.try_emplace(timerData.Id, timerData).second;
    if (isNew) Registry().UniqueChecker.Add(timerData.Id);
}

bool TimerManager::IsUnique(const std::string& timerId) {
    return Registry().UniqueChecker.Check(timerId);
}

void TimerManager::StartTimer(const std::string& timerId) {
    if (Timer* timer = Find(timerId)) timer->StartTimer();
}

void TimerManager::PauseTimer(const std::string& timerId) {
    if (Timer* timer = Find(timerId)) timer->PauseTimer();
}

void TimerManager::ContinueTimer(const std::string& timerId) {
    if (Timer* timer = Find(timerId)) timer->ContinueTimer();
}

void TimerManager::StopTimer(const std::string& timerId) {
    if (Timer* timer = Find(timerId)) timer->StopTimer();
}

void TimerManager::ChangeTimerDelay(const std::string& timerId, float delay, bool restartTimer) {
    // Equal bounds take the randomness out of the duration.
    ChangeTimerDelay(timerId, delay, delay, restartTimer);
}

void TimerManager::ChangeTimerDelay(const std::string& timerId, float maxDelay, float minDelay, bool restartTimer) {
    if (Timer* timer = Find(timerId)) timer->ChangeDesiredDelays(maxDelay, minDelay, restartTimer);
}

float TimerManager::GetNormalizedLeftTime(const std::string& timerId) {
    const Timer* timer = Find(timerId);
    // -1 marks an unknown id; a known timer answers from 0 to 1.
    return timer ? timer->GetNormalizedLeftTime() : -1;
}

std::optional<TimerStates> TimerManager::GetTimerState(const std::string& timerId) {
    const Timer* timer = Find(timerId);
    return timer ? timer->GetTimerState() : std::nullopt;
}

void TimerManager::ClearTemporaryTimers(Scene& /*scene*/) {
    std::erase_if(Registry().AllTimers, [](const auto& entry) { return !entry.second.DontDestroyOnLoad; });
}

void TimerManager::ResetUniqueChecker(Scene& /*scene*/) {
    Registry().UniqueChecker.Reset();
}

void TimerManager::OnCreate() {
    TimerRegistry& registry = Registry();
    // Subscribes once per process, however many managers are created, as the handlers act on the
    // shared registry.
    if (std::exchange(registry.hearsUnloads, true)) return;
    SceneLoader::Current().SceneUnloaded.Add(&registry, &TimerManager::ClearTemporaryTimers);
    SceneLoader::Current().SceneUnloaded.Add(&registry, &TimerManager::ResetUniqueChecker);
}

void TimerManager::Update() {
    for (auto& [id, timer] : Registry().AllTimers) timer.RunTimer();
}
