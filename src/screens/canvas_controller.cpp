/*
 * Listens for the rewarded events and switches two canvases off and on together.
 */
#include "screens/canvas_controller.h"

#include "engine/ui/canvas.h"
#include "foundation/events/event_controller.h"

void CanvasController::Initialize() {
    const Ref<EventController> events = EventController::Instance();
    events->OnRewardedActivated.Add(this, &CanvasController::OnRewardedActivatedHandler);
    events->OnRewardedDeactivated.Add(this, &CanvasController::OnRewardedDeactivatedHandler);
}

void CanvasController::OnRewardedActivatedHandler() {
    gamePlayCanvas->SetEnabled(false);
    characterStatsCanvas->SetEnabled(false);
}

void CanvasController::OnRewardedDeactivatedHandler() {
    // Both canvases are switched on whatever their state was before the popup.
    gamePlayCanvas->SetEnabled(true);
    characterStatsCanvas->SetEnabled(true);
}

void CanvasController::OnDisable() {
    const Ref<EventController> events = EventController::Instance();
    // The event controller may already be gone when this component is disabled, and then there is
    // nothing to unhook from.
    if (!events) return;
    events->OnRewardedActivated.Remove(this);
    events->OnRewardedDeactivated.Remove(this);
}
