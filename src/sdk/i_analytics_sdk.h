#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The publisher's analytics and remote-configuration service.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void LevelStarted(int level, const std::optional<std::string>& text) = 0;
    virtual void LevelCompleted(int level, const std::optional<std::string>& text) = 0;
    virtual void LevelFailed(int level, const std::optional<std::string>& text) = 0;

    // Each gives `fallback` when the key is absent or its value is not of that kind.
    [[nodiscard]] virtual std::string RemoteText(std::string_view key, std::string_view fallback) const = 0;
    [[nodiscard]] virtual int RemoteInt(std::string_view key, int fallback) const = 0;
    [[nodiscard]] virtual float RemoteFloat(std::string_view key, float fallback) const = 0;
    [[nodiscard]] virtual bool RemoteBool(std::string_view key, bool fallback) const = 0;

    /// Whether the game has never been opened on this device before.
    [[nodiscard]] virtual bool IsFirstOpen() const = 0;
    [[nodiscard]] virtual std::string AdvertisingId() const = 0;

    /// Opens the settings and privacy screen over everything else.
    virtual void ShowPrivacyScreen() = 0;
};
