#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

/// The game scene's hub for the events that carry nothing and concern everyone.
class EventController final : public Component, public IInitializable {
public:
    /// The hub of the game scene in play; empty before the first, and between two.
    static Ref<EventController> Instance();

    CallbackList<> OnRunnerStarted;
    /// A reward popup or the team popup has opened.
    CallbackList<> OnRewardedActivated;
    CallbackList<> OnRewardedDeactivated;

    void Initialize() override;

    void RaiseRunnerStarted() { OnRunnerStarted(); }
    void RaiseRewardedActivated() { OnRewardedActivated(); }
    void RaiseRewardedDeactivated() { OnRewardedDeactivated(); }
};
