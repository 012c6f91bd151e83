/*
 * Declares the analytics provider that works without a server. Its settings and advertising id are
 * fixed at construction, so remote values stay the same for as long as the object lives. The three
 * typed getters build on `RemoteText`.
 */
#pragma once

#include "engine/injection/injectable.h"
#include "sdk/i_analytics_sdk.h"
#include "sdk/local/local_settings.h"
#include "sdk/local/sdk_screens.h"

class EventJournal;

/// Stands in for the publisher's service: events go to the journal, and remote values come from the settings file.
class LocalAnalyticsSdk final : public Injectable, public IAnalyticsSdk {
public:
    LocalAnalyticsSdk(SdkScreens screens, LocalSettings settings);

    void Inject(Injector& inject) override;

    void LevelStarted(int level, const std::optional<std::string>& text) override;
    void LevelCompleted(int level, const std::optional<std::string>& text) override;
    void LevelFailed(int level, const std::optional<std::string>& text) override;

    [[nodiscard]] std::string RemoteText(std::string_view key, std::string_view fallback) const override;
    [[nodiscard]] int RemoteInt(std::string_view key, int fallback) const override;
    [[nodiscard]] float RemoteFloat(std::string_view key, float fallback) const override;
    [[nodiscard]] bool RemoteBool(std::string_view key, bool fallback) const override;

    [[nodiscard]] bool IsFirstOpen() const override;
    [[nodiscard]] std::string AdvertisingId() const override { return _advertisingId; }

    void ShowPrivacyScreen() override;

private:
    SdkScreens _screens;
    LocalSettings _settings;
    // The id from the settings if they have one, otherwise the stored one. It must stay declared
    // after `_settings`.
    std::string _advertisingId;
    // Set by `Inject` and used without a check, so no level event may be sent earlier.
    Ref<EventJournal> _journal;
    // Lets a second request see that the screen is already up.
    Ref<SceneObject> _privacyScreen;
};
