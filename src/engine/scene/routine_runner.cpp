/*
 * Start runs a routine to its first wait; Update counts each wait down in scaled time and resumes
 * the routine when it is over. Stopping only marks entries, and the sweep that ends Update erases
 * them. Ids begin at 1, so an empty handle, whose id is 0, matches nothing.
 */
#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

void Routine::promise_type::unhandled_exception() {
    // This runs inside the coroutine's own handler, so the bare throw passes the current exception
    // to Guarded. Once this returns, the routine reaches its final suspension and counts as done.
    Guarded([] { throw; });
}

bool RoutineHandle::IsRunning() const {
    return RoutineRunner::Current().IsRunning(*this);
}

void RoutineHandle::Stop() const {
    RoutineRunner::Current().Stop(*this);
}

RoutineRunner& RoutineRunner::Current() {
    return ProcessWide<RoutineRunner>();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    RoutineHandle handle;
    if (!owner.Object().IsActive()) {
        Log::Error("A routine cannot start on the inactive object '" + owner.Object().name + "'");
        return handle;
    }
    handle._id = _nextId++;
    // Entries are held by pointer, so the one being resumed stays in place when its routine starts
    // another and the vector grows.
    Resume(*_entries.emplace_back(new Entry{handle._id, owner.GetHandle(), std::move(routine)}));
    return handle;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::ranges::any_of(_entries,
                               [&](const auto& entry) { return entry->id == handle._id && entry->IsRunning(); });
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (const auto& entry : _entries) entry->stopped |= entry->id == handle._id;
}

void RoutineRunner::StopAllOf(const Component& owner) {
    for (const auto& entry : _entries) entry->stopped |= entry->owner == owner.GetHandle();
}

void RoutineRunner::Update() {
    // By index: a routine may start another.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        // A routine started during this loop has already run in this frame; without the check, its
        // NextFrame could end at once.
        if (!entry.IsRunning() || entry.resumedInFrame == Time::FrameCount()) continue;
        float& secondsLeft = entry.routine._frame.promise().secondsLeft;
        // Each wait sets the time afresh, so an overshoot is not carried into the next one.
        secondsLeft -= Time::Delta();
        if (secondsLeft <= Time::Tolerance) Resume(entry);
    }
    std::erase_if(_entries, [](const auto& entry) { return !entry->IsRunning(); });
}

void RoutineRunner::Resume(Entry& entry) {
    entry.resumedInFrame = Time::FrameCount();
    entry.routine._frame.resume();
}
