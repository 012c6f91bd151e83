/*
 * Declares the component behind both remote interfaces, together with the defaults it falls back
 * on. A question comes in through IRemoteController or IRemoteDataProvider, and the answer draws
 * on a remote value, the matching default and, for the switches, the saved level or the device's
 * identifier. The three injected services are shared, though not every question needs each of
 * them.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "services/remote/i_remote_controller.h"
#include "services/remote/i_remote_data_provider.h"

class IAnalyticsSdk;
class IHyperCasualPreferencesManager;
class IRemoteConfigController;

/// What holds where the publisher has set no value. The texts are level numbers between commas: "4,9,15".
struct RemoteDefaults {
    // Holds the list itself, not a key, whatever its name suggests: the levels at which the left
    // ball button shows.
    std::string leftBallUpgradeLevelListKey;
    // From this level on the right ball button shows wherever the left one does not.
    int rightBallUpgradeActiveFromLevel = 0;
    // An empty text here switches the popup off, because its one empty part equals no level
    // number.
    std::string canShowGateCapacityRewardPopupAtStart;
    std::string canShowFloorRewardPopupAtStart;
    std::string canShowHoopBoostRewardPopupAtStart;
    std::string canShowCollectibleBallCapacityRewardPopupAtStart;
    std::string canShowEvolveRewardPopupAtStart;
    std::string canShowDoubleShooterRewardPopupAtStart;
    std::string canShowArmSleeveRewardPopupAtStart;
    std::string canShowSneakerRewardPopupAtStart;
    std::string canShowGateCapacityRewardPopupAtEnd;
    std::string canShowFloorRewardPopupAtEnd;
    std::string canShowHoopBoostRewardPopupAtEnd;
    std::string canShowCollectibleBallCapacityRewardPopupAtEnd;
    std::string canShowEvolveRewardPopupAtEnd;
    int firstLevelToShowCharacterCountRewardButton = 0;
    float interstitialInterval = 0;
    int levelToStartInterstitial = 0;
};

/// Turns remote values into the game's switches. It remembers nothing, so a changed value counts at once.
class RemoteController final : public Component, public IRemoteController, public IRemoteDataProvider {
public:
    // Read again at each question rather than copied in Inject, so a later change to a default
    // takes effect with the next answer.
    RemoteDefaults defaults;

    void Inject(Injector& inject) override;

    [[nodiscard]] bool CanShowGateCapacityRewardPopupAtStart() const override;
    [[nodiscard]] bool CanFloorRewardPopupAtStart() const override;
    [[nodiscard]] bool CanShowHoopBoostRewardPopupAtStart() const override;
    [[nodiscard]] bool CanShowCollectibleBallCapacityRewardPopupAtStart() const override;
    [[nodiscard]] bool CanShowEvolveRewardPopupAtStart() const override;
    [[nodiscard]] bool CanShowDoubleShooterRewardPopupAtStart() const override;
    [[nodiscard]] bool CanShowArmSleeveRewardPopupAtStart() const override;
    [[nodiscard]] bool CanShowSneakerRewardPopupAtStart() const override;
    [[nodiscard]] bool CanShowGateCapacityRewardPopupAtEnd() const override;
    [[nodiscard]] bool CanFloorRewardPopupAtEnd() const override;
    [[nodiscard]] bool CanShowHoopBoostRewardPopupAtEnd() const override;
    [[nodiscard]] bool CanShowCollectibleBallCapacityRewardPopupAtEnd() const override;
    [[nodiscard]] bool CanShowEvolveRewardPopupAtEnd() const override;
    [[nodiscard]] bool CanShowCharacterCountRewardButton() const override;
    [[nodiscard]] float GetInterstitialInterval() const override;
    [[nodiscard]] int GetLevelToStartInterstitial() const override;
    [[nodiscard]] bool IsSkippableUser() const override;

    [[nodiscard]] RewardedButtonValueData GetRewardedButtonValueDataSet() const override;

private:
    [[nodiscard]] RewardedButtonValueData GetIncomeIncreaseValueData() const;
    // Serves the popup switches alone; the left ball button does its own lookup, so that it shares
    // one level reading with the right one.
    [[nodiscard]] bool ListsLevel(std::string_view key, std::string_view fallback) const;

    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<IRemoteConfigController> _remoteConfig;
    Ref<IAnalyticsSdk> _analyticsSdk;
};
