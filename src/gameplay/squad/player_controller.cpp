/*
 * Sets up the squad's parts, then relays gates, rewards, level changes and the finish to them.
 * Initialize has to run after Inject and before the commands, because it gives the movement, the
 * collider and the shooter creation what they work with. The squad grows through
 * CreateNewCharacters, which adds shooters, reports the size and then fits the sideways limits and
 * the collider to it. Shooting is a routine that starts the shooters one after another, and a
 * claimed reward stops and restarts it so that newcomers take their place in the row.
 */
#include "gameplay/squad/player_controller.h"

#include <algorithm>

#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "gameplay/data/character_level_data.h"
#include "gameplay/data/player_shoot_values_so.h"
#include "gameplay/game_manager.h"
#include "gameplay/shooting/ball_car_entity.h"
#include "gameplay/squad/character_base.h"
#include "gameplay/squad/character_creator.h"
#include "gameplay/squad/character_data_calculator.h"
#include "gameplay/squad/character_progress_executive.h"
#include "gameplay/squad/input_control.h"
#include "gameplay/squad/player_interaction.h"
#include "gameplay/squad/player_movement.h"
#include "screens/rewards/reward_signals.h"

namespace {
// For one call of CreateNewCharacters; what a larger request asks beyond this is dropped, not kept
// for later.
constexpr int MostShootersAtOnce = 3;
constexpr int ShootersAfterAClaim = 2;
constexpr float RestartShootingSeconds = 0.1f;
}  // namespace

void PlayerController::Inject(Injector& inject) {
    inject(_signalBus, _preferencesManager);
}

void PlayerController::Initialize(GameManager& gameManager, const GamePlayVariablesEditor& gamePlayVariables,
                                  Action<BallCarEntity&> miniGameHitAction) {
    _gameManager = gameManager;
    _miniGameHitAction = std::move(miniGameHitAction);
    characterDataCalculator->Initialize(labelIncrementAfterLastCharacter);
    playerMovement->Initialize(gamePlayVariables, *inputControl);
    playerInteraction->Initialize(*this);
    characterProgressExecutive->Initialize({this, &PlayerController::OnPlayerLevelChanged});
    // Later changes arrive through OnPlayerLevelChanged, so the level reached before this run has
    // to be read here.
    _currentPlayerLevel = characterProgressExecutive->LastReachedLevel();
    ballCarEntity->Initialize(_preferencesManager->BallUpgradeButtonCount());
    characterCreator->Initialize(*this, *ballCarEntity);

    // The claim is spent as it is used: clearing the flag keeps the same claim from counting
    // again. The two shooters replace the configured starting size and are not added to it.
    if (_preferencesManager->IsLevelEndCharacterClaimed()) {
        initialCharacterSpawnCount = ShootersAfterAClaim;
        _preferencesManager->SetIsLevelEndCharacterClaimed(false);
    }
    // Comes after the parts are initialized, since fitting the swerve limits reads the transform
    // that playerMovement stores in its Initialize.
    CreateNewCharacters(initialCharacterSpawnCount);
    _signalBus->Subscribe<CharacterCountRewardClaimedSignal>(this, &PlayerController::GiveCharacterCountReward);
}

void PlayerController::OnDisable() {
    _signalBus->Unsubscribe<CharacterCountRewardClaimedSignal>(this);
}

void PlayerController::CreateNewCharacters(int createCount) {
    const int before = CurrentCharacterCount();
    // A squad already at the maximum is left alone, and no listener is told. A request below the
    // present size gets past this line but adds nobody, because the loop's bound is negative; the
    // size is then just reported again.
    if (createCount == before || before >= maxCharacterCreateCount) return;

    // The bound uses the size from before the loop, so it stays fixed while the list grows. From
    // one shooter, a request for 3 adds 2, and a request for 6 adds 3, not 5.
    for (int i = 0; i < std::min(createCount - before, MostShootersAtOnce); ++i) {
        // A newcomer is told whether the squad runs, because StartMovement sets the animation just
        // for the shooters present at that moment.
        characterCreator->GenerateCharacter(characterProgressExecutive->CharacterLevelInRunner(),
                                            _preferencesManager->LevelEndCharacterIndex(),
                                            playerMovement->PlayerIsRunning());
        _currentShooterIndex = (_currentShooterIndex + 1) % CurrentCharacterCount();
    }
    const int count = CurrentCharacterCount();
    _onCharacterCountChange(count);
    playerMovement->SetSwerveLimitBasedOnCharacterCount(count);
    CheckForColliderSize(count);
}

void PlayerController::CheckForColliderSize(int characterCount) {
    // There is no way back to the narrow collider, which fits a squad that never shrinks.
    if (characterCount > 1) playerInteraction->SetColliderWidthTwoCharacters();
}

void PlayerController::GiveCharacterCountReward(const CharacterCountRewardClaimedSignal& signal) {
    // The signal's number is the size to reach, not the number to add: with one shooter present, 2
    // brings one more.
    CreateNewCharacters(signal.RewardCharacterCount);
    ResetShootingRoutine();
}

