/*
 * Keeps the player's team, its last recorded place and the number of levels completed with it, and
 * serves them through IPlayerCareer. The methods guarded by _isTrainingCompleted rely on
 * _playerTeam being set, so the two must change together. Initialize restores them from the save,
 * and SelectTeam sets them on the first choice of a team.
 */
#pragma once

#include "engine/injection/injectable.h"
#include "progression/career/i_player_career.h"

class IHyperCasualPreferencesManager;
class ILevelEndPointSetter;
class ITeamManager;
class ITransactionController;
class ITransferOfferManager;
class IUIController;

/// Puts the saved career into this scene's league tables, and carries out climbs and changes of team.
class PlayerCareerManager final : public Injectable, public IPlayerCareer {
public:
    void Inject(Injector& inject) override;
    /// After the leagues are built.
    void Initialize();

    // Null until a team has been restored or chosen.
    [[nodiscard]] Team* PlayerTeam() const override { return _playerTeam; }
    [[nodiscard]] int PlayerTeamPrevStanding() const override { return _prevStanding; }
    [[nodiscard]] bool IsPlayerTeamFirst() const override;
    [[nodiscard]] bool IsCareerTrainingCompleted() const override { return _isTrainingCompleted; }
    [[nodiscard]] bool NeedsTeam() const override;
    [[nodiscard]] int NumberOfLevelCompletionsInTheCurrentTeam() const override { return _levelCompletions; }

    void SelectTeam(TeamId teamId) override;
    void UpgradeStanding(int addedScore) override;
    void IncreasePlayedLevelsInTheSameTeam() override;
    void SaveStanding() override;
    // Makes the present place the one later climbs are compared with; does nothing before training
    // is completed.
    void SavePrevStanding();

    CallbackList<>& TrainingCompleted() override { return _trainingCompleted; }
    CallbackList<>& OnTeamSelected() override { return _onTeamSelected; }

private:
    void CompleteTraining();
    void SetLevelCompletions(int count);
    void ShowTeamOnHud();

    Ref<ITeamManager> _teamManager;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<ILevelEndPointSetter> _levelEndPointSetter;
    Ref<IUIController> _uiController;
    Ref<ITransferOfferManager> _transferOfferManager;
    Ref<ITransactionController> _transactionController;

    // Not owned here: the team manager holds the teams and must outlive this pointer.
    Team* _playerTeam = nullptr;
    // Changes only in SavePrevStanding, so after a climb it can differ from the team's Standing.
    int _prevStanding = 0;
    int _levelCompletions = 0;
    bool _isTrainingCompleted = false;
    CallbackList<> _trainingCompleted;
    CallbackList<> _onTeamSelected;
};
