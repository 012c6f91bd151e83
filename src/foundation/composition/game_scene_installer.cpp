/*
 * Wires the game scene together: it declares the signals, binds controllers, discounts and views
 * under the types others ask for, and finally subscribes the mediator to the signals it handles.
 * InstallBindings runs these steps in turn. The sequence carries meaning, because bindings are
 * initialised in the order in which they are made, so moving a line also moves an initialisation.
 */
#include "foundation/composition/game_scene_installer.h"

#include "engine/injection/signal_bus.h"
#include "foundation/composition/loading_manager.h"
#include "foundation/events/event_controller.h"
#include "foundation/events/level_signals.h"
#include "gameplay/finish/finish_controller.h"
#include "gameplay/finish/level_end_point_collected_signal.h"
#include "gameplay/game_manager.h"
#include "gameplay/squad/character_progress_executive.h"
#include "gameplay/squad/player_controller.h"
#include "gameplay/track/ball_rain_activator.h"
#include "gameplay/track/collectables/collectable_controller.h"
#include "gameplay/track/gates/gate_controller.h"
#include "gameplay/track/hoops/hoop_controller.h"
#include "progression/career/league_manager.h"
#include "progression/career/player_career_manager.h"
#include "progression/career/team_manager.h"
#include "progression/career/transfer_offer_manager.h"
#include "progression/economy/transaction_controller.h"
#include "progression/tiers/arm_sleeve_controller.h"
#include "progression/tiers/floor_controller.h"
#include "progression/tiers/sneaker_controller.h"
#include "progression/upgrades/discount.h"
#include "progression/upgrades/discount_manager.h"
#include "progression/upgrades/incremental_controller.h"
#include "progression/upgrades/team_upgrade_manager.h"
#include "screens/canvas_controller.h"
#include "screens/career/career_view.h"
#include "screens/game_view.h"
#include "screens/home_view.h"
#include "screens/loading_panel.h"
#include "screens/rewards/reward_signals.h"
#include "screens/rewards/rewarded_popup_controller.h"
#include "screens/ui_controller.h"
#include "services/remote/remote_config_controller.h"
#include "services/remote/remote_controller.h"

