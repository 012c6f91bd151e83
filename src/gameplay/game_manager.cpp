/*
 * Wires the controllers together with callbacks into this class and moves a run from state to
 * state. The runner event starts the throw, mini-games interrupt and resume it, and HandleLevelEnd
 * completes the level and builds the popup chain, whose callback is FireLevelFinishSignal. Each of
 * these milestones passes through SetCurrentGameState first, so a repeated call has no second
 * effect. The gate, hoop and upgrade handlers don't look at the state; they pass their values on
 * to the squad.
 */
#include "gameplay/game_manager.h"

#include <utility>

#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/time.h"
#include "foundation/events/event_controller.h"
#include "foundation/events/level_signals.h"
#include "gameplay/data/game_config_so.h"
#include "gameplay/difficulty_manager.h"
#include "gameplay/finish/finish_controller.h"
#include "gameplay/shooting/ball_car_entity.h"
#include "gameplay/squad/camera_controller.h"
#include "gameplay/squad/player_controller.h"
#include "gameplay/track/collectables/collectable_controller.h"
#include "gameplay/track/conveyor_controller.h"
#include "gameplay/track/gates/gate_controller.h"
#include "gameplay/track/hoops/hoop_controller.h"
#include "gameplay/track/mini_game/mini_game_controller.h"
#include "progression/career/league_manager.h"
#include "progression/career/player_career_manager.h"
#include "progression/career/team_manager.h"
#include "progression/career/transfer_offer_manager.h"
#include "progression/economy/transaction_controller.h"
#include "progression/tiers/arm_sleeve_controller.h"
#include "progression/tiers/floor_controller.h"
#include "progression/tiers/sneaker_controller.h"
#include "progression/upgrades/discount_manager.h"
#include "progression/upgrades/incremental_controller.h"
#include "progression/upgrades/team_upgrade_manager.h"
#include "screens/chains/chain_list_popup_creator.h"
#include "screens/rewards/ball_reward_button_controller.h"
#include "screens/rewards/character_count_reward_button_controller.h"
#include "screens/rewards/rewarded_popup_controller.h"
#include "screens/tutorial_controller.h"
#include "screens/ui_controller.h"
#include "services/advertising/i_ad_manager.h"
#include "services/remote/remote_controller.h"

void GameManager::Inject(Injector& inject) {
    inject(_signalBus, _adManager, _playerCareerManager, _discountManager, _playerCareer);
}

void GameManager::InitializeGame(bool isFirstLoad) {
    Time::SetTargetFrameRate(60);
    SignUpEvents();
    SetCurrentGameState(GameStates::Idle);

    _discountManager->Initialize();
    incrementalController->Initialize(*this);
    teamManager->Initialize();
    leagueController->Initialize();
    _playerCareerManager->Initialize();
    teamUpgradeManager->LoadData();
    transferOfferManager->Initialize();
    // Has to come before the collectables, which are given the current mini-game's position below.
    // The callback brings the run back from MiniGame to BallThrow.
    miniGameController->Initialize({this, &GameManager::OnMiniGameEnd});

    // Before the squad, so that a claimed tier has risen by the time the shooters hear of it.
    armSleeveController->Initialize();
    sneakerController->Initialize();
    floorController->Initialize();
    characterCountRewardButtonController->Initialize();
    playerController->Initialize(*this, gameConfig->gamePlayVariables, {this, &GameManager::OnPlayerEnterMiniGame});
    // Read once the player controller has been initialized, and kept for the ball reward button
    // further down.
    const float minimumBallPower = playerController->GetMinimumBallPowerOnCar();

    difficultyManager->Initialize();
    // Read after the manager's own Initialize; the collectables, gates and hoops all get this same
    // value.
    const float difficulty = difficultyManager->Difficulty;
    collectableController->Initialize(miniGameController->GetCurrentMiniGameZPosition(),
                                      {&*miniGameController, &MiniGameController::OnBallHitMiniGame}, difficulty);
    uiController->Initialize();
    gateController->Initialize(*this, difficulty);
    hoopController->Initialize({this, &GameManager::HandleCharacterProgress}, difficulty);
    finishController->Initialize(*this);

    tutorialController->Initialize();
    ballRewardButtController->Initialize(minimumBallPower);
    popupController->Initialize();
    // The chain receives the callback now, but it is HandleLevelEnd that has the level-end popups
    // built.
    chainListPopupCreator->Initialize(isFirstLoad, {this, &GameManager::FireLevelFinishSignal});
    _adManager->SetCanSkippableUser(remoteController->IsSkippableUser());
}

void GameManager::RunnerStartedHandler() {
    // Only a repeat of the same state is refused. The order of states is not checked, so a call
    // made during MiniGame would also be accepted and start the throw again.
    if (!SetCurrentGameState(GameStates::BallThrow)) return;
    tutorialController->OnBallThrowStart();
    uiController->OnBallThrowStart();
    CameraController::SwapCamera(CameraType::BallThrowCamera);
    playerController->StartMovement();
    playerController->StartShooting();
    conveyorController->OnBallThrowStart();
    collectableController->EnableCollectables();
    // The income is read when the run starts rather than in InitializeGame, so a change made while
    // the game is idle still counts.
    collectableController->SetMoneyStackValue(transactionController->GetIncome());
}

