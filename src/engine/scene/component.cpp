/*
 * Hands a component's requests to the world and the routine runner, which carry them out; only the
 * enabled flag changes here.
 */
#include "engine/scene/component.h"

#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    World::Current().RefreshLiveness(*this);
}

void Component::RemoveFromObject() {
    World::Current().ScheduleRemoval(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineRunner::Current().Start(*this, std::move(routine));
}
