#pragma once

#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "progression/career/i_career_view.h"

class IHyperCasualPreferencesManager;
class Image;
class ITransferOfferManager;
class UiText;

/// The page behind one tab of the career view. It is locked until enough offers have been accepted, and opens the
/// view on itself the first time that it is not.
class CareerPanelBase : public Component {
public:
    CareerTabType tabType = CareerTabType::Transfer;
    int accessibleLeagueIndex = 1;
    std::string productExplanation;
    std::string lockedExplanation;
    SpritePtr productBackGround;
    /// Its object is the whole lock notice.
    Ref<UiText> lockedText;
    // Shared by all panels.
    Ref<UiText> explanation;
    Ref<Image> backGround;

    void Inject(Injector& inject) override;
    virtual void Initialize();
    virtual void SetProductIsOpen(bool status);
    [[nodiscard]] CareerTabType TabType() const { return tabType; }

protected:
    virtual void Subscribe();
    virtual void UnSubscribe();
    virtual void Lock();
    virtual void UnLock();

    /// Opens the view on this panel.
    void Present();

    Ref<IHyperCasualPreferencesManager> PreferencesManager;

private:
    void OnDestroy() override { UnSubscribe(); }
    void SetAccessible(int offerId);
    void SetLockedText();
    void SetExplanationText(const std::string& str);
    void SetBackGround(SpritePtr sprite);

    Ref<ITransferOfferManager> _transferOfferManager;
    Ref<ICareerView> CareerView;
};

/// The career view's panels, of which at most one is shown.
class CareerPanelCollection final : public Component {
public:
    std::vector<Ref<CareerPanelBase>> careerPanels;

    void Initialize();
    void InitializeScrolls();
    void DisableAllProduct();
    void Open(CareerTabType tabType);
};
