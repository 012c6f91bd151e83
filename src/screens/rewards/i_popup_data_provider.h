#pragma once

class RewardPopup;
class TeamSelectionPopup;

/// Hands a chain the popups, so that it can wait for each to close.
class IPopupDataProvider {
public:
    virtual ~IPopupDataProvider() = default;

    virtual RewardPopup& GetGateCapacityRewardPopup() = 0;
    virtual RewardPopup& GetFloorRewardPopup() = 0;
    virtual RewardPopup& GetEvolveRewardPopup() = 0;
    virtual RewardPopup& GetCollectibleBallCapacityRewardPopup() = 0;
    virtual RewardPopup& GetHoopBoostRewardPopup() = 0;
    virtual RewardPopup& GetDoubleShooterRewardPopupAtStart() = 0;
    virtual RewardPopup& GetSneakerRewardPopup() = 0;
    virtual RewardPopup& GetArmSleeveRewardPopup() = 0;
    virtual TeamSelectionPopup& GetTeamSelectionPopup() = 0;
};
