/*
 * Gathers the popups behind two interfaces, one that opens them and one that hands out the popup
 * objects themselves. Both sides use the same public references, so a popup fetched through a
 * getter is the very object that the matching Show method opens.
 */
#pragma once

#include "engine/scene/component.h"
#include "screens/rewards/i_popup_data_provider.h"
#include "screens/rewards/i_popup_display.h"

/// Owns the eight reward popups and the team popup, and opens them when a chain asks.
class RewardedPopupController final : public Component, public IPopupDisplay, public IPopupDataProvider {
public:
    // All eight are held as the base type, so the compiler accepts any reward popup in any of
    // these fields. Two swapped references would show up only as the wrong offer on screen.
    Ref<RewardPopup> collectibleBallCapacityRewardPopup;
    Ref<RewardPopup> gateCapacityRewardPopup;
    Ref<RewardPopup> hoopBoostRewardPopup;
    Ref<RewardPopup> evolveRewardPopup;
    Ref<RewardPopup> floorRewardPopup;
    Ref<RewardPopup> sneakerRewardPopup;
    Ref<RewardPopup> armSleeveRewardPopup;
    Ref<RewardPopup> doubleShooterRewardPopup;
    Ref<TeamSelectionPopup> teamSelectionPopup;

    // Needs all nine references assigned, as it goes through each without a check.
    void Initialize();

    void ShowCollectibleBallCapacityRewardPopup() override;
    void ShowGateCapacityRewardPopup() override;
    void ShowHoopBoostRewardPopup() override;
    void ShowEvolveRewardPopup() override;
    void ShowFloorRewardPopup() override;
    void ShowSneakerRewardPopup() override;
    void ShowArmSleeveRewardPopup() override;
    void ShowDoubleShooterRewardPopup() override;
    void ShowTeamSelectionPopup() override;

    // The getters dereference their field directly, so it must be assigned before the first call.
    RewardPopup& GetGateCapacityRewardPopup() override { return *gateCapacityRewardPopup; }
    RewardPopup& GetFloorRewardPopup() override { return *floorRewardPopup; }
    RewardPopup& GetEvolveRewardPopup() override { return *evolveRewardPopup; }
    RewardPopup& GetCollectibleBallCapacityRewardPopup() override { return *collectibleBallCapacityRewardPopup; }
    RewardPopup& GetHoopBoostRewardPopup() override { return *hoopBoostRewardPopup; }
    RewardPopup& GetDoubleShooterRewardPopupAtStart() override { return *doubleShooterRewardPopup; }
    RewardPopup& GetSneakerRewardPopup() override { return *sneakerRewardPopup; }
    RewardPopup& GetArmSleeveRewardPopup() override { return *armSleeveRewardPopup; }
    TeamSelectionPopup& GetTeamSelectionPopup() override { return *teamSelectionPopup; }
};
