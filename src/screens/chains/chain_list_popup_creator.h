/*
 * Declares the component that runs popups around a level. Initialize must come first: it takes the
 * action for later and at once starts the chain before the level. CreateLevelEndPopupChainList
 * then builds and starts the second chain when the level is over. Both chains turn a popup into a
 * step through AddPopupStep.
 */
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "screens/chains/chain_list_manager.h"

class IAdManager;
class IArmSleeveDataProvider;
class ICareerView;
class IHyperCasualPreferencesManager;
class IPlayerCareer;
class IPlayerDataProvider;
class IPopupDataProvider;
class IPopupDisplay;
class IRemoteController;
class ISneakerDataProvider;
class ITransferOfferManager;

/// Decides which popups come up before a level and after it, and in which order.
class ChainListPopupCreator final : public Component {
public:
    void Inject(Injector& inject) override;

    /// Starts the chain before the level. `chainListDoneAction` is the last step of the chain after it.
    void Initialize(bool isFirstLoad, Action<> chainListDoneAction);
    void CreateLevelEndPopupChainList();

private:
    using ShowPopup = void (IPopupDisplay::*)();

    void CreateStartChainList();
    void CreateRewardPopupChain();
    void AddLevelEndRewardPopups(ChainListManager& chain);
    [[nodiscard]] bool IsTeamChoiceNeeded() const;
    // `closed` must belong to the same popup that `show` opens. With another popup's signal,
    // closing the shown one would not start the next step.
    void AddPopupStep(ChainListManager& chain, CallbackList<>& closed, ShowPopup show);

    Ref<IRemoteController> _remoteController;
    Ref<IPlayerDataProvider> _playerDataProvider;
    Ref<IAdManager> _adManager;
    Ref<IPopupDisplay> _popupDisplay;
    Ref<IPopupDataProvider> _popupDataProvider;
    Ref<IArmSleeveDataProvider> _armSleeveDataProvider;
    Ref<ISneakerDataProvider> _sneakerDataProvider;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<ITransferOfferManager> _transferOfferManager;
    Ref<IPlayerCareer> _playerCareer;
    Ref<ICareerView> _careerView;

    Action<> _chainListEndAction;
    ChainListManager startChainList;
    // Null until the first level end, and replaced by a new chain at each call of
    // CreateLevelEndPopupChainList.
    std::unique_ptr<ChainListManager> _levelEndChainList;
};
