#pragma once

enum class HapticPreset { LightImpact, MediumImpact };

/// Vibration, where the device has any.
namespace Haptics {

bool IsSupported();
bool IsEnabled();
/// While off, nothing plays.
void SetEnabled(bool enabled);

void Play(HapticPreset preset);
void PlayConstant(float amplitude, float frequency, float seconds);
void Stop();

}  // namespace Haptics
