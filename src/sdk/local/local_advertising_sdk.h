/*
 * Declares a provider that shows one advert at a time. `_phase` follows the start-up and `_advert`
 * the advert on screen, and both availability queries read these two and `_adsAvailable` through
 * `CanShow`. A request fills `_advert`, and `Tick` works it until a button has set its outcome.
 */
#pragma once

#include <optional>

#include "engine/injection/injectable.h"
#include "sdk/i_advertising_sdk.h"
#include "sdk/local/sdk_screens.h"

/// Stands in for an advertising network with the game's own placards. All its events are raised from `Tick`.
class LocalAdvertisingSdk final : public Injectable, public IAdvertisingSdk, public ITickable {
public:
    // Seconds until the closing controls appear. The advert then stays up until a button is
    // pressed.
    static constexpr float VideoSeconds = 5;
    static constexpr float InterstitialSeconds = 2;

    LocalAdvertisingSdk(SdkScreens screens, bool adsAvailable);

    void Start(bool debug) override;
    void Tick() override;

    [[nodiscard]] bool IsRewardedVideoAvailable() const override { return CanShow(); }
    [[nodiscard]] bool IsInterstitialReady() const override { return CanShow(); }
    [[nodiscard]] AdvertKind Showing() const override { return _advert ? _advert->kind : AdvertKind::None; }

    void ShowRewardedVideo(int category, int source, const std::string& placement) override;
    void ShowInterstitial(int source) override;
    void LoadBanner() override;

private:
    enum class Phase { Off, Starting, Ready };

    struct Advert {
        AdvertKind kind;
        float duration;
        float elapsed = 0;
        // Limits `InterstitialShown` to one raise per advert. It is set for videos too, without an
        // event.
        bool isAnnounced = false;
        /// Set by the first button that is pressed.
        std::optional<RewardedAdOutcome> outcome;
        Ref<SceneObject> root;
        PlacardControls controls;
    };

    // `Starting` already counts, so a request made between `Start` and the first `Tick` is served.
    [[nodiscard]] bool CanShow() const { return _phase != Phase::Off && _adsAvailable && !_advert; }
    void Open(AdvertKind kind, float duration);
    void EndOnClick(Button& button, RewardedAdOutcome outcome);
    void ShowCountdown();
    void Close();
    void AnnounceVideo();

    SdkScreens _screens;
    bool _adsAvailable;
    Phase _phase = Phase::Off;
    std::optional<Advert> _advert;
    int _shownCount = 0;
    // Kept so that a second `LoadBanner` adds no second banner.
    Ref<SceneObject> _banner;
};
