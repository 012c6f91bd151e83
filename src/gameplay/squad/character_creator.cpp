/*
 * Spawns shooters one at a time under the player's transform and wires each into the squad. The
 * injected container and the two references from Initialize must be there before GenerateCharacter
 * runs. The first shooter gets a child object that serves as the aiming point. Each later one is
 * handed that same object, along with the first shooter's power and its rate and distance totals,
 * so the first must be in Characters before another can join.
 */
#include "gameplay/squad/character_creator.h"

#include "engine/injection/container.h"
#include "engine/injection/injector.h"
#include "gameplay/data/character_level_data.h"
#include "gameplay/shooting/alternating_offset.h"
#include "gameplay/shooting/ball_car_entity.h"
#include "gameplay/squad/character_base.h"
#include "gameplay/squad/player_controller.h"

namespace {
// Local height of the aiming point above the first shooter; JoinSquad later changes x and leaves
// this y as it is.
constexpr float AimingHeight = 2;
}

void CharacterCreator::Inject(Injector& inject) {
    inject(_diContainer);
}

void CharacterCreator::Initialize(PlayerController& playerController, BallCarEntity& ballCarEntity) {
    _playerController = playerController;
    _ballCarEntity = ballCarEntity;
}

void CharacterCreator::GenerateCharacter(int characterLevel, int specialIndex, bool isRunning) {
    const int index = static_cast<int>(Characters.size());
    // A full squad drops the request without telling the caller. The index is the count before
    // adding, so with room for 10 the last index accepted is 9.
    if (index >= _playerController->MaxCharacterCount()) return;

    const ObjectTemplate& prefab = index == 0 || specialIndex < 1 ? defaultCharacterPrefab : specialCharacterPrefab;
    SceneObject& object =
        _diContainer->Instantiate(prefab, _playerController->PlayerTransform(), GiveSpawnPosition(index));
    CharacterBase& shooter = *object.Get<CharacterBase>();
    shooter.Initialize(*_ballCarEntity, characterUpgradeDataSo->GetUpgradeData(characterLevel), characterLevel, index);
    if (index == 0) {
        CreateMainShootingPosition(shooter);
    } else {
        JoinSquad(shooter, specialIndex, isRunning);
    }
    // Added after setup, which is why size() above gives the new shooter's own index and front()
    // in JoinSquad is already the first shooter.
    Characters.emplace_back(shooter);
}

void CharacterCreator::CreateMainShootingPosition(CharacterBase& first) {
    _mainShootingTransform = first.Object().AddChild("MainShootingPosition", {0, AimingHeight, 0});
    first.SetMainShootingPosition(_mainShootingTransform);
}

// Moves the shared aiming point sideways to middlePosX. As the squad holds one object, this shifts
// the aim of all shooters at once, and repeating it for later shooters sets the same value again.
void CharacterCreator::JoinSquad(CharacterBase& shooter, int specialIndex, bool isRunning) {
    Vec3 middle = _mainShootingTransform->LocalPosition();
    middle.x = middlePosX;
    _mainShootingTransform->SetLocalPosition(middle);

    CharacterBase& first = *Characters.front();
    shooter.FirstShooter = first;
    shooter.SetSpecialCharacter(_playerController->GetSpecialCharacterData(specialIndex - 1), first.AddPower);
    shooter.SetCharacterRunningAnimation(isRunning);
    shooter.SetMainShootingPosition(first.MainShootingPosition);
    shooter.SetTotalRateAndDistance(first.GetTotalRateCount(), first.GetTotalDistanceCount());
    if (_playerController->IsCharactersShooting()) shooter.StartShooting();
}

// Integer division picks the row and the remainder the place within it: with 5 to a row, index 7
// is place 2 of row 1, one verticalOffset towards negative z from the player. The shooter that
// fills the squad stands one column further towards negative x than its place would give.
Vec3 CharacterCreator::GiveSpawnPosition(int index) const {
    const int column = AlternatingOffset(index % maxHorizontalLimit) - (IsLastSpawnPos(index) ? 1 : 0);
    const int row = index / maxHorizontalLimit;
    const Vec3 root = _playerController->PlayerTransform().Position();
    return {root.x + static_cast<float>(column) * horizontalOffset, 0,
            root.z - static_cast<float>(row) * verticalOffset};
}

bool CharacterCreator::IsLastSpawnPos(int index) const {
    return index + 1 == _playerController->MaxCharacterCount();
}