void GameManager::OnPlayerEnterMiniGame(BallCarEntity& ballCarEntity) {
    // The state changes before the controller is told, so a second entry during the same mini-game
    // is not passed on.
    if (SetCurrentGameState(GameStates::MiniGame)) miniGameController->OnPlayerHitMiniGame(ballCarEntity);
}

void GameManager::OnMiniGameEnd(float nextMiniGameZPos) {
    if (!SetCurrentGameState(GameStates::BallThrow)) return;
    collectableController->SendNewMiniGamePos(nextMiniGameZPos);
    // Only shooting is started again; StartMovement is called once, at the start of the run.
    playerController->StartShooting();
}

void GameManager::OnPlayerEnterLevelEnd() {
    // This changes the state and the camera only. The squad and the conveyor are told to finish
    // later, in HandleLevelEnd.
    if (SetCurrentGameState(GameStates::LevelEnd)) CameraController::SwapCamera(CameraType::LevelEndCamera);
}

void GameManager::HandleLevelEnd() {
    // The claim popup's button ends up here. A second call finds the state already at Complete and
    // returns, so the popup chain is not built twice.
    if (!SetCurrentGameState(GameStates::Complete)) return;
    finishController->OnLevelCompleted();
    playerController->OnLevelComplete();
    conveyorController->OnBallThrowEnd();
    chainListPopupCreator->CreateLevelEndPopupChainList();
    hoopController->LevelCompletedStatus(true);
}

void GameManager::FireLevelFinishSignal() {
    // The same call returns the amount and resets it, so the value is held here until the signal
    // carries it. Standing and played levels are updated before the signal, so its listeners find
    // the career already up to date.
    const float amount = transactionController->GetPendingAmountInRunnerAndReset();
    _playerCareerManager->SaveStanding();
    _playerCareerManager->IncreasePlayedLevelsInTheSameTeam();
    _signalBus->Fire(EndLevelSignal{amount});
}

void GameManager::HandleUpdateShootRate(float value) {
    playerController->UpdateShootRate(value);
}

void GameManager::HandleUpdateShootDistance(float gateValue) {
    playerController->UpdateShootDistance(gateValue);
}

void GameManager::HandleUpdateShootCount(int shootCount) {
    playerController->UpdateShootCount(shootCount);
}

void GameManager::HandleAddNewCharacter(int addCount) {
    playerController->CreateNewCharacters(addCount);
}

// Hoops call this through a callback that includes an increment, but the upgrade piece needs only
// the position.
void GameManager::HandleCharacterProgress(float /*increment*/, Vec3 targetPos) {
    playerController->CreateCharacterUpgradePiece(targetPos);
}

void GameManager::HandleUpgradeBallCarPower(int ballUpgradeCount) {
    // The upgrade comes first, because the minimum read next must be the new one. The collectables
    // and the reward button each receive that value, and would otherwise keep working with the old
    // minimum.
    playerController->UpgradeBallCarInitialPower(ballUpgradeCount);
    const float minimumBallPower = playerController->GetMinimumBallPowerOnCar();
    collectableController->SendMinimumBallPower(minimumBallPower);
    ballRewardButtController->SetTargetBallValues(minimumBallPower);
}

void GameManager::HandleUpgradeCharacter() {
    playerController->UpgradeCharacter();
}

void GameManager::PauseGame() {
    // Pauses are not counted: after two calls, a single ContinueGame sets the scale back to 1.
    Time::SetScale(0);
}

void GameManager::ContinueGame() {
    Time::SetScale(1);
}

bool GameManager::SetCurrentGameState(GameStates gameState) {
    // The new state is stored in either case and the old one is compared with it. Going from
    // BallThrow to MiniGame returns true; asking for MiniGame again returns false and leaves the
    // state as it was.
    return std::exchange(_currentGameState, gameState) != gameState;
}

void GameManager::IncreaseStanding(int a) {
    _playerCareer->UpgradeStanding(a);
}

void GameManager::SignUpEvents() {
    EventController::Instance()->OnRunnerStarted.Add(this, &GameManager::RunnerStartedHandler);
    _adManager->OnRewardedShown().Add(this, &GameManager::PauseGame);
    _adManager->OnRewardedFinished().Add(this, &GameManager::ContinueGame);
}

void GameManager::SignOutEvents() {
    // The event controller may already be gone when the scene is torn down, hence the check. Each
    // subscription made in SignUpEvents needs its removal here, because the handlers point to this
    // object.
    if (const auto events = EventController::Instance()) events->OnRunnerStarted.Remove(this);
    _adManager->OnRewardedShown().Remove(this);
    _adManager->OnRewardedFinished().Remove(this);
}
