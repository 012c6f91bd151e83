#pragma once

#include <string>

#include "engine/scene/component.h"
#include "progression/career/league_id.h"
#include "progression/career/team_id.h"

class BuyTeam;
class IIncrementalEventHandler;
class ILevelEndPointSetter;
class Image;
class IPlayerCareer;
class ITeamManager;
class ITransactionController;
class ITransferOfferManager;
class UiText;

/// One team on a league card: what the move would bring, and the button that buys it.
class TeamChanger final : public Component {
public:
    Ref<UiText> teamNameText;
    Ref<UiText> standingText;
    Ref<UiText> successText;
    Ref<UiText> incomeText;
    Ref<Image> teamIcon;
    Ref<BuyTeam> buyButton;
    /// Stands between a present value and the one after the move.
    std::string valueCenterString;

    void Inject(Injector& inject) override;
    void Initialize(TeamId teamId, int index, LeagueId leagueId);
    void Disable();

private:
    void Subscribe();
    void UnSubscribe();
    void SetTeamData();
    void Buy();

    Ref<ITeamManager> _teamManager;
    Ref<ITransferOfferManager> _transferOfferManager;
    Ref<ITransactionController> _transactionController;
    Ref<ILevelEndPointSetter> _levelEndPointSetter;
    Ref<IPlayerCareer> _playerCareer;
    Ref<IIncrementalEventHandler> _incrementalEventHandler;
    TeamId _currentTeamId{};
};
