/*
 * Shows one object when a reward is activated and hides it on deactivation, listening from
 * Initialize until OnDisable.
 */
#include "gameplay/track/ball_rain_activator.h"

#include "engine/scene/scene_object.h"
#include "foundation/events/event_controller.h"

void BallRainActivator::Initialize() {
    ballRainParticleObject->SetActive(false);
    const auto events = EventController::Instance();
    events->OnRewardedActivated.Add(this, [this] { ballRainParticleObject->SetActive(true); });
    events->OnRewardedDeactivated.Add(this, [this] { ballRainParticleObject->SetActive(false); });
}

void BallRainActivator::OnDisable() {
    const auto events = EventController::Instance();
    // With the controller gone, there are no lists left to remove the listeners from.
    if (!events) return;
    events->OnRewardedActivated.Remove(this);
    events->OnRewardedDeactivated.Remove(this);
}
