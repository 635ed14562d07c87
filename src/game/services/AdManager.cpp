/*
 * Binds the ad SDK's callbacks to the game's state. MStart subscribes to them, and from then on
 * each show call takes holds (music, the on-screen flag and, for a video, the time scale) that the
 * matching closed or show-failed callback releases. A video's reward passes through isGetReward,
 * set by the rewarded callback and paid in the closed one. Interstitials load through a delayed
 * routine kept in InterstitialC, which a close or a failed load starts afresh. What a video pays
 * and what follows an interstitial are both read from MediumManager at that moment, so the hub
 * must be set before the ad is shown.
 */
#include "game/services/AdManager.h"

#include "engine/core/Log.h"
#include "game/data/GameDefines.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/services/AnalyticsManager.h"

namespace qm {

QM_COMPONENT(AdManager);

namespace {

const std::string kVideoUnit = "rewardedvideo";
const std::string kInterstitialUnit = "interstitial";

}  // namespace

void AdManager::Describe(Fields<AdManager>& fields) { fields.Add("waitSecond", &AdManager::waitSecond); }

AdManager& AdManager::Instance() {
    if (!instance) instance = Object::Create("AdManager").Add<AdManager>();
    return *instance;
}

// The first instance to wake registers itself, so Instance makes an object only when no other has.
// The whole root is kept across scenes because the SDK's callbacks are bound to this component.
void AdManager::Awake() {
    if (!instance) instance = this;
    Owner().Root().KeepAcrossScenes();
}

void AdManager::OnDestroy() {
    // Only the registered instance clears the pointer; destroying a second one leaves the live one
    // in place.
    if (instance.Get() == this) instance = nullptr;
}

void AdManager::Start() {
    _isMute = false;
    MStart();
}

void AdManager::MStart() {
    Ads& sdk = Sdk();
    sdk.Start(GameDefines::AdAppKey(), {kVideoUnit, kInterstitialUnit});
    sdk.videoOpened.Add(this, [] { Log::Info("激励视频打开"); });
    sdk.videoClosed.Add(this, &AdManager::RewardedVideoAdClosedEvent);
    sdk.videoAvailabilityChanged.Add(this,
                                     [](bool available) { Log::Info("{}=====》》》》  激励视频加载完成", available); });
    sdk.videoStarted.Add(this, [] { Log::Info("激励视频开始"); });
    sdk.videoEnded.Add(this, [] { Log::Info("激励视频结束"); });
    sdk.videoRewarded.Add(this, &AdManager::RewardedVideoAdRewardedEvent);
    sdk.videoShowFailed.Add(this, &AdManager::RewardedVideoAdShowFailedEvent);
    sdk.videoClicked.Add(this,
                         [](const AdPlacement& placement) { Log::Info("激励视频点击 {}", placement.rewardName); });
    sdk.interstitialReady.Add(this, [] { Log::Info("插屏加载完成"); });
    sdk.interstitialLoadFailed.Add(this, &AdManager::InterstitialAdLoadFailedEvent);
    sdk.interstitialShowSucceeded.Add(this, [] { Log::Info("插屏展示成功"); });
    sdk.interstitialShowFailed.Add(this, &AdManager::InterstitialAdShowFailedEvent);
    sdk.interstitialClicked.Add(this, [] { Log::Info("插屏点击"); });
    sdk.interstitialOpened.Add(this, [] { Log::Info("插屏打开"); });
    sdk.interstitialClosed.Add(this, &AdManager::InterstitialAdClosedEvent);
    // The first wait uses the same handle as the later ones, so a reload asked for before it ends
    // replaces it instead of adding a second load.
    InterstitialC = StartRoutine(WaitSomeTime([this] { myLoadInterstitial(); }));
    sdk.CheckIntegration();
}

void AdManager::OnAppPause(bool paused) { Sdk().SetAppPaused(paused); }

Routine AdManager::WaitSomeTime(std::function<void()> action) {
    co_await Seconds(waitSecond);
    action();
}

void AdManager::myLoadInterstitial() { Sdk().LoadInterstitial(); }

// Stopping the old wait first leaves at most one pending: two calls within waitSecond lead to one
// load, counted from the second call.
void AdManager::myReloadInterstitial() {
    InterstitialC.Stop();
    InterstitialC = StartRoutine(WaitSomeTime([this] { myLoadInterstitial(); }));
}

void AdManager::loadRad() {
    if (!Sdk().IsVideoReady()) Sdk().LoadVideo(kVideoUnit);
}

bool AdManager::IsVideoReady() const { return Sdk().IsVideoReady(); }

// The holds are set before the SDK takes the screen. RewardedVideoAdClosedEvent and
// RewardedVideoAdShowFailedEvent both undo them, so a hold added here must be released in both.
void AdManager::ShowVideo() {
    Log::Info("{}     IsVideoReady", Sdk().IsVideoReady());
    Time::SetScale(0);
    MuteForAd();
    SetAdOnScreen(true);
    Sdk().ShowVideo();
}

void AdManager::RewardedVideoAdRewardedEvent(const AdPlacement& placement) {
    Log::Info("{} {}", placement.rewardAmount, placement.rewardName);
    // Only noted here; the payment waits for the close, when the time scale and the music are
    // back.
    isGetReward = true;
}

void AdManager::RewardedVideoAdClosedEvent() {
    Log::Info("关闭");
    Time::SetScale(1);
    UnmuteAfterAd();
    // The flag is cleared after paying, so a later video that closes without a rewarded callback
    // pays nothing.
    if (isGetReward) {
        OnRewardedVideoReceivedRewardEvent();
        isGetReward = false;
    }
    loadRad();
    SetAdOnScreen(false);
}

void AdManager::RewardedVideoAdShowFailedEvent(const AdError& error) {
    Log::Warning("激励视频展示失败 {} {}", error.code, error.description);
    Time::SetScale(1);
    UnmuteAfterAd();
    SetAdOnScreen(false);
}

std::string AdManager::RewardLabel(int code) {
    switch (code) {
        case 1:
            return "免费转盘";
        case 2:
            return "通行证等级奖励";
        case 3:
            return "吃鸡装备收集";
        case 4:
            return "免费武器商店武器获取";
        case 5:
            return "结算双倍奖励";
        case 6:
            return "签到奖励";
        case 7:
            return "获取免费武器";
        default:
            return "";
    }
}

// Pays by the hub's code, either with an event for whichever panel is listening or with a direct
// call on the hub. Code 5, for example, broadcasts GetDoubleCompletedReward and then reports the
// event "ad" with the label of code 5 and type "1". A new code needs a case here and one in
// RewardLabel.
void AdManager::OnRewardedVideoReceivedRewardEvent() {
    Log::Info("视频奖励");
    MediumManager& hub = MediumManager::Instance();
    // Copied before the payment, so the label reported below still fits if a handler changes the
    // hub's code.
    const int code = hub.WhitchAds;
    switch (code) {
        case 1:
            EventCenter::Broadcast(EventTypeEnum::RewardADRotatePanelFree);
            break;
        case 2:
            hub.PermitVideoReward();
            break;
        case 3:
            EventCenter::Broadcast(EventTypeEnum::CollectChickenEquip);
            break;
        case 4:
            hub.GetFreeWeaponStoreWeapon();
            break;
        case 5:
            EventCenter::Broadcast(EventTypeEnum::GetDoubleCompletedReward);
            break;
        case 6:
            hub.GetSignInReward();
            break;
        case 7:
            hub.GetFreeWeapon();
            break;
        default:
            // An unknown code pays nothing and is not reported either.
            return;
    }
    AnalyticsManager::Instance().SendEvent("ad", {{"id", RewardLabel(code)}, {"type", "1"}});
}

// Unlike a video, an interstitial leaves the time scale alone. Its analytics type is "0", a paid
// video's is "1".
void AdManager::ShowInterstitial() {
    if (!Sdk().IsInterstitialReady()) {
        if (const auto& next = MediumManager::Instance().InterstitialCallBack) next();
        return;
    }
    AnalyticsManager::Instance().SendEvent("ad", {{"id", "Interstitial"}, {"type", "0"}});
    MuteForAd();
    SetAdOnScreen(true);
    Sdk().ShowInterstitial();
}

void AdManager::InterstitialAdClosedEvent() {
    Log::Info("插屏关闭");
    UnmuteAfterAd();
    myReloadInterstitial();
    SetAdOnScreen(false);
    // The continuation runs last, so it finds the music released, the flag cleared and the next
    // load already scheduled.
    if (const auto& next = MediumManager::Instance().InterstitialCallBack) next();
}

// Each failure schedules another attempt after waitSecond, with no limit on the number of tries.
void AdManager::InterstitialAdLoadFailedEvent(const AdError& error) {
    Log::Info("插屏加载失败 {} {}", error.code, error.description);
    myReloadInterstitial();
}

// The continuation does not run: the button that asked stays usable, and a second press asks again.
void AdManager::InterstitialAdShowFailedEvent(const AdError& error) {
    Log::Warning("插屏展示失败 {} {}", error.code, error.description);
    UnmuteAfterAd();
    SetAdOnScreen(false);
}

void AdManager::MuteForAd() {
    // _isMute means that this ad holds the music, not that the music is off. With the player's
    // MuteBgm set it stays false, and UnmuteAfterAd then does nothing.
    _isMute = !SaveData::Instance().SystemData.value().MuteBgm;
    if (_isMute) AudioManager::Instance().HoldBgm(true);
}

void AdManager::UnmuteAfterAd() {
    // The exchange reads and clears the flag in one step, so a second call for the same ad does
    // not release the hold again.
    if (!std::exchange(_isMute, false)) return;
    AudioManager::Instance().HoldBgm(false);
}

void AdManager::SetAdOnScreen(bool onScreen) { GameManager::Instance().IsShowADFocusLeave = onScreen; }

}  // namespace qm
