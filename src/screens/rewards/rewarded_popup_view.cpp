/*
 * Opens and closes a popup's window with a scale tween and keeps its buttons in step. Opening
 * locks the buttons, hides the reject button, grows the window and then unlocks the buttons, while
 * a separate timer brings the reject button back. Closing locks the buttons again, stops that
 * timer and shrinks the window before switching the object off. Both ends raise a global event, so
 * other code can follow the popup's state.
 */
#include "screens/rewards/rewarded_popup_view.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/events/event_controller.h"

namespace {

constexpr float ScaleSeconds = 0.15f;

// The view is the key for both calls, so the removal has to come first. The other way round it
// would take out the listener just added.
void SetListener(Button& button, RewardedPopupView* view, Action<> action) {
    button.onClick.Remove(view);
    button.onClick.Add(view, [action = std::move(action)] { action(); });
}

}  // namespace

void PopupUpgradeIndicator::SetParameters(const std::string& title, const std::string& current,
                                          const std::string& target) {
    titleText->text = title;
    currentText->text = current;
    targetText->text = target;
}

void RewardedPopupView::Initialize() {
    // The order found here is the order that SetIndicator's index refers to, so this must run
    // before it.
    _popupUpgradeIndicators = Object().GetAllInChildren<PopupUpgradeIndicator>();
}

void RewardedPopupView::AddListenerToClaimButton(Action<> action) {
    SetListener(*claimButton, this, std::move(action));
}

void RewardedPopupView::AddListenerToRejectButton(Action<> action) {
    SetListener(*rejectButton, this, std::move(action));
}

void RewardedPopupView::PlayEnableAnimation(float rejectButtonDelay) {
    SetButtonsInteractable(false);
    // With a delay of 2, the window is full and the buttons unlock after 0.15 seconds, but the
    // reject button appears only at 2 seconds, already unlocked.
    EnableRejectButtonWithDelay(rejectButtonDelay);
    // Set before the object is switched on, so the window does not flash at its old size.
    windowParent->SetLocalScale(0);
    Enable();
    Tweens::Scale(this, *windowParent, 1.f, ScaleSeconds).OnComplete([this] { SetButtonsInteractable(true); });
}

Sequence RewardedPopupView::PlayDisableAnimation() {
    // Not as the sequence's first step, which would leave the buttons live for another frame.
    SetButtonsInteractable(false);
    // A timer left running could bring the reject button back early if the popup were opened
    // again.
    _rejectButtonDelay.Kill();
    windowParent->SetLocalScale(1);
    // The object is switched off last, since doing so sooner would hide the shrinking. The
    // sequence is returned so that the caller can build on it.
    return Tweens::NewSequence(this)
        .Append(Tweens::Scale(this, *windowParent, 0.f, ScaleSeconds))
        .AppendCallback([this] { Disable(); });
}

void RewardedPopupView::SetIndicator(int index, const std::string& title, const std::string& current,
                                     const std::string& target) {
    // An index out of range throws std::out_of_range. A negative one does too, as the cast turns
    // it into a huge number.
    _popupUpgradeIndicators.at(static_cast<std::size_t>(index))->SetParameters(title, current, target);
}

void RewardedPopupView::Enable() {
    EventController::Instance()->RaiseRewardedActivated();
    Object().SetActive(true);
}

void RewardedPopupView::Disable() {
    EventController::Instance()->RaiseRewardedDeactivated();
    Object().SetActive(false);
}

void RewardedPopupView::SetButtonsInteractable(bool interactable) {
    claimButton->SetInteractable(interactable);
    rejectButton->SetInteractable(interactable);
}

void RewardedPopupView::EnableRejectButtonWithDelay(float delay) {
    // Hides the button that the previous opening may have left visible.
    DisableRejectButton();
    _rejectButtonDelay = Tweens::DelayedCall(this, delay, [this] { EnableRejectButton(); });
}

void RewardedPopupView::EnableRejectButton() {
    rejectButton->Object().SetActive(true);
}

void RewardedPopupView::DisableRejectButton() {
    rejectButton->Object().SetActive(false);
}

void NewItemPopupView::SetImage(SpritePtr sprite) {
    image->sprite = std::move(sprite);
}

void BoostPopupView::SetImages(SpritePtr currentSprite, SpritePtr targetSprite) {
    currentImage->sprite = std::move(currentSprite);
    targetImage->sprite = std::move(targetSprite);
}

void BoostPopupView::SetLevels(int currentLevel, int targetLevel) {
    currentLevelText->text = "Level " + std::to_string(currentLevel);
    targetLevelText->text = "Level " + std::to_string(targetLevel);
}

void FeaturePopupView::SetImages(SpritePtr sprite) {
    currentImage->sprite = std::move(sprite);
}
