#pragma once

#include <string>

#include "engine/core/callback.h"
#include "sdk/rewarded_ad_outcome.h"

enum class AdvertKind { None, Rewarded, Interstitial };

/// The publisher's advertising service. No event is ever raised inside the call that led to it.
class IAdvertisingSdk {
public:
    virtual ~IAdvertisingSdk() = default;

    CallbackList<> Initialized;
    CallbackList<> InterstitialShown;
    CallbackList<> InterstitialDismissed;
    /// With the name of the video's supplier.
    CallbackList<const std::string&> RewardedVideoLoaded;
    /// Once for each video shown.
    CallbackList<RewardedAdOutcome> RewardedResult;

    virtual void Start(bool debug) = 0;

    [[nodiscard]] virtual bool IsRewardedVideoAvailable() const = 0;
    [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
    /// What has the screen, from its request to its result.
    [[nodiscard]] virtual AdvertKind Showing() const = 0;

    virtual void ShowRewardedVideo(int category, int source, const std::string& placement) = 0;
    virtual void ShowInterstitial(int source) = 0;
    /// The banner shows as soon as it has loaded.
    virtual void LoadBanner() = 0;
};
