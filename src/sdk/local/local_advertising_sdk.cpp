/*
 * Plays adverts as placards and reports them through events. `Open` puts up a placard and keeps it
 * in `_advert`, a click merely records the outcome, and the next `Tick` finds it and calls
 * `Close`, which raises the result. While `_advert` is set, no other advert can open. `Start` must
 * come first, since nothing is available before it.
 */
#include "sdk/local/local_advertising_sdk.h"

#include <string>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

LocalAdvertisingSdk::LocalAdvertisingSdk(SdkScreens screens, bool adsAvailable)
    : _screens(std::move(screens)), _adsAvailable(adsAvailable) {}

void LocalAdvertisingSdk::Start(bool /*debug*/) {
    if (_phase == Phase::Off) _phase = Phase::Starting;
}

void LocalAdvertisingSdk::Tick() {
    if (_phase == Phase::Starting) {
        _phase = Phase::Ready;
        Initialized();
        AnnounceVideo();
    }
    if (!_advert) return;

    // Announced here and not in `Open`, so that the request has returned before the event is
    // raised.
    if (!std::exchange(_advert->isAnnounced, true) && _advert->kind == AdvertKind::Interstitial) InterstitialShown();
    if (_advert->outcome) {
        Close();
    } else {
        // Unscaled time keeps the countdown going while the game's own time is slowed or stopped.
        _advert->elapsed += Time::UnscaledDelta();
        ShowCountdown();
    }
}

void LocalAdvertisingSdk::ShowRewardedVideo(int /*category*/, int /*source*/, const std::string& /*placement*/) {
    Open(AdvertKind::Rewarded, VideoSeconds);
}

void LocalAdvertisingSdk::ShowInterstitial(int /*source*/) {
    Open(AdvertKind::Interstitial, InterstitialSeconds);
}

void LocalAdvertisingSdk::LoadBanner() {
    if (_adsAvailable && !_banner) _banner = ShowOverScenes("Banner", _screens.buildBanner);
}

void LocalAdvertisingSdk::Open(AdvertKind kind, float duration) {
    if (!CanShow()) return;
    Advert advert{.kind = kind, .duration = duration};
    // The lambda fills the local `advert` by reference, and its controls are used right after, so
    // the builder has to run before `ShowOverScenes` returns.
    advert.root = ShowOverScenes(
        "Advert", [&](SceneObject& root) { advert.controls = _screens.buildPlacard(root, kind, _shownCount++); });
    if (advert.controls.skip) EndOnClick(*advert.controls.skip, RewardedAdOutcome::Skipped);
    EndOnClick(*advert.controls.close, RewardedAdOutcome::Finished);
    _advert = advert;
    ShowCountdown();
}

void LocalAdvertisingSdk::EndOnClick(Button& button, RewardedAdOutcome outcome) {
    button.onClick.Add(this, [this, outcome] {
        // The first click wins; another one before the next `Tick` changes nothing.
        if (_advert && !_advert->outcome) _advert->outcome = outcome;
    });
}

void LocalAdvertisingSdk::ShowCountdown() {
    const PlacardControls& controls = _advert->controls;
    const float left = _advert->duration - _advert->elapsed;
    // With 1.2 of 5 seconds gone, 3.8 are left: the text says 4 and the bar stands at 0.24.
    controls.secondsLeft->text = std::to_string(CeilToInt(left));
    controls.progress->fillAmount = Clamp01(_advert->elapsed / _advert->duration);
    controls.whileRunning->SetActive(left > 0);
    controls.whenDone->SetActive(left <= 0);
}

void LocalAdvertisingSdk::Close() {
    // Emptied before any event is raised, so that a handler can open the next advert at once.
    const Advert advert = *std::exchange(_advert, std::nullopt);
    advert.root->Destroy();
    if (advert.kind == AdvertKind::Interstitial) {
        InterstitialDismissed();
    } else {
        RewardedResult(*advert.outcome);
        AnnounceVideo();
    }
}

void LocalAdvertisingSdk::AnnounceVideo() {
    // Stays silent if a handler of the result has already opened another advert.
    if (IsRewardedVideoAvailable()) RewardedVideoLoaded("local");
}
