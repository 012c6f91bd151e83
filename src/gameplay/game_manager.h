#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "gameplay/game_states.h"
#include "gameplay/i_time_scale_handler.h"

class ArmSleeveController;
class BallCarEntity;
class BallRewardButtonController;
class ChainListPopupCreator;
class CharacterCountRewardButtonController;
class CollectableController;
class ConveyorController;
class DifficultyManager;
class DiscountManager;
class FinishController;
class FloorController;
class GateController;
class HoopController;
class IAdManager;
class IncrementalController;
class IPlayerCareer;
class LeagueManager;
class MiniGameController;
class PlayerCareerManager;
class PlayerController;
class RemoteController;
class RewardedPopupController;
class SignalBus;
class SneakerController;
class TeamManager;
class TeamUpgradeManager;
class TransactionController;
class TransferOfferManager;
class TutorialController;
class UiController;
struct GameConfigSo;

/// Starts every controller of the game scene in order, then owns the game state and routes the run's milestones.
class GameManager : public Component, public ITimeScaleHandler {
public:
    std::shared_ptr<const GameConfigSo> gameConfig;
    Ref<PlayerController> playerController;
    Ref<TransactionController> transactionController;
    Ref<IncrementalController> incrementalController;
    Ref<UiController> uiController;
    Ref<ConveyorController> conveyorController;
    Ref<CollectableController> collectableController;
    Ref<GateController> gateController;
    Ref<HoopController> hoopController;
    Ref<FinishController> finishController;
    Ref<MiniGameController> miniGameController;
    Ref<TutorialController> tutorialController;
    Ref<BallRewardButtonController> ballRewardButtController;
    Ref<RewardedPopupController> popupController;
    Ref<ArmSleeveController> armSleeveController;
    Ref<SneakerController> sneakerController;
    Ref<FloorController> floorController;
    Ref<RemoteController> remoteController;
    Ref<CharacterCountRewardButtonController> characterCountRewardButtonController;
    Ref<DifficultyManager> difficultyManager;
    Ref<ChainListPopupCreator> chainListPopupCreator;
    Ref<LeagueManager> leagueController;
    Ref<TeamManager> teamManager;
    Ref<TransferOfferManager> transferOfferManager;
    Ref<TeamUpgradeManager> teamUpgradeManager;

    void Inject(Injector& inject) override;

    /// Once a scene, after its level has been built.
    void InitializeGame(bool isFirstLoad);

    // The milestones of a run. Each does nothing when the game is already in the state that it leads to.
    void RunnerStartedHandler();
    void OnPlayerEnterMiniGame(BallCarEntity& ballCarEntity);
    void OnMiniGameEnd(float nextMiniGameZPos);
    void OnPlayerEnterLevelEnd();
    void HandleLevelEnd();

    /// Hands in the run's money and standing, once the level-end popups are through.
    void FireLevelFinishSignal();

    // What gates, hoops and upgrades do to the squad.
    void HandleUpdateShootRate(float value);
    void HandleUpdateShootDistance(float gateValue);
    void HandleUpdateShootCount(int shootCount);
    /// `addCount` is the size that the squad should reach.
    void HandleAddNewCharacter(int addCount);
    void HandleCharacterProgress(float increment, Vec3 targetPos);
    void HandleUpgradeBallCarPower(int ballUpgradeCount);
    void HandleUpgradeCharacter();

    void PauseGame() override;
    void ContinueGame() override;

    /// Whether the state changed.
    bool SetCurrentGameState(GameStates gameState);
    [[nodiscard]] GameStates GetCurrentGameState() const { return _currentGameState; }
    void IncreaseStanding(int a);

private:
    void OnDisable() override { SignOutEvents(); }
    void SignUpEvents();
    void SignOutEvents();

    Ref<SignalBus> _signalBus;
    Ref<IAdManager> _adManager;
    Ref<PlayerCareerManager> _playerCareerManager;
    Ref<DiscountManager> _discountManager;
    Ref<IPlayerCareer> _playerCareer;
    GameStates _currentGameState = GameStates::None;
};
