/*
 * Presents the gun selected in MediumManager, either granting it at once or offering it for a
 * video. OnEnter chooses by isFreeRewardWeapon, so the caller must set both the selection and that
 * flag before pushing the panel. Both ways fill the common display through ShowGun, which copies
 * the selection into `_newGunData` for the steps that follow. Only the grant adds the gun to the
 * saved ones and builds the stat rows.
 */
#include "game/menu/UIWeaponRewardPanel.h"

#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/UIEventListener.h"
#include "game/menu/NewPropItem.h"
#include "game/menu/PanelKit.h"

namespace qm {

QM_COMPONENT(UIWeaponRewardPanel);

namespace {

// The order here is the order of the rows, and the size is the number of rows asked for.
constexpr std::array kRows{PropEnum::Firepower, PropEnum::Ammunition, PropEnum::CriticalStrike, PropEnum::Accuracy};
const Vec2 kRowsAt{0, -190};

}  // namespace

void UIWeaponRewardPanel::Describe(Fields<UIWeaponRewardPanel>& fields) {
    fields.Add("btn_Back", &UIWeaponRewardPanel::btn_Back);
    fields.Add("btn_Close", &UIWeaponRewardPanel::btn_Close);
    fields.Add("btn_Receive", &UIWeaponRewardPanel::btn_Receive);
    fields.Add("btn_ShowAD", &UIWeaponRewardPanel::btn_ShowAD);
    fields.Add("_cardPanel", &UIWeaponRewardPanel::_cardPanel);
    fields.Add("_weaponName", &UIWeaponRewardPanel::_weaponName);
    fields.Add("_propItemParent", &UIWeaponRewardPanel::_propItemParent);
    fields.Add("_tipsText", &UIWeaponRewardPanel::_tipsText);
    fields.Add("_weaponImg", &UIWeaponRewardPanel::_weaponImg);
    fields.Add("_titleText", &UIWeaponRewardPanel::_titleText);
    fields.Add("_weaponView", &UIWeaponRewardPanel::_weaponView);
}

void UIWeaponRewardPanel::Awake() {
    showcase = GunShowcase(_weaponView, _weaponImg ? _weaponImg->Find("Picture") : nullptr);
}

void UIWeaponRewardPanel::Start() {
    // All three buttons merely close the panel: a granted gun has already been added on entry, so
    // receiving needs no further step.
    for (const Ref<Object>& button : {btn_Back, btn_Close, btn_Receive}) {
        if (button)
            UIEventListener::GET(*button).OnClick.Add(this, [this](Object&) {
                Click();
                ClosePanel();
            });
    }
    if (btn_ShowAD)
        UIEventListener::GET(*btn_ShowAD).OnClick.Add(this, [this](Object&) {
            Click();
            ReceivedFreeWeapon();
        });
}

void UIWeaponRewardPanel::OnEnter() {
    ShowInPlace();
    GrowBody(_cardPanel);
    // Removes the model of an earlier visit before either mode shows its own.
    showcase.Drop();
    if (MediumManager::Instance().isFreeRewardWeapon) {
        ShowFreeWeapon();
    } else {
        AudioManager::Instance().PlaySound(AudioType::levelReward);
        GetWeapon();
    }
}

// Leaves `_newGunData` empty when no gun is selected, which GetWeapon tests before it grants. A
// gun without a sprite keeps the picture shown before.
void UIWeaponRewardPanel::ShowGun() {
    _newGunData = MediumManager::Instance().WeaponStoreSelectGunData;
    if (!_newGunData) return;
    showcase.Show(*_newGunData);
    if (_weaponName) _weaponName->SetText(_newGunData->ShowName);
    if (_weaponImg)
        if (const Ref<Object> icon = _weaponImg->Find("Picture"))
            if (const Ref<Image> picture = icon->Get<Image>())
                if (const Asset<Sprite> sprite = MediumManager::Instance().GetGunSprite(_newGunData->GunName))
                    picture->SetSprite(sprite);
}

// Sets every part that GetWeapon also sets, because the same panel may have been used for a grant
// earlier.
void UIWeaponRewardPanel::ShowFreeWeapon() {
    if (_titleText) _titleText->SetText(MediumManager::Instance().GetLocalText("1112"));
    Show(btn_ShowAD, true);
    Show(btn_Receive, false);
    if (_tipsText) _tipsText->Owner().SetActive(false);
    Show(_propItemParent, false);
    Show(_weaponImg, true);
    ShowGun();
}

// The rows are shown again: an offer seen before in this panel hid them.
void UIWeaponRewardPanel::GetWeapon() {
    MediumManager& hub = MediumManager::Instance();
    if (_titleText) _titleText->SetText(hub.GetLocalText("1155"));
    Show(btn_ShowAD, false);
    Show(btn_Receive, true);
    Show(_weaponImg, true);
    if (_tipsText) {
        _tipsText->Owner().SetActive(true);
        _tipsText->SetText(hub.GetLocalText("1153"));
    }
    // ShowGun must come before the grant, since it fills `_newGunData`.
    ShowGun();
    if (!_newGunData) return;
    // The grant happens on entry, before any tap, so each call of GetWeapon grants once more.
    hub.AddGunDataInSaveGunDataDic(*_newGunData);
    if (!_propItemParent) return;
    propItemList = GunShowcase::MakeRows(*_propItemParent, static_cast<int>(kRows.size()), kRowsAt);
    for (size_t i = 0; i < propItemList.size(); ++i) {
        // `i` indexes `kRows` too, so the list must not be longer than the number of rows asked
        // for.
        if (propItemList[i]) propItemList[i]->Init(*_newGunData, kRows[i]);
    }
}

void UIWeaponRewardPanel::ReceivedFreeWeapon() {
    MediumManager& hub = MediumManager::Instance();
    if (!hub.isFreeRewardWeapon) {
        ClosePanel();
        return;
    }
    // Clearing the flag before the video starts means that a second tap takes the branch above and
    // closes the panel.
    hub.isFreeRewardWeapon = false;
    // Puts the gun shown here back as the selection, so the hub holds this one when the video
    // starts.
    hub.WeaponStoreSelectGunData = _newGunData;
    hub.FreeWeaponItem = nullptr;
    hub.WhitchAds = 7;
    hub.ShowVideo();
}

// The model is dropped here and again in OnExit, so that it goes whichever way the panel is left.
void UIWeaponRewardPanel::ClosePanel() {
    UIBase::ClosePanel();
    showcase.Drop();
}

// A grant paid by a video pops the panel by name, so its model goes here too: left behind, it would spoil the icons
// that other guns snapshot later.
void UIWeaponRewardPanel::OnExit() {
    showcase.Drop();
    HideAway();
}

}  // namespace qm
