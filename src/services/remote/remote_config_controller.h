/*
 * Separates typed access to remote values from what the game makes of them. A caller passes one of
 * the key constants with a default; the controller asks the analytics SDK and returns a bool,
 * number, text or list. RemoteController turns these answers into game switches, so the keys and
 * the way each is read must stay in step with it. Nothing is stored between calls here.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/injection/container.h"

class IAnalyticsSdk;

/// Remote values by key. Each answer is `defaultValue` where the key is absent or its value does not parse.
class IRemoteConfigController {
public:
    virtual ~IRemoteConfigController() = default;

    [[nodiscard]] virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    /// The text split at every comma, with nothing trimmed and empty parts kept.
    [[nodiscard]] virtual std::vector<std::string> GetList(std::string_view key,
                                                           std::string_view defaultValue) const = 0;
    [[nodiscard]] virtual int GetInt(std::string_view key, int defaultValue) const = 0;
};

/// Asks the publisher's service for remote values, and knows their keys.
class RemoteConfigController final : public Injectable, public IRemoteConfigController {
public:
    // These texts are sent to the service as they stand. Changing one asks for a different value,
    // and the game falls back on its default if that key is absent there.
    static constexpr char LeftBallUpgradeLevelListKey[] = "leftBallUpgradeLevelList";
    // A single level number from which the right button may show, not a list as for the left one.
    static constexpr char RightBallUpgradeActiveFromLevelKey[] = "rightBallUpgradeActiveFromLevel";
    // Despite names that begin like a yes or no, the popup keys from here to the end ones hold
    // lists of levels, and RemoteController reads them with GetList.
    static constexpr char IsGateCapacityRewardPopupActiveAtStartKey[] = "isGateCapacityRewardPopupActiveAtStart";
    static constexpr char IsFloorRewardPopupActiveAtStartKey[] = "isFloorRewardPopupActiveAtStart";
    static constexpr char IsHoopBoostRewardPopupActiveAtStartKey[] = "isHoopBoostRewardPopupActiveAtStart";
    static constexpr char IsCollectibleBallCapacityRewardPopupActiveAtStartKey[] =
        "isCollectibleBallCapacityRewardPopupActiveAtStart";
    static constexpr char IsEvolveRewardPopupActiveAtStartKey[] = "isEvolveRewardPopupActiveAtStart";
    static constexpr char IsDoubleShooterRewardPopupActiveAtStartKey[] = "isDoubleShooterRewardPopupActiveAtStart";
    // This key and the next break the pattern of the others, with no leading "is" and with
    // "Activate" for "Active", so they must be copied exactly.
    static constexpr char ArmSleeveRewardPopupActivateAtStartKey[] = "armSleeveRewardPopupActivateAtStart";
    static constexpr char SneakerRewardPopupActivateAtStartKey[] = "sneakerRewardPopupActivateAtStart";
    static constexpr char IsGateCapacityRewardPopupActiveAtEndKey[] = "isGateCapacityRewardPopupActiveAtEnd";
    static constexpr char IsFloorRewardPopupActiveAtEndKey[] = "isFloorRewardPopupActiveAtEnd";
    static constexpr char IsHoopBoostRewardPopupActiveAtEndKey[] = "isHoopBoostRewardPopupActiveAtEnd";
    static constexpr char IsCollectibleBallCapacityRewardPopupActiveAtEndKey[] =
        "isCollectibleBallCapacityRewardPopupActiveAtEnd";
    static constexpr char IsEvolveRewardPopupActiveAtEndKey[] = "isEvolveRewardPopupActiveAtEnd";
    static constexpr char FirstLevelToShowCharacterCountRewardButtonKey[] =
        "firstLevelToShowCharacterCountRewardButton";
    static constexpr char InterstitialIntervalKey[] = "interstitialInterval";
    static constexpr char LevelToStartInterstitialKey[] = "levelToStartInterstitial";
    // Holds advertising identifiers between commas, matched whole against the device's own.
    static constexpr char SkippableUserListKey[] = "skippableUserList";

    void Inject(Injector& inject) override;

    [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    [[nodiscard]] std::vector<std::string> GetList(std::string_view key, std::string_view defaultValue) const override;
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const override;

private:
    Ref<IAnalyticsSdk> _analyticsSdk;
};

class RemoteConfigControllerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Create<RemoteConfigController>().As<IRemoteConfigController>();
    }
};
