/*
 * Prepares every popup in one pass and then opens them one at a time on request. The reward popups
 * share a base class and open through Enable, while the team popup is a type of its own and opens
 * through PlayEnableAnimation. Nothing here records which popup is open.
 */
#include "screens/rewards/rewarded_popup_controller.h"

#include "progression/career/team_selection_popup.h"
#include "screens/rewards/reward_popup.h"

void RewardedPopupController::Initialize() {
    // A popup added to the class must join this list too, or it would be opened without its
    // Initialize having run.
    for (const auto& popup :
         {collectibleBallCapacityRewardPopup, gateCapacityRewardPopup, hoopBoostRewardPopup, evolveRewardPopup,
          floorRewardPopup, sneakerRewardPopup, armSleeveRewardPopup, doubleShooterRewardPopup}) {
        popup->Initialize();
    }
    teamSelectionPopup->Initialize();
}

void RewardedPopupController::ShowCollectibleBallCapacityRewardPopup() {
    collectibleBallCapacityRewardPopup->Enable();
}

void RewardedPopupController::ShowGateCapacityRewardPopup() {
    gateCapacityRewardPopup->Enable();
}

void RewardedPopupController::ShowHoopBoostRewardPopup() {
    hoopBoostRewardPopup->Enable();
}

void RewardedPopupController::ShowEvolveRewardPopup() {
    evolveRewardPopup->Enable();
}

void RewardedPopupController::ShowFloorRewardPopup() {
    floorRewardPopup->Enable();
}

void RewardedPopupController::ShowSneakerRewardPopup() {
    sneakerRewardPopup->Enable();
}

void RewardedPopupController::ShowArmSleeveRewardPopup() {
    armSleeveRewardPopup->Enable();
}

void RewardedPopupController::ShowDoubleShooterRewardPopup() {
    doubleShooterRewardPopup->Enable();
}

void RewardedPopupController::ShowTeamSelectionPopup() {
    teamSelectionPopup->PlayEnableAnimation();
}
