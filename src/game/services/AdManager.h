// The game's only contact with the ad network. It keeps an interstitial loaded, shows rewarded videos and
// interstitials when the data hub asks, holds the game and its music while an ad has the screen, pays a video's reward
// by the hub's pending code once the video has closed, and then runs the interstitial's continuation.
#pragma once

#include "engine/platform/Ports.h"
#include "engine/scene/Object.h"

namespace qm {

class AdManager : public Component {
public:
    static void Describe(Fields<AdManager>& fields);
    /// Made on an object of its own when there is none.
    static AdManager& Instance();

    bool IsVideoReady() const;
    /// Shows one at once, ready or not: the data hub asks first.
    void ShowVideo();
    /// Runs the hub's continuation at once when none is ready.
    void ShowInterstitial();

    /// The analytics label of a reward code, empty for a code that pays nothing.
    static std::string RewardLabel(int code);

    /// Seconds between an interstitial's close or failed load and the next load, and before the first.
    float waitSecond = 1;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;

private:
    static Ads& Sdk() { return *Ports::Current().ads; }

    void MStart();
    Routine WaitSomeTime(std::function<void()> action);
    void myLoadInterstitial();
    void myReloadInterstitial();
    void loadRad();
    void OnRewardedVideoReceivedRewardEvent();

    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdRewardedEvent(const AdPlacement& placement);
    void RewardedVideoAdShowFailedEvent(const AdError& error);
    void InterstitialAdLoadFailedEvent(const AdError& error);
    void InterstitialAdShowFailedEvent(const AdError& error);
    void InterstitialAdClosedEvent();

    /// Mutes the music for the ad unless the player has. The player's setting is never touched, so an ad that is
    /// on screen when the app quits leaves it as it was.
    void MuteForAd();
    void UnmuteAfterAd();
    static void SetAdOnScreen(bool onScreen);

    static inline Ref<AdManager> instance;
    RoutineHandle InterstitialC;
    bool _isMute = false;
    bool isGetReward = false;
};

}  // namespace qm