namespace {

// Runs before RouteSignals, so the three types subscribed to there are already declared by then.
void DeclareSignals(SignalBus& signals) {
    signals.Declare<LevelLoadedSignal>();
    signals.Declare<FinishLineTriggeredSignal>();
    signals.Declare<EndLevelSignal>();
    signals.Declare<LevelEndPointCollectedSignal>();
    signals.Declare<RewardedAdSignal>();
    signals.Declare<BallRewardedAdSignal>();
    signals.Declare<FloorRewardedAdSignal>();
    signals.Declare<CollectibleBallCapacityRewardedAdSignal>();
    signals.Declare<EvolveRewardedAdSignal>();
    signals.Declare<SneakerClaimedSignal>();
    signals.Declare<ArmSleeveClaimedSignal>();
    signals.Declare<GateCapacityRewardedAdSignal>();
    signals.Declare<HoopRewardedAdSignal>();
    signals.Declare<CharacterCountRewardClaimedSignal>();
}

// Where As is present, it lists the types a class is bound under, and one binding can serve
// several: PlayerController stands behind both IPlayerDataProvider and IPlayerEventHandler. The
// position of a line fixes when its class is initialised relative to the others, so a new
// controller goes after those it relies on while initialising.
void BindControllers(DiContainer& container) {
    container.FromHierarchy<RemoteController>().As<IRemoteController, IRemoteDataProvider>();
    container.FromHierarchy<TransactionController>().As<ITransactionController>();
    container.FromHierarchy<UiController>().As<IUIController>();
    // GameManager is bound as itself besides its interface because GameScene injects a Ref to the
    // concrete class.
    container.FromHierarchy<GameManager>().As<ITimeScaleHandler, GameManager>();
    // The hub must be initialised before those below that subscribe to it.
    container.FromHierarchy<EventController>();
    container.FromHierarchy<RewardedPopupController>().As<IPopupDisplay, IPopupDataProvider>();
    container.FromHierarchy<CollectableController>().As<ICollectableBallDataProvider>();
    container.FromHierarchy<HoopController>().As<IHoopDataProvider>();
    container.FromHierarchy<GateController>().As<IGateDataProvider>();
    container.FromHierarchy<PlayerController>().As<IPlayerDataProvider, IPlayerEventHandler>();
    container.FromHierarchy<ArmSleeveController>().As<IArmSleeveDataProvider>();
    container.FromHierarchy<SneakerController>().As<ISneakerDataProvider>();
    container.FromHierarchy<FloorController>().As<IFloorDataProvider>();
    // There is no As here, as with EventController and BallRainActivator: these lines list no type
    // to be asked for, yet they still take a place in the initialisation order.
    container.FromHierarchy<CanvasController>();
    container.FromHierarchy<LeagueManager>().As<ILeagueManager>();
    container.FromHierarchy<TeamManager>().As<ITeamManager>();
    container.Create<PlayerCareerManager>().As<IPlayerCareer, PlayerCareerManager>();
    container.FromHierarchy<FinishController>().As<ILevelEndPointSetter>();
    container.FromHierarchy<TransferOfferManager>().As<ITransferOfferManager>();
    container.FromHierarchy<TeamUpgradeManager>().As<ITeamUpgrade>();
    container.FromHierarchy<CharacterProgressExecutive>().As<ICharacterProgressDataProvider>();
    container.FromHierarchy<IncrementalController>().As<IIncrementalEventHandler>();
    container.FromHierarchy<BallRainActivator>();
    container.FromHierarchy<LoadingManager>().As<ILoadingManager>();
}

// The discounts are bound under their own classes, so a user has to name the exact one it wants.
// DiscountManager stands first and is therefore initialised before the five discounts.
void BindDiscounts(DiContainer& container) {
    container.Create<DiscountManager>().As<DiscountManager>();
    container.Create<BallsButtonCostDiscount>().As<BallsButtonCostDiscount>();
    container.Create<EvolveButtonCostDiscount>().As<EvolveButtonCostDiscount>();
    container.Create<IncomeButtonCostDiscount>().As<IncomeButtonCostDiscount>();
    container.Create<TeamCostDiscount>().As<TeamCostDiscount>();
    container.Create<TransferCostDiscount>().As<TransferCostDiscount>();
}

// HomeView and GameView are bound as concrete classes, the form in which GameScene injects them;
// the other two are bound under interfaces.
void BindViews(DiContainer& container) {
    container.FromHierarchy<HomeView>().As<HomeView>();
    container.FromHierarchy<GameView>().As<GameView>();
    container.FromHierarchy<CareerView>().As<ICareerView>();
    container.FromHierarchy<LoadingPanel>().As<IGameLoadingPanel>();
}

void RouteSignals(SignalBus& signals, GameSceneMediator& mediator) {
    signals.Subscribe<FinishLineTriggeredSignal>(&mediator, &GameSceneMediator::OnFinishLineTriggered);
    // This goes to EndLevel rather than to OnLevelSucceed, since the gained currency in the signal
    // has to be stored before the success steps use it.
    signals.Subscribe<EndLevelSignal>(&mediator, &GameSceneMediator::EndLevel);
    signals.Subscribe<LevelLoadedSignal>(&mediator, &GameSceneMediator::OnLevelLoaded);
}

}  // namespace

void GameSceneInstaller::InstallBindings(DiContainer& container) {
    container.Install<RemoteConfigControllerInstaller>();
    BaseGameSceneInstaller::InstallBindings(container);
    DeclareSignals(container.Signals());
    BindControllers(container);
    BindDiscounts(container);
    BindViews(container);
    // Comes last because the mediator injects ILoadingManager and IRemoteController, which
    // BindControllers binds. The result is dereferenced at once, so the mediator must be bound by
    // now; none of the helpers above does that.
    RouteSignals(container.Signals(), *container.Resolve<GameSceneMediator>());
}
