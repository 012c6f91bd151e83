/*
 * One call opens each popup. None returns anything, so a caller that waits for the closing needs
 * the popup itself, as IPopupDataProvider hands out.
 */
#pragma once

/// Opens the popups that a chain may hold.
class IPopupDisplay {
public:
    virtual ~IPopupDisplay() = default;

    virtual void ShowCollectibleBallCapacityRewardPopup() = 0;
    virtual void ShowGateCapacityRewardPopup() = 0;
    virtual void ShowHoopBoostRewardPopup() = 0;
    virtual void ShowEvolveRewardPopup() = 0;
    virtual void ShowFloorRewardPopup() = 0;
    virtual void ShowSneakerRewardPopup() = 0;
    virtual void ShowArmSleeveRewardPopup() = 0;
    virtual void ShowDoubleShooterRewardPopup() = 0;
    virtual void ShowTeamSelectionPopup() = 0;
};
