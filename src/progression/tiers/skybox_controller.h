#pragma once

#include <vector>

#include "engine/graphics/sky.h"
#include "engine/scene/component.h"

class IHyperCasualPreferencesManager;
class IPlayerCareer;

/// Shows the saved sky, and moves on to the next whenever the player joins a team.
class SkyboxController final : public Component {
public:
    std::vector<SkyPtr> skyBoxMaterials;

    void Inject(Injector& inject) override;

private:
    void OnCreate() override;
    void OnDisable() override { UnSubscribe(); }
    void Subscribe();
    void UnSubscribe();
    void SetSkyBox();
    void OnSkyboxChanged();

    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<IPlayerCareer> _playerCareer;
};