void PlayerController::StartMovement() {
    _isRunnerStarted = true;
    playerMovement->StartMovement();
    characterProgressExecutive->OnRunnerStart();
    for (const auto& shooter : characterCreator->Characters) shooter->SetCharacterRunningAnimation(true);
}

void PlayerController::StopMovement() {
    _isRunnerStarted = false;
    playerMovement->StopMovement();
    for (const auto& shooter : characterCreator->Characters) shooter->SetCharacterRunningAnimation(false);
}

void PlayerController::OnLevelComplete() {
    // This also clears _isRunnerStarted, so a reward claimed from here on no longer restarts the
    // shooting.
    StopMovement();
    StopShooting();
    characterProgressExecutive->OnRunnerEnd();
}

void PlayerController::StartShooting() {
    StartRoutine(StartShootingRoutine());
    _isCharactersShooting = true;
}

void PlayerController::StopShooting() {
    for (const auto& shooter : characterCreator->Characters) shooter->StopShooting();
    _isCharactersShooting = false;
}

void PlayerController::ResetShootingRoutine() {
    // Before the run and after it nobody should throw, so a reward then changes just the squad's
    // size.
    if (!_isRunnerStarted) return;
    // Everyone stops first, so that old and new shooters start again from the same moment, spaced
    // by the routine's delay.
    StopShooting();
    Tweens::DelayedCall(this, RestartShootingSeconds, [this] { StartShooting(); });
}

Routine PlayerController::StartShootingRoutine() {
    // Worked out once for the whole round, so the gaps stay equal even if a gate changes the
    // shooting speed meanwhile. With 0.2 the shooters start at 0, 0.2 and 0.4 seconds.
    const float delay = GetNextCharacterShootDelay();
    // By index: a gate may add a shooter while this waits.
    for (std::size_t i = 0; i < characterCreator->Characters.size(); ++i) {
        characterCreator->Characters[i]->StartShooting();
        co_await Seconds(delay);
    }
}

float PlayerController::GetNextCharacterShootDelay() const {
    // The first shooter's speed stands for the whole squad, so there has to be at least one
    // shooter before shooting starts.
    const float speed = characterCreator->Characters.at(0)->ShootSpeed;
    // The speed's place between the lowest and the highest rate picks the same place between the
    // two delays. With rates from 1 to 5 and delays from 0.4 to 0.2, a speed of 3 lies halfway and
    // gives 0.3 seconds.
    return Lerp(minNextShooterStartShootDelay, maxNextShooterStartShootDelay,
                InverseLerp(shootRateList->MinimumValue(), shootRateList->MaxValue(), speed));
}

void PlayerController::UpdateShootRate(float value) {
    characterProgressExecutive->SetLabelData();
    for (const auto& shooter : characterCreator->Characters) shooter->UpdateShootRate(value);
}

void PlayerController::UpdateShootDistance(float value) {
    for (const auto& shooter : characterCreator->Characters) shooter->UpdateShootDistance(value);
}

void PlayerController::UpdateShootCount(int shootCount) {
    for (const auto& shooter : characterCreator->Characters) shooter->UpdateShootCount(shootCount);
}

void PlayerController::CreateCharacterUpgradePiece(Vec3 targetPos) {
    characterProgressExecutive->CreateUpgradePieces(targetPos);
}

void PlayerController::UpgradeBallCarInitialPower(int ballUpgradeCount) {
    ballCarEntity->UpgradeBallPower(ballUpgradeCount);
}

void PlayerController::UpgradeCharacter() {
    characterProgressExecutive->SetCharacterIncrementalProgress();
}

// Different level numbers go to different places: the cached level is the last reached one,
// listeners get the level with increments, and the shooters get the level passed in together with
// its upgrade data.
void PlayerController::OnPlayerLevelChanged(int level) {
    _currentPlayerLevel = characterProgressExecutive->LastReachedLevel();
    _onCharacterLevelChange(characterProgressExecutive->ReachedLevelWithIncremental());
    const CharacterUpgradeData& data = characterUpgradeDataSo->GetUpgradeData(level);
    for (const auto& shooter : characterCreator->Characters) shooter->OnPlayerLevelChange(data, level);
}

void PlayerController::PlayerHitMiniGame() {
    _miniGameHitAction(*ballCarEntity);
}

void PlayerController::PlayerHitLevelEnd() {
    _gameManager->HandleLevelEnd();
}

void PlayerController::OnFinishLineTriggered() {
    _gameManager->OnPlayerEnterLevelEnd();
}

void PlayerController::OnPlayerTeleportedLevelEnd(const SceneObject& teleportPos) {
    PlayerTransform().SetPosition(teleportPos.Position());
}

SceneObject& PlayerController::PlayerTransform() const {
    return playerMovement->Object();
}

CharacterLabelStatsData PlayerController::GetCharacterStatsData(int index) const {
    return characterDataCalculator->GetCharacterStatsData(index);
}

int PlayerController::CurrentCharacterCount() const {
    return static_cast<int>(characterCreator->Characters.size());
}

SpecialCharacterData PlayerController::GetSpecialCharacterData(int index) const {
    return specialCharacterDataSo->GetData(index);
}

float PlayerController::GetMinimumBallPowerOnCar() const {
    return ballCarEntity->MinimumBallPower();
}
