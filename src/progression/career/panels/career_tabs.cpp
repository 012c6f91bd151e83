/*
 * Keeps one current tab, marks its button and reports the change. Taps go from a button to SetTab,
 * which drops repeats, and on to OpenButtonTab.
 */
#include "progression/career/panels/career_tabs.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

void CareerTabButton::Initialize(Action<CareerTabType> buttonAction) {
    _buttonAction = std::move(buttonAction);
    GetButtonAndAddListener();
}

void CareerTabButton::SetTapMarker(bool status) {
    tappedMarker->SetActive(status);
}

void CareerTabButton::GetButtonAndAddListener() {
    _button = Object().Get<Button>();
    _button->onClick.Add(this, &CareerTabButton::OnButtonClick);
}

void CareerTabs::Initialize(CareerTabType initial, Action<CareerTabType> action) {
    _tabChangeAction = std::move(action);
    for (const auto& button : tabButtons) button->Initialize({this, &CareerTabs::SetTab});
    // Bypasses SetTab, which would ignore an initial tab equal to the default _currentTab.
    OpenButtonTab(initial);
}

void CareerTabs::SetTab(CareerTabType tabType) {
    if (tabType != _currentTab) OpenButtonTab(tabType);
}

void CareerTabs::OpenButtonTab(CareerTabType tabType) {
    for (const auto& button : tabButtons) button->SetTapMarker(button->TabType() == tabType);
    // Set before the action, so a SetTab for this tab from inside it does nothing.
    _currentTab = tabType;
    _tabChangeAction(tabType);
}
