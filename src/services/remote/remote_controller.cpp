/*
 * Answers the game's questions about popups, buttons and interstitials from remote values and the
 * saved level. The popup questions run through ListsLevel, which fetches a list and looks for the
 * current level in it. The character count button and the right ball button use a threshold
 * instead, and the interstitial numbers pass through unchanged. Each question reads afresh what it
 * needs, so Inject must have run before the first one.
 */
#include "services/remote/remote_controller.h"

#include <algorithm>

#include "engine/injection/injector.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "sdk/i_analytics_sdk.h"
#include "services/remote/remote_config_controller.h"

namespace {

using Keys = RemoteConfigController;

// Compares whole parts exactly, so "1" is not found in "15", and " 9" with a space does not match
// "9".
bool Holds(const std::vector<std::string>& list, const std::string& part) {
    return std::ranges::find(list, part) != list.end();
}

}  // namespace

void RemoteController::Inject(Injector& inject) {
    inject(_preferencesManager, _remoteConfig, _analyticsSdk);
}

// This and the other popup questions differ only in the key and the default; a new popup needs
// both, plus a constant in RemoteConfigController.
bool RemoteController::CanShowGateCapacityRewardPopupAtStart() const {
    return ListsLevel(Keys::IsGateCapacityRewardPopupActiveAtStartKey, defaults.canShowGateCapacityRewardPopupAtStart);
}

bool RemoteController::CanFloorRewardPopupAtStart() const {
    return ListsLevel(Keys::IsFloorRewardPopupActiveAtStartKey, defaults.canShowFloorRewardPopupAtStart);
}

bool RemoteController::CanShowHoopBoostRewardPopupAtStart() const {
    return ListsLevel(Keys::IsHoopBoostRewardPopupActiveAtStartKey, defaults.canShowHoopBoostRewardPopupAtStart);
}

bool RemoteController::CanShowCollectibleBallCapacityRewardPopupAtStart() const {
    return ListsLevel(Keys::IsCollectibleBallCapacityRewardPopupActiveAtStartKey,
                      defaults.canShowCollectibleBallCapacityRewardPopupAtStart);
}

bool RemoteController::CanShowEvolveRewardPopupAtStart() const {
    return ListsLevel(Keys::IsEvolveRewardPopupActiveAtStartKey, defaults.canShowEvolveRewardPopupAtStart);
}

bool RemoteController::CanShowDoubleShooterRewardPopupAtStart() const {
    return ListsLevel(Keys::IsDoubleShooterRewardPopupActiveAtStartKey,
                      defaults.canShowDoubleShooterRewardPopupAtStart);
}

bool RemoteController::CanShowArmSleeveRewardPopupAtStart() const {
    return ListsLevel(Keys::ArmSleeveRewardPopupActivateAtStartKey, defaults.canShowArmSleeveRewardPopupAtStart);
}

bool RemoteController::CanShowSneakerRewardPopupAtStart() const {
    return ListsLevel(Keys::SneakerRewardPopupActivateAtStartKey, defaults.canShowSneakerRewardPopupAtStart);
}

bool RemoteController::CanShowGateCapacityRewardPopupAtEnd() const {
    return ListsLevel(Keys::IsGateCapacityRewardPopupActiveAtEndKey, defaults.canShowGateCapacityRewardPopupAtEnd);
}

bool RemoteController::CanFloorRewardPopupAtEnd() const {
    return ListsLevel(Keys::IsFloorRewardPopupActiveAtEndKey, defaults.canShowFloorRewardPopupAtEnd);
}

bool RemoteController::CanShowHoopBoostRewardPopupAtEnd() const {
    return ListsLevel(Keys::IsHoopBoostRewardPopupActiveAtEndKey, defaults.canShowHoopBoostRewardPopupAtEnd);
}

bool RemoteController::CanShowCollectibleBallCapacityRewardPopupAtEnd() const {
    return ListsLevel(Keys::IsCollectibleBallCapacityRewardPopupActiveAtEndKey,
                      defaults.canShowCollectibleBallCapacityRewardPopupAtEnd);
}

bool RemoteController::CanShowEvolveRewardPopupAtEnd() const {
    return ListsLevel(Keys::IsEvolveRewardPopupActiveAtEndKey, defaults.canShowEvolveRewardPopupAtEnd);
}

// A threshold, not a list: with a remote value of 5 the button is off at level 4 and on from level
// 5 onwards.
bool RemoteController::CanShowCharacterCountRewardButton() const {
    return _preferencesManager->LevelIndex() >=
           _remoteConfig->GetInt(Keys::FirstLevelToShowCharacterCountRewardButtonKey,
                                 defaults.firstLevelToShowCharacterCountRewardButton);
}

float RemoteController::GetInterstitialInterval() const {
    return _remoteConfig->GetFloat(Keys::InterstitialIntervalKey, defaults.interstitialInterval);
}

int RemoteController::GetLevelToStartInterstitial() const {
    return _remoteConfig->GetInt(Keys::LevelToStartInterstitialKey, defaults.levelToStartInterstitial);
}

bool RemoteController::IsSkippableUser() const {
    // An empty list holds one empty part, which a device without an identifier must not match.
    const std::string id = _analyticsSdk->AdvertisingId();
    // The identifier must equal a whole part: with "a1,b2" the identifier "a1" matches and "a"
    // does not.
    const auto skippableUserList = _remoteConfig->GetList(Keys::SkippableUserListKey, "");
    return !id.empty() && Holds(skippableUserList, id);
}

RewardedButtonValueData RemoteController::GetRewardedButtonValueDataSet() const {
    return GetIncomeIncreaseValueData();
}

// Settles both ball buttons from one reading of the level, so the two answers cannot disagree
// about it.
RewardedButtonValueData RemoteController::GetIncomeIncreaseValueData() const {
    const int level = _preferencesManager->LevelIndex();
    const auto leftBallUpgradeLevelList =
        _remoteConfig->GetList(Keys::LeftBallUpgradeLevelListKey, defaults.leftBallUpgradeLevelListKey);
    const bool left = Holds(leftBallUpgradeLevelList, std::to_string(level));
    const int from =
        _remoteConfig->GetInt(Keys::RightBallUpgradeActiveFromLevelKey, defaults.rightBallUpgradeActiveFromLevel);
    // The list wins over the threshold, which keeps the two buttons exclusive. With the list "4,9"
    // and a threshold of 6, level 9 gives left, level 10 gives right and level 5 gives neither.
    return {.IsLeftActive = left, .IsRightActive = !left && level >= from};
}

// With "4,9,15" this is true at levels 4, 9 and 15 and at no others. The fallback is split in the
// same way as a remote text, so both use one format.
bool RemoteController::ListsLevel(std::string_view key, std::string_view fallback) const {
    return Holds(_remoteConfig->GetList(key, fallback), std::to_string(_preferencesManager->LevelIndex()));
}
