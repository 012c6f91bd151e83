/*
 * Fills each reward popup with the current and next tier of one boost, and fires that boost's
 * signal when it is granted. Whenever a popup is enabled, it asks its provider for the current
 * index, fetches the data for that tier and the one above, and writes pictures and
 * before-and-after figures to the view. Nothing is upgraded here; that is left to whoever listens
 * for the signals. The base class decides when to call FireSignal, and its Initialize must have
 * set the view before a popup is enabled.
 */
#include "screens/rewards/reward_popups.h"

#include "engine/core/math.h"
#include "engine/core/number_text.h"
#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/ui/graphic.h"
#include "gameplay/squad/i_player_data_provider.h"
#include "gameplay/track/collectables/i_collectable_ball_data_provider.h"
#include "gameplay/track/gates/i_gate_data_provider.h"
#include "gameplay/track/hoops/i_hoop_data_provider.h"
#include "progression/tiers/i_arm_sleeve_data_provider.h"
#include "progression/tiers/i_floor_data_provider.h"
#include "progression/tiers/i_sneaker_data_provider.h"
#include "screens/rewards/reward_signals.h"
#include "screens/rewards/rewarded_popup_view.h"
#include "services/advertising/i_ad_manager.h"

using NumberText::General;

namespace {

/// What a character level or a pair of sneakers adds to the three-point chance.
constexpr float ThreePointStep = 1;

// Gives the tier after this one, so 2 becomes 3. No upper limit is applied, so a provider has to
// cope with an index one above its current tier.
int Next(int tier) {
    return TruncateToInt(tier + 1.0);
}

}  // namespace

void CollectibleBallCapacityRewardPopup::Inject(Injector& inject) {
    // The base class takes its ad manager, transaction controller and signal bus here; without
    // this call the popup could neither charge nor fire. The overrides below do the same.
    RewardPopup::Inject(inject);
    inject(_collectableBallDataProvider);
}

RewardedAdId CollectibleBallCapacityRewardPopup::GetRewardedAdId() const {
    return RewardedAdId::CollectibleBallCapacityRewardedAd;
}

// Read afresh at each opening, so a tier gained since the last one moves both columns up: at index
// 2 it compares tiers 2 and 3.
void CollectibleBallCapacityRewardPopup::OnPopupEnabled() {
    const int index = _collectableBallDataProvider->CurrentCollectableBallIndex();
    const auto current = _collectableBallDataProvider->GetCollectableBallData(index);
    const auto next = _collectableBallDataProvider->GetCollectableBallData(Next(index));
    // This popup needs a BoostPopupView on its object, which shows two pictures and two levels,
    // unlike the single picture of a new item view.
    const auto view = PopupView.As<BoostPopupView>();
    view->SetImages(current.ballSprite, next.ballSprite);
    view->SetLevels(current.level, next.level);
    currentCapacityText->text = General(current.maxBallValue);
    targetCapacityText->text = General(next.maxBallValue);
    // Takes the strings just written to the labels, so the indicator and the labels cannot differ.
    view->SetIndicator(0, "Capacity", currentCapacityText->text, targetCapacityText->text);
}

void CollectibleBallCapacityRewardPopup::FireSignal() {
    // The signal carries no tier, so the listener has to work out the upgrade from its own current
    // state.
    _signalBus->Fire(CollectibleBallCapacityRewardedAdSignal{});
}

void GateCapacityRewardPopup::Inject(Injector& inject) {
    RewardPopup::Inject(inject);
    inject(_gateDataProvider);
}

RewardedAdId GateCapacityRewardPopup::GetRewardedAdId() const {
    return RewardedAdId::GateCapacityRewardedAd;
}

// Works as for the collectible balls, but with the gate's data. With a current limit of 20 and a
// next one of 30, both the labels and the indicator go from 20 to 30.
void GateCapacityRewardPopup::OnPopupEnabled() {
    const int index = _gateDataProvider->CurrentGateIndex();
    const auto current = _gateDataProvider->GetGateData(index);
    const auto next = _gateDataProvider->GetGateData(Next(index));
    const auto view = PopupView.As<BoostPopupView>();
    view->SetImages(current.gateSprite, next.gateSprite);
    view->SetLevels(current.level, next.level);
    currentCapacityText->text = General(current.maxGateValue);
    targetCapacityText->text = General(next.maxGateValue);
    view->SetIndicator(0, "Capacity", currentCapacityText->text, targetCapacityText->text);
}

void GateCapacityRewardPopup::FireSignal() {
    _signalBus->Fire(GateCapacityRewardedAdSignal{});
}

void HoopBoostRewardPopup::Inject(Injector& inject) {
    RewardPopup::Inject(inject);
    inject(_hoopDataProvider);
}

RewardedAdId HoopBoostRewardPopup::GetRewardedAdId() const {
    return RewardedAdId::HoopBoostRewardedAd;
}

// The hoop's level serves directly as the index of its data. Only the next hoop is pictured, while
// the indicator compares the label values of both.
void HoopBoostRewardPopup::OnPopupEnabled() {
    const int level = _hoopDataProvider->CurrentHoopLevel();
    const auto current = _hoopDataProvider->GetHoopData(level);
    const auto next = _hoopDataProvider->GetHoopData(Next(level));
    PopupView.As<NewItemPopupView>()->SetImage(next.hoopSprite);
    PopupView->SetIndicator(0, "Evolution\n  Booster", General(current.labelValue), General(next.labelValue));
}

void HoopBoostRewardPopup::FireSignal() {
    _signalBus->Fire(HoopRewardedAdSignal{});
}

