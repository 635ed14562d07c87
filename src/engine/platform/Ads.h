// The port to an ad network. Its events arrive on the main thread, never inside the call that caused them.
#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace qm {

struct AdPlacement {
    int rewardAmount = 0;
    std::string rewardName;
};

struct AdError {
    int code = 0;
    std::string description;
};

class Ads {
public:
    virtual ~Ads() = default;

    /// Nothing is ready before this. The units are "rewardedvideo" and "interstitial".
    virtual void Start(const std::string& appKey, const std::vector<std::string>& units) = 0;
    /// Logs whatever is wrong with the set-up.
    virtual void CheckIntegration() = 0;
    virtual void SetAppPaused(bool paused) = 0;

    virtual bool IsVideoReady() const = 0;
    virtual void LoadVideo(const std::string& instance) = 0;
    virtual void ShowVideo() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    Signal<> videoOpened;
    Signal<> videoClosed;
    Signal<bool> videoAvailabilityChanged;
    Signal<> videoStarted;
    Signal<> videoEnded;
    Signal<const AdPlacement&> videoRewarded;
    Signal<const AdError&> videoShowFailed;
    Signal<const AdPlacement&> videoClicked;

    Signal<> interstitialReady;
    Signal<const AdError&> interstitialLoadFailed;
    Signal<> interstitialShowSucceeded;
    Signal<const AdError&> interstitialShowFailed;
    Signal<> interstitialClicked;
    Signal<> interstitialOpened;
    Signal<> interstitialClosed;
};

}  // namespace qm
