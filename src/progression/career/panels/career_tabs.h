#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "progression/career/i_career_view.h"

class Button;

/// One tab of the career view, on the object that carries its button.
class CareerTabButton final : public Component {
public:
    CareerTabType tabType = CareerTabType::Transfer;
    /// Shown while this is the current tab.
    Ref<SceneObject> tappedMarker;

    void Initialize(Action<CareerTabType> buttonAction);
    void SetTapMarker(bool status);
    [[nodiscard]] CareerTabType TabType() const { return tabType; }

private:
    void GetButtonAndAddListener();
    void OnButtonClick() { _buttonAction(tabType); }

    Ref<Button> _button;
    Action<CareerTabType> _buttonAction;
};

/// The career view's tab strip.
class CareerTabs final : public Component {
public:
    std::vector<Ref<CareerTabButton>> tabButtons;

    void Initialize(CareerTabType initial, Action<CareerTabType> action);
    /// Does nothing for the current tab.
    void SetTab(CareerTabType tabType);
    void OpenButtonTab(CareerTabType tabType);

private:
    CareerTabType _currentTab = CareerTabType::Transfer;
    Action<CareerTabType> _tabChangeAction;
};
