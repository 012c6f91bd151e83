#pragma once

#include "engine/core/callback.h"

class SceneObject;

/// What happens to the squad.
class IPlayerEventHandler {
public:
    virtual ~IPlayerEventHandler() = default;

    /// With the number of shooters.
    virtual CallbackList<int>& OnCharacterCountChange() = 0;
    /// With the level reached outside the run.
    virtual CallbackList<int>& OnCharacterLevelChange() = 0;
    virtual void OnPlayerTeleportedLevelEnd(const SceneObject& teleportPos) = 0;
};