void EvolveRewardPopup::Inject(Injector& inject) {
    RewardPopup::Inject(inject);
    inject(_playerDataProvider);
}

RewardedAdId EvolveRewardPopup::GetRewardedAdId() const {
    return RewardedAdId::EvolveRewardedAd;
}

// Offers the next character with its picture and name, and compares three stats in indicator slots
// 0 to 2.
void EvolveRewardPopup::OnPopupEnabled() {
    const int level = _playerDataProvider->CurrentPlayerLevel();
    const auto current = _playerDataProvider->GetCharacterStatsData(level);
    const auto next = _playerDataProvider->GetCharacterStatsData(Next(level));
    PopupView.As<NewItemPopupView>()->SetImage(next.characterSprite);
    SetPlayerName(next.name);
    PopupView->SetIndicator(0, "Speed", General(current.speed), General(next.speed));
    PopupView->SetIndicator(1, "Distance", General(current.distance), General(next.distance));
    // Unlike speed and distance, the target is not read from the next level but is the current
    // chance plus the fixed step, so 10 is shown as going to 11.
    PopupView->SetIndicator(2, "3-Points", General(current.triplePercentage),
                            General(current.triplePercentage + ThreePointStep));
}

void EvolveRewardPopup::SetPlayerName(const std::string& playerName) {
    playerNameText->text = playerName;
}

void EvolveRewardPopup::FireSignal() {
    // The level is read again at the grant and the target level is sent along: at level 4 the
    // signal carries 5.
    _signalBus->Fire(EvolveRewardedAdSignal(Next(_playerDataProvider->CurrentPlayerLevel())));
}

void FloorRewardPopup::Inject(Injector& inject) {
    RewardPopup::Inject(inject);
    inject(_floorDataProvider);
}

RewardedAdId FloorRewardPopup::GetRewardedAdId() const {
    return RewardedAdId::FloorRewardedAd;
}

// The speed figures are the floor's own label values, shown as they come from the data, not the
// squad's resulting speed.
void FloorRewardPopup::OnPopupEnabled() {
    const int level = _floorDataProvider->CurrentLevel();
    const auto current = _floorDataProvider->GetDataByIndex(level);
    const auto next = _floorDataProvider->GetDataByIndex(Next(level));
    PopupView.As<NewItemPopupView>()->SetImage(next.icon);
    PopupView->SetIndicator(0, "Speed", General(current.addedLabelSpeedData), General(next.addedLabelSpeedData));
}

void FloorRewardPopup::FireSignal() {
    _signalBus->Fire(FloorRewardedAdSignal{});
}

void SneakerRewardPopup::Inject(Injector& inject) {
    RewardPopup::Inject(inject);
    inject(_sneakerDataProvider, _playerDataProvider);
}

RewardedAdId SneakerRewardPopup::GetRewardedAdId() const {
    return RewardedAdId::SneakerRewardedAd;
}

void SneakerRewardPopup::OnPopupEnabled() {
    // Only the next pair is needed, for its picture, since the figures below do not come from the
    // sneaker data.
    const auto next = _sneakerDataProvider->GetDataByIndex(Next(_sneakerDataProvider->CurrentSneakerIndex()));
    // The squad's own chance, which the stats panel shows too, rather than the sneakers' share of it.
    const float chance =
        _playerDataProvider->GetCharacterStatsData(_playerDataProvider->CurrentPlayerLevel()).triplePercentage;
    PopupView.As<NewItemPopupView>()->SetImage(next.sneakerSprite);
    // Adds the same fixed step as the character popup, so a squad chance of 12 is shown rising to
    // 13 whichever pair is next.
    PopupView->SetIndicator(0, "3-Points%", General(chance), General(chance + ThreePointStep));
}

void SneakerRewardPopup::FireSignal() {
    _signalBus->Fire(SneakerClaimedSignal{});
}

void ArmSleeveRewardPopup::Inject(Injector& inject) {
    RewardPopup::Inject(inject);
    inject(_armSleeveDataProvider);
}

RewardedAdId ArmSleeveRewardPopup::GetRewardedAdId() const {
    return RewardedAdId::ArmSleeveRewardedAd;
}

// Pictures the next sleeve and compares its power with that of the current one.
void ArmSleeveRewardPopup::OnPopupEnabled() {
    const int index = _armSleeveDataProvider->CurrentSleeveIndex();
    const auto current = _armSleeveDataProvider->GetDataByIndex(index);
    const auto next = _armSleeveDataProvider->GetDataByIndex(Next(index));
    PopupView.As<NewItemPopupView>()->SetImage(next.sleeveSprite);
    // The plus signs mark these as additions to the ball value and not as totals: sleeves of 2 and
    // 4 read +2 and +4.
    PopupView->SetIndicator(0, "Ball Value", "+" + General(current.sleevePower), "+" + General(next.sleevePower));
}

void ArmSleeveRewardPopup::FireSignal() {
    _signalBus->Fire(ArmSleeveClaimedSignal{});
}

// Shares its ad id and its signal type with the character count button on the start screen, so
// listeners handle both offers alike.
RewardedAdId DoubleShooterRewardPopup::GetRewardedAdId() const {
    return RewardedAdId::CharacterCountRewardedAd;
}

void DoubleShooterRewardPopup::FireSignal() {
    // The 2 is the squad size to reach, not the number of shooters to add, and it is fixed
    // whatever the current size.
    _signalBus->Fire(CharacterCountRewardClaimedSignal(2));
}
