#pragma once

#include "foundation/composition/game_scene_mediator.h"
#include "foundation/core/base_scene_installer.h"

/// Composes the game scene. The order of its bindings is the order in which they are initialised.
class GameSceneInstaller final : public Tamvel::Core::BaseGameSceneInstaller<GameScene, GameSceneMediator> {
public:
    void InstallBindings(DiContainer& container) override;
};
