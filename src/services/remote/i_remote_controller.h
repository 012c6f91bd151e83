/*
 * Gathers the remotely set decisions on reward popups, a reward button and interstitials behind
 * one interface, so callers need no keys, defaults or list parsing.
 */
#pragma once

/// The publisher's switches, answered for the saved level number at the moment of asking.
class IRemoteController {
public:
    virtual ~IRemoteController() = default;

    [[nodiscard]] virtual bool CanShowGateCapacityRewardPopupAtStart() const = 0;
    [[nodiscard]] virtual bool CanFloorRewardPopupAtStart() const = 0;
    [[nodiscard]] virtual bool CanShowHoopBoostRewardPopupAtStart() const = 0;
    [[nodiscard]] virtual bool CanShowCollectibleBallCapacityRewardPopupAtStart() const = 0;
    [[nodiscard]] virtual bool CanShowEvolveRewardPopupAtStart() const = 0;
    [[nodiscard]] virtual bool CanShowDoubleShooterRewardPopupAtStart() const = 0;
    [[nodiscard]] virtual bool CanShowArmSleeveRewardPopupAtStart() const = 0;
    [[nodiscard]] virtual bool CanShowSneakerRewardPopupAtStart() const = 0;
    // Five rewards have a switch for the end as well; the double shooter, arm sleeve and sneaker
    // have one only for the start.
    [[nodiscard]] virtual bool CanShowGateCapacityRewardPopupAtEnd() const = 0;
    [[nodiscard]] virtual bool CanFloorRewardPopupAtEnd() const = 0;
    [[nodiscard]] virtual bool CanShowHoopBoostRewardPopupAtEnd() const = 0;
    [[nodiscard]] virtual bool CanShowCollectibleBallCapacityRewardPopupAtEnd() const = 0;
    [[nodiscard]] virtual bool CanShowEvolveRewardPopupAtEnd() const = 0;

    [[nodiscard]] virtual bool CanShowCharacterCountRewardButton() const = 0;
    [[nodiscard]] virtual float GetInterstitialInterval() const = 0;
    // A bare threshold: the caller compares the level with it, unlike the switches above, which
    // already take the level into account.
    [[nodiscard]] virtual int GetLevelToStartInterstitial() const = 0;
    [[nodiscard]] virtual bool IsSkippableUser() const = 0;
};
