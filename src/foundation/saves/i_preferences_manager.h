#pragma once

namespace Tamvel::Game {

/// The player's saved settings. Every write is stored.
class IPreferencesManager {
public:
    virtual ~IPreferencesManager() = default;

    virtual void Save() = 0;
    /// Starts over with a new player's record, progress included.
    virtual void Reset() = 0;

    [[nodiscard]] virtual bool Music() const = 0;
    virtual void SetMusic(bool on) = 0;
    [[nodiscard]] virtual bool Sound() const = 0;
    virtual void SetSound(bool on) = 0;
    [[nodiscard]] virtual bool Vibration() const = 0;
    virtual void SetVibration(bool on) = 0;
};

}  // namespace Tamvel::Game
