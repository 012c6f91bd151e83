/*
 * Ties the squad's parts together and shows them to the rest of the game in three ways: as
 * commands for the run, as data to read through IPlayerDataProvider, and as events through
 * IPlayerEventHandler. The size of the squad is not stored here but read from the creator's list,
 * so the two can't drift apart. The level, by contrast, is a cached copy that Initialize fills and
 * each level change refreshes.
 */
#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "gameplay/squad/i_player_data_provider.h"
#include "gameplay/squad/i_player_event_handler.h"

// Declarations are enough here, because the class holds these types through Ref or shared_ptr, or
// takes them by reference.
class BallCarEntity;
class CharacterCreator;
class CharacterDataCalculator;
class CharacterProgressExecutive;
class GameManager;
class IHyperCasualPreferencesManager;
class InputControl;
class PlayerInteraction;
class PlayerMovement;
class SignalBus;
struct CharacterCountRewardClaimedSignal;
struct CharacterUpgradeDataSo;
struct GamePlayVariablesEditor;
struct PlayerShootValuesSO;

/// The squad as a whole: starts and stops it, lets it grow, and passes gates and level changes on to every shooter.
class PlayerController final : public Component, public IPlayerDataProvider, public IPlayerEventHandler {
public:
    Ref<PlayerMovement> playerMovement;
    Ref<InputControl> inputControl;
    Ref<PlayerInteraction> playerInteraction;
    Ref<BallCarEntity> ballCarEntity;
    Ref<CharacterProgressExecutive> characterProgressExecutive;
    std::shared_ptr<const CharacterUpgradeDataSo> characterUpgradeDataSo;
    std::shared_ptr<const SpecialCharacterDataSo> specialCharacterDataSo;
    // Its lowest and highest rate are the range in which the shooting speed is placed to find the
    // delay between shooters.
    std::shared_ptr<const PlayerShootValuesSO> shootRateList;
    Ref<CharacterDataCalculator> characterDataCalculator;
    Ref<CharacterCreator> characterCreator;
    // Initialize overwrites this with 2 when a level-end character has been claimed.
    int initialCharacterSpawnCount = 1;
    // Compared with the size before growing: a squad that has this many gets no more.
    int maxCharacterCreateCount = 1;
    /// What each shown stat gains a level past the end of the stats table.
    float labelIncrementAfterLastCharacter = 0;
    /// Seconds from one shooter's first throw to the next one's, at the lowest and the highest shooting speed.
    float minNextShooterStartShootDelay = 0;
    float maxNextShooterStartShootDelay = 0;

    void Inject(Injector& inject) override;
    // Call it once the references above are set and Inject has run, as it reads the saved
    // preferences straight away.
    void Initialize(GameManager& gameManager, const GamePlayVariablesEditor& gamePlayVariables,
                    Action<BallCarEntity&> miniGameHitAction);

    /// Grows the squad towards that size. It never shrinks.
    void CreateNewCharacters(int createCount);

    void StartMovement();
    void StopMovement();
    void StartShooting();
    void StopShooting();
    void OnLevelComplete();

    // This and the next two reach the shooters present at the time of the call; one created later
    // isn't told by them.
    void UpdateShootRate(float value);
    void UpdateShootDistance(float value);
    void UpdateShootCount(int shootCount);
    void CreateCharacterUpgradePiece(Vec3 targetPos);
    void UpgradeBallCarInitialPower(int ballUpgradeCount);
    void UpgradeCharacter();

    void PlayerHitMiniGame();
    void PlayerHitLevelEnd();
    void OnFinishLineTriggered();

    // Also false for the tenth of a second in which a claimed reward restarts the shooting.
    [[nodiscard]] bool IsCharactersShooting() const { return _isCharactersShooting; }
    [[nodiscard]] int MaxCharacterCount() const { return maxCharacterCreateCount; }
    /// The squad's root, which runs down the track.
    [[nodiscard]] SceneObject& PlayerTransform() const;

    [[nodiscard]] CharacterLabelStatsData GetCharacterStatsData(int index) const override;
    [[nodiscard]] int CurrentPlayerLevel() const override { return _currentPlayerLevel; }
    [[nodiscard]] int CurrentCharacterCount() const override;
    [[nodiscard]] SpecialCharacterData GetSpecialCharacterData(int index) const override;
    [[nodiscard]] float GetMinimumBallPowerOnCar() const override;

    CallbackList<int>& OnCharacterCountChange() override { return _onCharacterCountChange; }
    CallbackList<int>& OnCharacterLevelChange() override { return _onCharacterLevelChange; }
    void OnPlayerTeleportedLevelEnd(const SceneObject& teleportPos) override;

private:
    void OnDisable() override;
    void GiveCharacterCountReward(const CharacterCountRewardClaimedSignal& signal);
    void ResetShootingRoutine();
    void OnPlayerLevelChanged(int level);
    void CheckForColliderSize(int characterCount);
    Routine StartShootingRoutine();
    [[nodiscard]] float GetNextCharacterShootDelay() const;

    Ref<SignalBus> _signalBus;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<GameManager> _gameManager;
    // Called with the ball car when the squad runs into the mini game.
    Action<BallCarEntity&> _miniGameHitAction;
    CallbackList<int> _onCharacterCountChange;
    CallbackList<int> _onCharacterLevelChange;
    int _currentPlayerLevel = 0;
    int _currentShooterIndex = 0;
    // True from StartMovement to StopMovement; without it a claimed reward doesn't restart the
    // shooting.
    bool _isRunnerStarted = false;
    bool _isCharactersShooting = false;
};
