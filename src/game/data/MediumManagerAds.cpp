// The grants that the ad wrapper calls once a rewarded video has paid out.
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIManager.h"

namespace qm {

void MediumManager::PermitVideoReward() {
    if (PermitOpenBtn) PermitOpenBtn->SetActive(false);
    if (PermitCloseBtn) PermitCloseBtn->SetActive(true);
    Save().IsGetFreeReward.value().at(PermitLevelIndex - 1) = true;
    GameManager::Instance().ChangePlayerGold(PermitGoldCount, 2, nullptr);
}

void MediumManager::GetFreeWeaponStoreWeapon() {
    Save().IsUnRevievedFreeWeapon = false;
    if (FreeWeaponItem) FreeWeaponItem->SetActive(false);
    AudioManager::Instance().PlaySound(AudioType::buy);
    UIManager::Instance().PushPanel(UIPanelType::UIWeaponRewardPanel);
}

void MediumManager::GetFreeWeapon() {
    AudioManager::Instance().PlaySound(AudioType::equip);
    const GunData& gun = WeaponStoreSelectGunData.value();
    GrantGun(gun);
    Player().MainWeapon = gun.ID;
    EventCenter::Broadcast(EventTypeEnum::FreshMainWeapon);
    UIManager::Instance().PopPanel("UIWeaponRewardPanel");
}

void MediumManager::GetSignInReward() {
    Save().SignDate = DateTime::Now();
    Save().SignNum = signNum;
    EventCenter::Broadcast(EventTypeEnum::FreshSignInReward);
    if (Save().SignNum == 3) {
        Save().IsSignInAllDone = true;
        EventCenter::Broadcast(EventTypeEnum::HideSignInBtn);
    }
    UIManager::Instance().PushPanel(UIPanelType::UIWeaponRewardPanel);
    EventCenter::Broadcast(EventTypeEnum::FreshAllRedDot);
}

}  // namespace qm
