#pragma once

#include "engine/scene/component.h"
#include "gameplay/data/special_character_data.h"

class FinishController;
class IHyperCasualPreferencesManager;
class IPlayerDataProvider;

/// The pick-up behind the last row: it shows the next special player, and gives him to whoever gets there.
class LevelEndObjectClaimer final : public Component {
public:
    Ref<SceneObject> claimObjectSpawnPoint;

    void Inject(Injector& inject) override;
    void Initialize(FinishController& finishController);
    void OnPlayerClaimedLevelEndObject();

private:
    void OnClaimButtonClicked();

    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<IPlayerDataProvider> _playerDataProvider;
    Ref<FinishController> _finishController;
    SpecialCharacterData _currentSpecialCharacterData;
    Ref<Collider> _collider;
};
