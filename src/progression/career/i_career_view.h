#pragma once

enum class CareerTabType { Transfer, Team, Manager };

/// The career overlay, as the HUD and the panels inside it see it.
class ICareerView {
public:
    virtual ~ICareerView() = default;

    virtual void Initialize() = 0;
    /// Shows or hides both the open and the close button.
    virtual void SetCareerButtons(bool status) = 0;
    /// Opens it at once, or, until the popups before the level have closed, as soon as they have.
    virtual void Open() = 0;
    /// The popups before the level have all closed, or there were none.
    virtual void OnStartPopupsClosed() = 0;
    /// The tab that the next `Open` shows.
    virtual void SetInitialTab(CareerTabType targetTab) = 0;
};
