#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

class BallCarEntity;
class CharacterBase;
class DiContainer;
class PlayerController;
struct CharacterUpgradeDataSo;

/// Makes the shooters and stands them in their formation.
class CharacterCreator final : public Component {
public:
    ObjectTemplate defaultCharacterPrefab;
    ObjectTemplate specialCharacterPrefab;
    std::shared_ptr<const CharacterUpgradeDataSo> characterUpgradeDataSo;
    /// Where two or more shooters aim from, beside the first.
    float middlePosX = 0;
    /// Shooters in a row.
    int maxHorizontalLimit = 1;
    float horizontalOffset = 1;
    float verticalOffset = 1;

    /// In the order of their making.
    std::vector<Ref<CharacterBase>> Characters;

    void Inject(Injector& inject) override;
    void Initialize(PlayerController& playerController, BallCarEntity& ballCarEntity);

    /// Adds a shooter if there is room. `specialIndex` counts the special players claimed so far; every shooter but
    /// the first is the latest of them.
    void GenerateCharacter(int characterLevel, int specialIndex, bool isRunning);
    [[nodiscard]] Vec3 GiveSpawnPosition(int index) const;
    [[nodiscard]] bool IsLastSpawnPos(int index) const;

private:
    void CreateMainShootingPosition(CharacterBase& first);
    void JoinSquad(CharacterBase& shooter, int specialIndex, bool isRunning);

    Ref<DiContainer> _diContainer;
    Ref<PlayerController> _playerController;
    Ref<BallCarEntity> _ballCarEntity;
    Ref<SceneObject> _mainShootingTransform;
};
