/*
 * Keeps the current hub in one process-wide reference, which each Initialize points at itself.
 */
#include "foundation/events/event_controller.h"

#include "engine/core/process_state.h"

Ref<EventController> EventController::Instance() {
    return ProcessWide<Ref<EventController>>();
}

void EventController::Initialize() {
    ProcessWide<Ref<EventController>>() = this;
}
