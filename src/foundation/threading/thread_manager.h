#pragma once

#include <functional>
#include <utility>

#include "engine/injection/container.h"
#include "foundation/threading/main_thread_dispatcher.h"

class IThreadManager {
public:
    virtual ~IThreadManager() = default;

    /// From any thread: runs the action on the main thread. Throws when there is no dispatcher.
    virtual void Enqueue(std::function<void()> action) = 0;
};

/// The injectable front of the `MainThreadDispatcher`.
class ThreadManager final : public Tracked, public IThreadManager {
public:
    void Enqueue(std::function<void()> action) override { _dispatchers.Dispatcher().Enqueue(std::move(action)); }

private:
    MainThreadDispatcher::Shared& _dispatchers = ProcessWide<MainThreadDispatcher::Shared>();
};

class ThreadManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Create<ThreadManager>().As<IThreadManager>(); }
};
