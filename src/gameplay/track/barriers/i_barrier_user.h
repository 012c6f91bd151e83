#pragma once

/// A ball target that a barrier can shield.
class IBarrierUser {
public:
    virtual ~IBarrierUser() = default;
    /// False when the barrier goes up, true when it breaks.
    virtual void BarrierUserTextStatus(bool status) = 0;
    [[nodiscard]] virtual bool IsBarrierActive() const = 0;
    virtual void SetIsBarrierActive(bool active) = 0;
};
