/*
 * Collects work in a process-wide queue under one lock and starts it from `Update`, in the order
 * it was queued. Plain actions are wrapped as routines, so both kinds share the queue.
 */
#include "foundation/threading/main_thread_dispatcher.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/scene/scene_object.h"

MainThreadDispatcher& MainThreadDispatcher::Shared::Dispatcher() {
    const std::scoped_lock lock(_lock);
    if (!_instance) {
        throw std::logic_error("There is no MainThreadDispatcher in the scene. Add its executor object to the scene.");
    }
    return *_instance;
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    return ProcessWide<Shared>().Dispatcher();
}

bool MainThreadDispatcher::Exists() {
    return ProcessWide<Shared>()._instance != nullptr;
}

void MainThreadDispatcher::Enqueue(Routine routine) {
    const std::scoped_lock lock(_shared._lock);
    _shared._executionQueue.push_back(std::move(routine));
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    Enqueue(ActionWrapper(std::move(action)));
}

std::future<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    // Shared because a `std::function` must be copyable and a packaged task is not.
    const auto task = std::make_shared<std::packaged_task<bool()>>([action = std::move(action)] {
        action();
        return true;
    });
    std::future<bool> result = task->get_future();
    // The task catches what the action throws and puts it in the future, so such an error does not
    // end the pass in `Update`.
    Enqueue([task] { (*task)(); });
    return result;
}

Routine MainThreadDispatcher::ActionWrapper(std::function<void()> a) {
    try {
        a();
    } catch (...) {
        ProcessWide<Shared>()._actionFailed = true;
        throw;
    }
    co_await NextFrame();
}

void MainThreadDispatcher::OnCreate() {
    const std::scoped_lock lock(_shared._lock);
    if (_shared._instance) return;
    _shared._instance = this;
    Object().KeepAcrossScenes();
}

void MainThreadDispatcher::Update() {
    const std::scoped_lock lock(_shared._lock);
    // An error ends the pass; what is left waits for the next frame.
    _shared._actionFailed = false;
    while (!_shared._executionQueue.empty() && !_shared._actionFailed) {
        // Taken off the queue before it starts, because it may queue more work itself; that work
        // then runs in this same pass.
        Routine routine = std::move(_shared._executionQueue.front());
        _shared._executionQueue.pop_front();
        StartRoutine(std::move(routine));
    }
}

void MainThreadDispatcher::OnDestroy() {
    const std::scoped_lock lock(_shared._lock);
    // A later dispatcher never became the instance, and its end must not unregister the first.
    if (_shared._instance == this) _shared._instance = nullptr;
}
