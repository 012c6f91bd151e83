#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "progression/career/i_career_view.h"

class CareerPanelCollection;
class CareerTabs;
class CareerViewOpener;
class Graphic;

/// The full-screen career overlay. It fades in and out as a whole, and remembers the tab that it showed last.
class CareerView final : public Component, public ICareerView {
public:
    CareerTabType initialTab = CareerTabType::Transfer;
    float openCloseTime = 0.3f;
    Ease openCloseEase = Ease::OutQuad;
    Ref<SceneObject> blackBackGround;
    Ref<SceneObject> mainBackGround;
    /// Lies over everything while the view fades away, so that nothing is bought unseen.
    Ref<SceneObject> closingShield;
    Ref<CareerTabs> careerTabs;
    Ref<CareerPanelCollection> careerPanelCollection;
    Ref<CareerViewOpener> careerViewOpen;
    Ref<CareerViewOpener> careerViewClose;

    void Initialize() override;
    void SetCareerButtons(bool status) override;
    void Open() override;
    void OnStartPopupsClosed() override;
    void SetInitialTab(CareerTabType targetTab) override { initialTab = targetTab; }
    void Close();

private:
    void ChangeProductTab(CareerTabType tabType);
    void FindChildImages(const SceneObject& targetTransform);
    /// The alpha is a share of each graphic's authored one.
    void InstantChangeImagesAlpha(float targetAlpha);
    void ChangeImagesAlphaWithTween(float time, float alpha);
    void SetPanelsActive(bool status);

    /// Texts too, which would otherwise float on their own during a fade.
    std::vector<Ref<Graphic>> _allImages;
    std::vector<float> _allImageAlpha;
    float _alpha = 1;
    Tween _fade;
    Tween _delayedHide;
    bool _isInitialized = false;
    /// The popups before the level are decided after the view has set itself up, so it waits for them from the start.
    bool _areStartPopupsDue = true;
    bool _isOpeningOwed = false;
};
