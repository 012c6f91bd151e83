#pragma once

#include "engine/injection/injectable.h"
#include "engine/scene/component.h"

/// Lets balls rain down for as long as a reward popup is open.
class BallRainActivator final : public Component, public IInitializable {
public:
    Ref<SceneObject> ballRainParticleObject;

    void Initialize() override;

private:
    void OnDisable() override;
};
