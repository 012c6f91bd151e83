#pragma once

#include <string>

#include "screens/rewards/reward_popup.h"

class IArmSleeveDataProvider;
class ICollectableBallDataProvider;
class IFloorDataProvider;
class IGateDataProvider;
class IHoopDataProvider;
class IPlayerDataProvider;
class ISneakerDataProvider;

/// Offers collectable balls that can be shot up to a higher value.
class CollectibleBallCapacityRewardPopup final : public RewardPopup {
public:
    Ref<UiText> currentCapacityText;
    Ref<UiText> targetCapacityText;

    void Inject(Injector& inject) override;

private:
    [[nodiscard]] RewardedAdId GetRewardedAdId() const override;
    void OnPopupEnabled() override;
    void FireSignal() override;

    Ref<ICollectableBallDataProvider> _collectableBallDataProvider;
};

/// Offers gates that can be shot up to a higher value.
class GateCapacityRewardPopup final : public RewardPopup {
public:
    Ref<UiText> currentCapacityText;
    Ref<UiText> targetCapacityText;

    void Inject(Injector& inject) override;

private:
    [[nodiscard]] RewardedAdId GetRewardedAdId() const override;
    void OnPopupEnabled() override;
    void FireSignal() override;

    Ref<IGateDataProvider> _gateDataProvider;
};

/// Offers the next tier of hoops.
class HoopBoostRewardPopup final : public RewardPopup {
public:
    void Inject(Injector& inject) override;

private:
    [[nodiscard]] RewardedAdId GetRewardedAdId() const override;
    void OnPopupEnabled() override;
    void FireSignal() override;

    Ref<IHoopDataProvider> _hoopDataProvider;
};

/// Offers the next character level.
class EvolveRewardPopup final : public RewardPopup {
public:
    Ref<UiText> playerNameText;

    void Inject(Injector& inject) override;
    void SetPlayerName(const std::string& playerName);

private:
    [[nodiscard]] RewardedAdId GetRewardedAdId() const override;
    void OnPopupEnabled() override;
    void FireSignal() override;

    Ref<IPlayerDataProvider> _playerDataProvider;
};

/// Offers the next floor, on which the shooters are faster.
class FloorRewardPopup final : public RewardPopup {
public:
    void Inject(Injector& inject) override;

private:
    [[nodiscard]] RewardedAdId GetRewardedAdId() const override;
    void OnPopupEnabled() override;
    void FireSignal() override;

    Ref<IFloorDataProvider> _floorDataProvider;
};

/// Offers the next sneakers, which make three-pointers likelier.
class SneakerRewardPopup final : public RewardPopup {
public:
    void Inject(Injector& inject) override;

private:
    [[nodiscard]] RewardedAdId GetRewardedAdId() const override;
    void OnPopupEnabled() override;
    void FireSignal() override;

    Ref<ISneakerDataProvider> _sneakerDataProvider;
    Ref<IPlayerDataProvider> _playerDataProvider;
};

/// Offers the next arm sleeves, which add to every ball.
class ArmSleeveRewardPopup final : public RewardPopup {
public:
    void Inject(Injector& inject) override;

private:
    [[nodiscard]] RewardedAdId GetRewardedAdId() const override;
    void OnPopupEnabled() override;
    void FireSignal() override;

    Ref<IArmSleeveDataProvider> _armSleeveDataProvider;
};

/// Offers a second shooter for this level.
class DoubleShooterRewardPopup final : public RewardPopup {
private:
    [[nodiscard]] RewardedAdId GetRewardedAdId() const override;
    void OnPopupEnabled() override {}
    void FireSignal() override;
};
