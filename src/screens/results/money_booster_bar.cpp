/*
 * Sweeps an arrow along a row of segments and tracks which one it is under. Each tween update
 * compares the arrow's local x with the segments' ranges, and a change of segment moves the
 * highlight and raises the callback. Initialize has to come before StartArrowMovement, which needs
 * the segments' measured edges.
 */
#include "screens/results/money_booster_bar.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

void MoneyBoosterBarX::Initialize() {
    glow->color = Object().Get<Image>()->color;
    positionX = Object().LocalPosition().x;
    width = Object().Get<UiRect>()->Size().x;
    multiplierText->text = "X" + std::to_string(multiplier);
    // Built once and left paused. It pulses the text by 0.2 above its own scale for as long as the
    // segment is active.
    _activityAnimation =
        Tweens::Scale(this, multiplierText->Object(), 0.2f, 0.15f).SetRelative().SetLoops(-1, LoopType::Yoyo).Pause();
}

void MoneyBoosterBarX::Activate() {
    glow->Object().SetActive(true);
    _activityAnimation.Play();
}

void MoneyBoosterBarX::Deactivate() {
    glow->Object().SetActive(false);
    // Rewinding, unlike pausing, brings the text back to its starting scale.
    _activityAnimation.Rewind();
}

void MoneyBoosterBar::Initialize() {
    _moneyBoosterBarXList = Object().GetAllInChildren<MoneyBoosterBarX>();
    // The bar needs at least one segment, as at(0) throws on an empty list. Listeners can read X()
    // right away because it needs only the multiplier, not the measurements.
    _activeMoneyBoosterBarX = _moneyBoosterBarXList.at(0);
    ChangedActiveMoneyBoosterX();
    for (const auto& segment : _moneyBoosterBarXList) segment->Initialize();
}

void MoneyBoosterBar::StartArrowMovement() {
    Vec3 start = arrow->LocalPosition();
    start.x = _moneyBoosterBarXList.front()->StartPositionX();
    arrow->SetLocalPosition(start);
    Tweens::LocalMoveX(this, *arrow, _moneyBoosterBarXList.back()->EndPositionX(), animationDuration)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .OnUpdate([this] { ActiveXByArrowPosition(); });
}

void MoneyBoosterBar::StopArrowMovement() {
    Tweens::Kill(*arrow);
}

void MoneyBoosterBar::ActiveXByArrowPosition() {
    const float x = arrow->LocalPosition().x;
    const auto found =
        std::ranges::find_if(_moneyBoosterBarXList, [x](const auto& segment) { return segment->IsInRange(x); });
    // Both ends of a range count, so on a shared edge the earlier segment wins. In a gap the last
    // one stays active.
    if (found == _moneyBoosterBarXList.end() || *found == _activeMoneyBoosterBarX) return;

    _activeMoneyBoosterBarX->Deactivate();
    _activeMoneyBoosterBarX = *found;
    _activeMoneyBoosterBarX->Activate();
    ChangedActiveMoneyBoosterX();
}
