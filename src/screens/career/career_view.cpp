/*
 * Opens, fades and closes the career overlay, and holds back an opening that is asked for too
 * early. Initialize wires the tabs and the two buttons, records the graphics and hides the view;
 * Open and Close then run a shared fade over those graphics. An early request is kept as one flag,
 * which Initialize and OnStartPopupsClosed both check, so the view opens once both have happened,
 * in either order.
 */
#include "screens/career/career_view.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "progression/career/panels/career_panel_base.h"
#include "progression/career/panels/career_tabs.h"
#include "progression/career/panels/career_view_opener.h"

void CareerView::Initialize() {
    careerTabs->Initialize(initialTab, {this, &CareerView::ChangeProductTab});
    careerPanelCollection->Initialize();
    careerViewOpen->Initialize({this, &CareerView::Open});
    careerViewClose->Initialize({this, &CareerView::Close});
    // Must come before the alpha is set to 0, or 0 would be recorded as each graphic's authored
    // alpha and the view would stay invisible. Graphics added later take no part in the fade.
    FindChildImages(Object());
    InstantChangeImagesAlpha(0);
    SetPanelsActive(false);

    _isInitialized = true;
    if (_isOpeningOwed) Open();
}

void CareerView::SetCareerButtons(bool status) {
    careerViewOpen->SetButtonStatus(status);
    careerViewClose->SetButtonStatus(status);
}

void CareerView::OnStartPopupsClosed() {
    _areStartPopupsDue = false;
    if (_isOpeningOwed) Open();
}

void CareerView::Open() {
    // A panel that is already unlocked asks while the view is still setting itself up, closed; and one that the first
    // team unlocks asks while the team popup closes, with reward popups still to come over it.
    if (!_isInitialized || _areStartPopupsDue) {
        _isOpeningOwed = true;
        return;
    }
    _isOpeningOwed = false;
    // A hide still pending from Close would otherwise switch the panels off just after they
    // reopen.
    _delayedHide.Kill();
    closingShield->SetActive(false);
    SetPanelsActive(true);
    ChangeImagesAlphaWithTween(openCloseTime, 1);
    careerTabs->OpenButtonTab(initialTab);
    careerViewOpen->SetButtonStatus(false);
    careerViewClose->SetButtonStatus(true);
}

void CareerView::Close() {
    const float time = openCloseTime / 1.5f;
    closingShield->SetActive(true);
    ChangeImagesAlphaWithTween(time, 0);
    // With openCloseTime 0.3 the fade lasts 0.2 seconds and the panels go off after 0.1. The delay
    // is positive only while openCloseTime is above 0.15.
    _delayedHide = Tweens::DelayedCall(this, time - 0.1f, [this] { SetPanelsActive(false); });
    careerViewOpen->SetButtonStatus(true);
    careerViewClose->SetButtonStatus(false);
}

void CareerView::ChangeProductTab(CareerTabType tabType) {
    initialTab = tabType;
    careerPanelCollection->Open(tabType);
}

// Walks the whole tree below the object, without the object itself. The two lists grow together,
// so one index serves both.
void CareerView::FindChildImages(const SceneObject& targetTransform) {
    for (const SceneObject* child : targetTransform.Children()) {
        if (const Ref<Graphic> graphic = child->Get<Graphic>()) {
            _allImages.push_back(graphic);
            _allImageAlpha.push_back(graphic->color.a);
        }
        FindChildImages(*child);
    }
}

void CareerView::InstantChangeImagesAlpha(float targetAlpha) {
    _alpha = targetAlpha;
    for (std::size_t i = 0; i < _allImages.size(); ++i) _allImages[i]->color.a = _allImageAlpha[i] * targetAlpha;
}

void CareerView::ChangeImagesAlphaWithTween(float time, float alpha) {
    // The old fade is stopped so that two do not write the alpha at once. The new one starts from
    // the current alpha, so reversing halfway causes no jump.
    _fade.Kill();
    _fade = Tweens::Value(this, _alpha, alpha, time, [this](float value) { InstantChangeImagesAlpha(value); });
    _fade.SetEase(openCloseEase);
}

void CareerView::SetPanelsActive(bool status) {
    blackBackGround->SetActive(status);
    mainBackGround->SetActive(status);
}
