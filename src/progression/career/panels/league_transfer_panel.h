#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "progression/career/league_id.h"

class EventController;
class ICareerView;
class IHyperCasualPreferencesManager;
class ILeagueManager;
class IPlayerCareer;
class IPlayerDataProvider;
class IPlayerEventHandler;
class ITransferOfferManager;
class TeamChanger;
class UiRect;
class UiText;
struct LeagueData;

/// One league's card in the Transfer tab: locked until the player has earned it, then showing the teams on offer,
/// and gone once that step of the career is behind.
class LeagueTransferPanel final : public Component {
public:
    LeagueId leagueId{};
    int numberOfLevelsToBePlayedToUnlock = 0;
    /// Follows the name of the character level in the lock notice.
    std::string getEvolveString;
    float heightForTwoTeams = 0;
    Ref<UiText> leagueNameText;
    Ref<UiText> lockedText;
    Ref<SceneObject> teamGridObject;
    Ref<SceneObject> lockedObject;
    Ref<UiRect> mainBgRectTransform;
    std::vector<Ref<TeamChanger>> teamChangers;

    void Inject(Injector& inject) override;
    /// The card can be bought while `leagueIndex` - 1 offers have been accepted.
    void Initialize(int leagueIndex, int requiredEvolveLevel);

private:
    void OnDestroy() override { UnSubscribe(); }
    void Subscribe();
    void UnSubscribe();

    void SetLeagueData();
    void SetLeagueNameText();
    void InitializeTeamChangers();
    void SetPanelSizeForTwoTeams();

    void OnOfferChanged(int offerId);
    void SetIsLocked(int playerLevel);
    void Lock();
    void UnLock();
    void Disable();
    void SetLockedText(std::string str);
    [[nodiscard]] bool CheckIsPlayerLeagueGreaterThanTransferLeague(int offerId) const {
        return offerId >= _leagueIndex;
    }
    [[nodiscard]] bool IsNextStep() const;
    [[nodiscard]] int GetPlayedLevelCount() const;
    [[nodiscard]] std::string PlayGameString() const;

    /// The first card ever to unlock opens the view, after a second of a start screen with no popup on it.
    void SetShownFirstTime();
    void OpenTransferView();
    void SetScreenBusy(bool isBusy);

    Ref<ILeagueManager> _leagueManager;
    Ref<ITransferOfferManager> _transferOfferManager;
    Ref<IPlayerDataProvider> _playerDataProvider;
    Ref<IPlayerEventHandler> _playerEventHandler;
    Ref<IPlayerCareer> _playerCareer;
    Ref<ICareerView> _careerView;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<EventController> _events;

    int _leagueIndex = 0;
    int requiredEvolveLevelToOpen = 0;
    const LeagueData* _leagueData = nullptr;
    bool _isOnOffer = false;
    bool _isScreenBusy = false;
    bool _hasRunBegun = false;
    Tween _firstOpening;
};
