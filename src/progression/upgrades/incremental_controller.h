/*
 * Declares the link between the upgrade cards and the saved progress. The scene supplies the cards
 * and the effects, injection the services, and Initialize the game manager, after which the cards
 * call back through the public upgrade methods. The private half is built around the Upgrade
 * member pointer, which lets one coin path and one skip-it-or-video path serve all three upgrades.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/upgrades/i_incremental_event_handler.h"

class BallsButtonCostDiscount;
class EvolveButtonCostDiscount;
class GameManager;
class IAdManager;
class IHyperCasualPreferencesManager;
class IncomeButtonCostDiscount;
class IncrementalButton;
class IPlayerCareer;
class ITransactionController;
class ParticleEffect;
enum class RewardedAdId;
enum class RewardedAdOutcome;
struct FloatListSo;

/// Prices the start screen's three upgrades, takes the payment and carries them out.
class IncrementalController final : public Component, public IIncrementalEventHandler {
public:
    // The three cards share a base type, so the compiler will not notice if they are swapped. The
    // role of each follows from the field it is bound to, which selects its saved count, discount
    // and ad id.
    Ref<IncrementalButton> incomeButton;
    Ref<IncrementalButton> ballUpgradeButton;
    Ref<IncrementalButton> characterUpgradeButton;
    /// Played one after another on each ball upgrade, `ballParticleDuration` seconds apart.
    std::vector<Ref<ParticleEffect>> ballParticles;
    float ballParticleDuration = 0;

    void Inject(Injector& inject) override;
    void Initialize(GameManager& gameManager);

    // Fires after each completed income upgrade, however it was paid for.
    CallbackList<>& OnIncomeUpgraded() override { return _onIncomeUpgraded; }

    void UpgradeBallWithMoney();
    void UpgradeCharacterWithMoney();
    void UpgradeIncomeWithMoney();
    // For a skip-it, or else a video.
    void UpgradeBallWithOtherOptions();
    void UpgradeCharacterWithOtherOptions();
    void UpgradeIncomeWithOtherOptions();

private:
    using Upgrade = void (IncrementalController::*)();

    // Listening starts in Initialize and ends here, not at destruction.
    void OnDisable() override { UnSubscribe(); }

    void InitAllButtons();
    void Subscribe();
    void UnSubscribe();
    // Repricing also rechecks affordability, which is what a changed balance calls for.
    void OnCurrencyUpdated() { SetAllButtonValues(); }
    // A video that becomes available can bring a card's tab back to life, so the cards are
    // redrawn.
    void OnRewardedVideoLoad() { SetAllButtonValues(); }

    void SetAllButtonValues();
    void SetBallButtonValues();
    void SetIncomeButtonValues();
    void SetCharacterButtonValues();
    // Prices one card, then rechecks affordability on all of them.
    void SetButtonValues(int levelIndex, const FloatListSo& ecoList, IncrementalButton& incButton, float discountRatio);

    void HandleUpgradeWithMoney(IncrementalButton& button, Upgrade upgradeAction);
    void HandleUpgradeWithOtherOptions(IncrementalButton& button, Upgrade upgradeAction);
    void ShowRewarded(const IncrementalButton& button, Upgrade rewardedCompleteAction);
    [[nodiscard]] RewardedAdId GetRewardedAdIdType(const IncrementalButton& buttonType) const;
    void RewardedAdCompletionHandler(RewardedAdOutcome result);

    void UpgradeBallAndSetButtonValues();
    void UpgradeIncomeAndSetButtonValues();
    void UpgradeCharacterAndSetButtonValues();
    Routine PlayParticlesWithDelay();
    static void PlayParticle(ParticleEffect& targetParticle);

    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<IAdManager> _adManager;
    Ref<ITransactionController> _transaction;
    Ref<IPlayerCareer> _playerCareer;
    Ref<BallsButtonCostDiscount> _ballsButtonCostDiscount;
    Ref<IncomeButtonCostDiscount> _incomeButtonCostDiscount;
    Ref<EvolveButtonCostDiscount> _evolveButtonCostDiscount;

    Ref<GameManager> _gameManager;
    // The same three cards as the named fields, kept as a list for work that treats them alike.
    // Empty until InitAllButtons.
    std::vector<Ref<IncrementalButton>> _buttons;
    CallbackList<> _onIncomeUpgraded;
    // The upgrade that the running video pays for. Null until the first ShowRewarded, which sets
    // it before passing on the handler that calls it.
    Upgrade _lastRewardedAction = nullptr;
};
