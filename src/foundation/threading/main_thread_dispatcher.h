#pragma once

#include <deque>
#include <functional>
#include <future>
#include <mutex>

#include "engine/core/process_state.h"
#include "engine/scene/component.h"

/// Runs on the main thread, each frame, whatever any thread has queued. The first one made survives scene loads.
class MainThreadDispatcher final : public Component {
public:
    /// What all dispatchers share. Unlike the static accessors, it may be used from any thread.
    class Shared {
    public:
        /// Throws when there is no dispatcher.
        [[nodiscard]] MainThreadDispatcher& Dispatcher();

    private:
        friend class MainThreadDispatcher;

        /// Re-entrant, since a running action may queue another.
        std::recursive_mutex _lock;
        std::deque<Routine> _executionQueue;
        MainThreadDispatcher* _instance = nullptr;
        bool _actionFailed = false;
    };

    /// Throws when there is none.
    static MainThreadDispatcher& Instance();
    static bool Exists();

    void Enqueue(Routine routine);
    void Enqueue(std::function<void()> action);
    /// The result is true once the action has run, or else the error that it raised.
    std::future<bool> EnqueueAsync(std::function<void()> action);

    static Routine ActionWrapper(std::function<void()> a);

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    Shared& _shared = ProcessWide<Shared>();
};
