/*
 * Runs the upgrade cards' display and filters their clicks, while the controller does the pricing
 * and the paying. SetValues stores a level and a price, and CheckAffordability then compares that
 * price with the balance and redraws the card. The two affordability flags it leaves behind are
 * what the controller consults when a click comes in. Each subclass supplies its own level text
 * and forwards its two buttons to its own pair of controller calls.
 */
#include "progression/upgrades/incremental_button.h"

#include "engine/core/number_text.h"
#include "engine/host/haptics.h"
#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "progression/economy/i_transaction_controller.h"
#include "progression/economy/payment_method.h"
#include "progression/upgrades/incremental_controller.h"
#include "screens/widgets/offer_price.h"

namespace {

constexpr float DeafSeconds = 0.3f;
constexpr float BallPowerStep = 0.5f;
constexpr float IncomeStep = 0.1f;

}  // namespace

void IncrementalButton::Inject(Injector& inject) {
    inject(Transaction);
}

void IncrementalButton::Initialize(IncrementalController& incController) {
    _mainButton = Object().Get<Button>();
    _controller = incController;
    _mainButton->onClick.Add(this, &IncrementalButton::OnMainButtonClick);
    topSideButton->onClick.Add(this, &IncrementalButton::OnTopSideButtonClick);
    ButtonAntiSpam = false;
}

void IncrementalButton::SetValues(int levelIndex, int price) {
    _index = levelIndex;
    _price = price;
}

void IncrementalButton::SetLevelText(const std::string& oldValue, const std::string& newValue,
                                     const std::string& prefix) {
    // With the default empty prefix the text starts with the separating space.
    levelText->text = prefix + " " + oldValue + " -> " + newValue;
}

void IncrementalButton::CheckAffordability(float currentBalance, bool canShowRewarded) {
    // Reads the price stored by SetValues, so that has to be set first. A balance equal to the
    // price is enough: 100 coins buy at 100, 99.5 do not.
    IsAffordableByMoney = currentBalance >= static_cast<float>(_price);
    IsAffordableWithSkipIt = CanPayWithSkipIt(*Transaction, _totalUsedSkipIt);
    SetButtonData(canShowRewarded);
    SetUpgradeTutorialPanel(canShowRewarded);
}

void IncrementalButton::SetButtonData(bool canShowRewarded) {
    priceText->text = std::to_string(_price);
    priceText->Object().SetActive(IsAffordableByMoney);
    priceNotEnough->SetActive(!IsAffordableByMoney);

    ShowOfferPrice(IsAffordableWithSkipIt, *Transaction, *skipItUiEntity, *rewardedVideoIcon);
    topTitle->text = OfferCaption(IsAffordableWithSkipIt);
    // Without a skip-it the tab leads to a video, so it is dead only when neither is to be had.
    topSideButton->SetInteractable(IsAffordableWithSkipIt || canShowRewarded);
}

void IncrementalButton::SetUpgradeTutorialPanel(bool canShowRewarded) {
    // The hint is for players who have not yet taken this upgrade, and stays hidden while they
    // have neither the coins nor a video for it.
    upgradeTutorial->SetActive(_index <= 0 && (canShowRewarded || IsAffordableByMoney));
}

bool IncrementalButton::AcceptClick() {
    // One flag serves both buttons of a card, so a click on the tab also silences the main button.
    // Other cards keep their own flag. With 0.3 seconds, a click at 0 counts, one at 0.2 is
    // dropped and one at 0.4 counts again.
    if (ButtonAntiSpam) return false;
    ButtonAntiSpam = true;
    Haptics::Play(HapticPreset::MediumImpact);
    StartRoutine(AntiButtonSpam());
    return true;
}

Routine IncrementalButton::AntiButtonSpam() {
    co_await Seconds(DeafSeconds);
    ButtonAntiSpam = false;
}

void BallUpgradeButton::SetValues(int levelIndex, int price) {
    IncrementalButton::SetValues(levelIndex, price);
    const auto count = static_cast<float>(levelIndex);
    // Level 0 gives 0.5 and 1; level 3 gives 2 and 2.5.
    SetLevelText(NumberText::General((count + 1) * BallPowerStep), NumberText::General((count + 2) * BallPowerStep));
}

void BallUpgradeButton::OnMainButtonClick() {
    if (AcceptClick()) _controller->UpgradeBallWithMoney();
}

void BallUpgradeButton::OnTopSideButtonClick() {
    if (AcceptClick()) _controller->UpgradeBallWithOtherOptions();
}

void CharacterUpgradeButton::SetValues(int levelIndex, int price) {
    IncrementalButton::SetValues(levelIndex, price);
    // The long long literals widen the sum, so even the largest int level cannot overflow. Level 0
    // reads as 1 -> 2.
    SetLevelText(std::to_string(levelIndex + 1LL), std::to_string(levelIndex + 2LL));
}

void CharacterUpgradeButton::OnMainButtonClick() {
    if (AcceptClick()) _controller->UpgradeCharacterWithMoney();
}

void CharacterUpgradeButton::OnTopSideButtonClick() {
    if (AcceptClick()) _controller->UpgradeCharacterWithOtherOptions();
}

void IncomeButton::SetValues(int levelIndex, int price) {
    IncrementalButton::SetValues(levelIndex, price);
    // The income comes from the transaction controller, not from the level, which here only feeds
    // the base class.
    const float income = Transaction->CurrentIncome();
    SetLevelText(NumberText::OneDecimal(income), NumberText::OneDecimal(income + IncomeStep));
}

void IncomeButton::OnMainButtonClick() {
    if (AcceptClick()) _controller->UpgradeIncomeWithMoney();
}

void IncomeButton::OnTopSideButtonClick() {
    if (AcceptClick()) _controller->UpgradeIncomeWithOtherOptions();
}
