/*
 * Offers the guns that the player doesn't own yet, for gold or, at price zero, for a video. On
 * start the store collects the guns, makes a card for each by copying a template card, and hands
 * every card its gun; the steps run in this order because the number of cards follows from the
 * number of guns. A card draws its own icon, price and stat bars and handles its own purchase. The
 * chosen gun is left in the MediumManager hub, and the reward panel or the video is opened after
 * that.
 */
#include "game/armory/UIWeaponStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/menu/MenuRules.h"
#include "game/menu/UIMainPanel.h"

namespace qm {

QM_COMPONENT(WeaponStorItem);
QM_COMPONENT(UIWeaponStore);

namespace {

// Bar scales: the strongest gun's firepower, and a common ceiling for the other three stats.
constexpr float kFullFirepower = 1200;
constexpr float kFullStat = 50;
// The pending video pays out a store gun.
constexpr int kStoreVideo = 4;

// A save without a gun table counts as owning nothing.
bool Owned(const SaveData& save, int gunId) { return save.SaveGunDataDic && save.SaveGunDataDic->Contains(gunId); }

}  // namespace

void WeaponStorItem::Describe(Fields<WeaponStorItem>& fields) {
    fields.Add("text_Name", &WeaponStorItem::text_Name);
    fields.Add("btn_Buy", &WeaponStorItem::btn_Buy);
    fields.Add("text_Money", &WeaponStorItem::text_Money);
    fields.Add("obj_Money", &WeaponStorItem::obj_Money);
    fields.Add("adIcon", &WeaponStorItem::adIcon);
    fields.Add("weaponIcon", &WeaponStorItem::weaponIcon);
    fields.Add("PropParent", &WeaponStorItem::PropParent);
}

// Fill of the four bars as a share of full scale: firepower 600, ammunition 30, critical strike 10
// and accuracy 45 give 0.5, 0.6, 0.2 and 0.9. Nothing is clamped, so a stat above its scale gives
// more than 1. The order has to match the rows under PropParent.
std::array<float, 4> WeaponStorItem::BarShares(const GunData& gun) {
    return {gun.Firepower / kFullFirepower, static_cast<float>(gun.Ammunition) / kFullStat,
            gun.CriticalStrike / kFullStat, gun.Accuracy / kFullStat};
}

// May be called again with another gun. The data is stored first because SetShowState reads it.
void WeaponStorItem::Init(const GunData& gun) {
    data = gun;
    GunID = gun.ID;
    price = gun.Price;
    // Runs once per card: a second click handler would make one press buy twice. It also sets the
    // save pointer that the next step uses.
    if (initTime == 0) {
        initTime = 1;
        save = &SaveData::Instance();
        if (btn_Buy) UIEventListener::GET(*btn_Buy).OnClick.Add(this, [this](Object&) { BuyGun(); });
    }
    saveGun = save->SaveGunDataDic ? save->SaveGunDataDic->Find(GunID) : nullptr;
    if (text_Name) text_Name->SetText(gun.ShowName);
    const bool free = price == 0;
    Show(adIcon, free);
    Show(obj_Money, !free);
    if (text_Money) text_Money->SetText(free ? "FREE" : std::to_string(price));
    SetShowState();
}

void WeaponStorItem::SetShowState() {
    if (weaponIcon) {
        const Asset<Sprite> icon = MediumManager::Instance().GetGunSprite(data->GunName);
        // Without a sprite the image is hidden, so the card can't keep showing the picture of a
        // gun it held before.
        weaponIcon->Owner().SetActive(icon != nullptr);
        if (icon) weaponIcon->SetSprite(icon);
    }
    FreshGunPropInfo();
}

void WeaponStorItem::FreshGunPropInfo() {
    if (!PropParent || !data) return;
    // The rows are looked up once. Each adds an entry to both lists, null if the part is missing,
    // so that index i means the same row in sliders, values, shares and shown.
    if (sliders.empty()) {
        for (const Ref<Object>& row : PropParent->Children()) {
            const Ref<Object> slider = row->Find("Slider");
            const Ref<Object> value = row->Find("PropValue");
            sliders.push_back(slider ? slider->Get<Slider>() : nullptr);
            values.push_back(value ? value->Get<Text>() : nullptr);
        }
    }
    const std::array<float, 4> shares = BarShares(*data);
    const std::array<std::string, 4> shown{Format("{}", data->Firepower), std::to_string(data->Ammunition),
                                           Format("{}", data->CriticalStrike), Format("{}", data->Accuracy)};
    // Stops at the shorter of the two: rows beyond the fourth stay as they are, and missing rows
    // are skipped.
    for (size_t i = 0; i < std::min(sliders.size(), shares.size()); ++i) {
        if (sliders[i]) sliders[i]->SetValue(shares[i]);
        if (values[i]) values[i]->SetText(shown[i]);
    }
}

void WeaponStorItem::BuyGun() {
    MediumManager& hub = MediumManager::Instance();
    hub.isFreeRewardWeapon = false;
    if (price > 0) {
        // The gold is taken here, before anything is handed over: a price of 300 is passed as
        // -300. If that fails, the card stays and no gun is stored in the hub.
        if (!GameManager::Instance().ChangePlayerGold(-price, 0, nullptr)) {
            AudioManager::Instance().PlaySound(AudioType::wrong);
            Log::Info("钱不够");
            return;
        }
        AudioManager::Instance().PlaySound(AudioType::buy);
        // Stored before the reward panel is pushed, so the panel opens with the gun already in
        // place.
        hub.WeaponStoreSelectGunData = data;
        UIManager::Instance().PushPanel(UIPanelType::UIWeaponRewardPanel);
        Owner().SetActive(false);
        return;
    }
    hub.WeaponStoreSelectGunData = data;
    // The card stays visible on this path, as nothing has been earned yet; its object goes to the
    // hub along with the gun. WhitchAds has to be set before ShowVideo, since it says what the
    // video pays for.
    hub.FreeWeaponItem = &Owner();
    hub.WhitchAds = kStoreVideo;
    hub.ShowVideo();
}

void UIWeaponStore::Describe(Fields<UIWeaponStore>& fields) {
    fields.Add("weaponStorItem", &UIWeaponStore::weaponStorItem);
    fields.Add("WeaponParent", &UIWeaponStore::WeaponParent);
    fields.Add("btnPanle", &UIWeaponStore::btnPanle);
}

// Leaves out owned guns and those in the sign-in list.
std::vector<GunData> UIWeaponStore::OfferedGuns() {
    const SaveData& save = SaveData::Instance();
    std::vector<GunData> offered;
    for (const GunData& gun : MediumManager::Instance().GetGunDatas()) {
        if (std::ranges::find(menu::kSignInGuns, gun.ID) != menu::kSignInGuns.end() || Owned(save, gun.ID)) continue;
        offered.push_back(gun);
    }
    // By price, then by ID, so that guns of equal price keep a fixed order, which the sort alone
    // wouldn't ensure. Price 500 with ID 7, price 0 with ID 9 and price 500 with ID 3 come out as
    // 9, 3, 7: free guns lead.
    std::ranges::sort(offered, [](const GunData& a, const GunData& b) {
        return std::pair(a.Price, a.ID) < std::pair(b.Price, b.ID);
    });
    return offered;
}

void UIWeaponStore::Start() {
    if (btnPanle) UIEventListener::GET(*btnPanle).OnClick.Add(this, [this](Object&) { BtnPanleClick(); });
    FreshGunDatas();
    SetGunInfo();
    WeaponItemsInit();
}

void UIWeaponStore::FreshGunDatas() {
    gunDatas = OfferedGuns();
    Log::Info("武器个数:{}", gunDatas.size());
}

// The template itself is the first card, hence the loop from 1: four guns need three copies. With
// no guns the template remains as the single entry, and WeaponItemsInit hides it.
void UIWeaponStore::SetGunInfo() {
    if (!weaponStorItem || !WeaponParent) return;
    weaponStorItems = {weaponStorItem};
    for (size_t i = 1; i < gunDatas.size(); ++i) {
        Object& copy = Duplicate(weaponStorItem->Owner(), {.parent = WeaponParent});
        weaponStorItems.emplace_back(copy.Get<WeaponStorItem>());
    }
}

void UIWeaponStore::WeaponItemsInit() {
    for (size_t i = 0; i < weaponStorItems.size(); ++i) {
        const Ref<WeaponStorItem>& card = weaponStorItems[i];
        if (!card) continue;
        // Switched on as well as off, because a bought card has hidden itself.
        card->Owner().SetActive(i < gunDatas.size());
        if (i >= gunDatas.size()) continue;
        // Named after its gun, so that a script can tell the cards apart.
        card->Owner().SetName(gunDatas[i].GunName);
        card->Init(gunDatas[i]);
    }
}

void UIWeaponStore::BtnPanleClick() {
    AudioManager::Instance().PlaySound(AudioType::click);
    if (UIMainPanel::Instance) UIMainPanel::Instance->OpenHome();
}

void UIWeaponStore::OnEnter() {
    ShowInPlace();
    // OnExit leaves the same scale behind, so each opening effect starts from it.
    Owner().SetLocalScale(YZero);
    SetBgEffect(&Owner(), 1, 0, false);
}

void UIWeaponStore::OnExit() {
    Owner().SetLocalScale(YZero);
    HideAway();
}

}  // namespace qm
