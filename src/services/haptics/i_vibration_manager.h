/*
 * Lets game code play haptic presets or one continuous effect without calling the device's haptics
 * itself.
 */
#pragma once

#include "engine/host/haptics.h"

namespace Tamvel::Game {

class IVibrationManager {
public:
    virtual ~IVibrationManager() = default;

    [[nodiscard]] virtual bool IsHapticSupported() const = 0;
    virtual void Haptic(HapticPreset type) = 0;
    virtual void PlayContinuous() = 0;
    virtual void StopContinuous() = 0;
};

}  // namespace Tamvel::Game
