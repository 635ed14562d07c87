// The hub's side of ads: the video request, the two interstitial gates and the grants that follow a video.
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveMigration.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIManager.h"
#include "game/services/AdManager.h"

namespace qm {

void MediumManager::ShowVideo() {
    if (!CanAsk) return;
    CanAsk = false;
    // The wait starts before readiness is checked, so the tip is held back as well as the video.
    // Of calls at 0, 0.4 and 1.1 seconds, the middle one is dropped.
    reduceTime = AskTime;
    if (AdManager::Instance().IsVideoReady()) {
        AdManager::Instance().ShowVideo();
    } else {
        EventCenter::Broadcast(EventTypeEnum::ShowTips, "1156");
    }
}

void MediumManager::ShowInterstitial() {
    if (Save().SystemData.value().IsRemoveAD) {
        // With ads removed no ad will close, so the waiting step is run here instead.
        RunInterstitialCallBack();
        return;
    }
    Log::Info("asking for an interstitial");
    AdManager::Instance().ShowInterstitial();
}

void MediumManager::ShowInterstitialInPanel() {
    constexpr int kEvery = 5;
    if (Save().SystemData.value().IsRemoveAD) {
        RunInterstitialCallBack();
        return;
    }
    // Calls one to four raise the count to 1 through 4 and carry on at once; the fifth reaches 5,
    // asks for an ad and resets the count. Calls made with ads removed are not counted.
    if (++showPanelInterstitialADCount < kEvery) {
        RunInterstitialCallBack();
        return;
    }
    Log::Info("asking for an interstitial");
    AdManager::Instance().ShowInterstitial();
    showPanelInterstitialADCount = 0;
}

void MediumManager::RunInterstitialCallBack() const {
    // Calling an empty std::function throws, hence the test. The callback stays set and runs again
    // next time unless it is replaced.
    if (InterstitialCallBack) InterstitialCallBack();
}

// The claim buttons may have gone with their panel while the video played; the gold is paid all the same.
void MediumManager::PermitVideoReward() {
    constexpr int kCoins = 2;
    if (PermitOpenBtn) PermitOpenBtn->SetActive(false);
    if (PermitCloseBtn) PermitCloseBtn->SetActive(true);
    // PermitLevelIndex counts from 1 and the claimed flags from 0, so level 1 marks entry 0.
    ClaimReward(Save().IsGetFreeReward.value(), PermitLevelIndex - 1);
    GameManager::Instance().ChangePlayerGold(PermitGoldCount, kCoins, nullptr);
}

void MediumManager::GetFreeWeaponStoreWeapon() {
    Save().IsUnRevievedFreeWeapon = false;
    if (FreeWeaponItem) FreeWeaponItem->SetActive(false);
    AudioManager::Instance().PlaySound(AudioType::buy);
    // This only opens the reward panel; the gun itself is granted in GetFreeWeapon.
    UIManager::Instance().PushPanel(UIPanelType::UIWeaponRewardPanel);
}

void MediumManager::GetFreeWeapon() {
    AudioManager::Instance().PlaySound(AudioType::equip);
    // A gun must have been selected beforehand, or value() throws.
    const GunData& gun = WeaponStoreSelectGunData.value();
    // Granted before it is equipped, so MainWeapon names a gun that the save holds.
    GrantGun(gun);
    Player().MainWeapon = gun.ID;
    EventCenter::Broadcast(EventTypeEnum::FreshMainWeapon);
    UIManager::Instance().PopPanel("UIWeaponRewardPanel");
}

void MediumManager::GetSignInReward() {
    constexpr int kDays = 3;
    SaveData& data = Save();
    data.SignDate = DateTime::Now();
    // signNum must be set before this call. A value of 3 also ends the sign-in and hides its
    // button; 1 or 2 is just recorded.
    data.SignNum = signNum;
    EventCenter::Broadcast(EventTypeEnum::FreshSignInReward);
    if (data.SignNum == kDays) {
        data.IsSignInAllDone = true;
        EventCenter::Broadcast(EventTypeEnum::HideSignInBtn);
    }
    UIManager::Instance().PushPanel(UIPanelType::UIWeaponRewardPanel);
    EventCenter::Broadcast(EventTypeEnum::FreshAllRedDot);
}

}  // namespace qm
