#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

class Component;

/// The engine's own keeper of started routines.
class RoutineRunner {
public:
    static RoutineRunner& Current();

    RoutineHandle Start(Component& owner, Routine routine);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component& owner);
    void Update();

private:
    struct Entry {
        std::uint64_t id;
        Handle owner;
        Routine routine;
        std::uint64_t resumedInFrame = 0;
        bool stopped = false;

        [[nodiscard]] bool IsRunning() const { return !stopped && owner.IsAlive() && !routine._frame.done(); }
    };

    static void Resume(Entry& entry);

    // A routine may be stopped while it runs, so entries are only marked, and dropped between updates.
    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _nextId = 1;
};
