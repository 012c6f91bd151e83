#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "progression/career/team_id.h"

class ILeagueManager;
class ILevelEndPointSetter;
class IPlayerCareer;
class ITeamManager;
class ITransactionController;
class ITransferOfferManager;
class TeamSelectionCard;
class UiText;
struct TransferOfferData;

/// Offers the first two teams of the next transfer offer, and stays open until one is chosen. The player's own team
/// is never offered: at the top of the last league the offer stays the same, and the next team takes its card.
class TeamSelectionPopup final : public Component {
public:
    Ref<UiText> completedTitleText;
    Ref<UiText> targetLeagueText;
    Ref<TeamSelectionCard> firstTeamCard;
    Ref<TeamSelectionCard> secondTeamCard;
    Ref<SceneObject> windowParent;

    /// Raised when it has closed.
    CallbackList<> Disabled;

    void Inject(Injector& inject) override;
    void Initialize();
    void PlayEnableAnimation();
    Sequence PlayDisableAnimation();
    void OnTeamSelected(TeamId teamId);

private:
    void OnEnable() override;
    void Enable();
    void Disable();
    /// The offer's teams in order, less the player's own.
    [[nodiscard]] std::vector<TeamId> TeamsOnOffer() const;
    void SetCardData(TeamId id, TeamSelectionCard& card);
    void UpdateVisual();

    Ref<ITransferOfferManager> _transferOfferManager;
    Ref<ILeagueManager> _leagueManager;
    Ref<ITeamManager> _teamManager;
    Ref<IPlayerCareer> _playerCareer;
    Ref<ITransactionController> _transactionController;
    Ref<ILevelEndPointSetter> _levelEndPointSetter;
    const TransferOfferData* targetOffer = nullptr;
};
