#pragma once

/// The overlay that covers the first game scene while it loads.
class IGameLoadingPanel {
public:
    virtual ~IGameLoadingPanel() = default;

    virtual void EnableLoad() = 0;
    /// Does nothing unless it is loading.
    virtual void DisableLoad() = 0;
};
