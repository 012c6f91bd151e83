/*
 * Passes each haptic request straight to the engine's Haptics functions and keeps no state; the
 * installer binds it to the interface.
 */
#pragma once

#include "engine/injection/container.h"
#include "services/haptics/i_vibration_manager.h"

namespace Tamvel::Game {

/// The injectable front of the device's haptics.
class VibrationManager final : public Tracked, public IVibrationManager {
public:
    [[nodiscard]] bool IsHapticSupported() const override { return Haptics::IsSupported(); }
    void Haptic(HapticPreset type) override { Haptics::Play(type); }
    // Nothing here tracks the effect, so a caller that wants it to end must call StopContinuous.
    void PlayContinuous() override { Haptics::PlayConstant(0.15f, 0.15f, 99999); }
    void StopContinuous() override { Haptics::Stop(); }
};

class VibrationManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Create<VibrationManager>().As<IVibrationManager>();
    }
};

}  // namespace Tamvel::Game
