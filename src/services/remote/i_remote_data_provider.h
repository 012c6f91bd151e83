#pragma once

/// Which ball reward button is offered; never both.
struct RewardedButtonValueData {
    /// The one at the ball car.
    bool IsLeftActive = false;
    /// The one at the side of the screen.
    bool IsRightActive = false;
};

class IRemoteDataProvider {
public:
    virtual ~IRemoteDataProvider() = default;

    [[nodiscard]] virtual RewardedButtonValueData GetRewardedButtonValueDataSet() const = 0;
};
