/*
 * Fills the armory's gun cards and stat rows from the gun table, the save and MediumManager. A
 * card is set up by Init, which looks up the saved gun and lets SetShowState pick the icon and the
 * owned or unknown look; owned cards go on to their card count, level and four bars. SelectWeapon
 * writes the choice into the player's save, moves the mark through the hub's SelectWeaponItem and
 * tells the other panels by events. A stat row gathers a base value and an equipment bonus and
 * passes both to Fill.
 */
#include "game/armory/WeaponItem.h"

#include <cctype>

#include "engine/ui/Rect.h"
#include "game/armory/ArmoryRules.h"
#include "game/data/GameDefines.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/menu/PanelKit.h"

namespace qm {

QM_COMPONENT(WeaponItem);
QM_COMPONENT(PropItem);

namespace {

constexpr float kSpinSeconds = 2;

std::string CaseOf(std::string_view name, int (*change)(int)) {
    // The cast to unsigned char is needed because the C case functions are undefined for negative
    // char values.
    std::string result(name);
    for (char& c : result) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

void WeaponItem::Describe(Fields<WeaponItem>& fields) {
    fields.Add("text_Name", &WeaponItem::text_Name);
    fields.Add("text_Level", &WeaponItem::text_Level);
    fields.Add("text_Money", &WeaponItem::text_Money);
    fields.Add("btn_Buy", &WeaponItem::btn_Buy);
    fields.Add("Activated", &WeaponItem::Activated);
    fields.Add("unknowBg", &WeaponItem::unknowBg);
    fields.Add("newBg", &WeaponItem::newBg);
    fields.Add("PropParent", &WeaponItem::PropParent);
    fields.Add("text_Cardnum", &WeaponItem::text_Cardnum);
    fields.Add("slider_Card", &WeaponItem::slider_Card);
    fields.Add("scanLight", &WeaponItem::scanLight);
    fields.Add("image_Select", &WeaponItem::image_Select);
    fields.Add("btn_Select", &WeaponItem::btn_Select);
    fields.Add("weaponIcon", &WeaponItem::weaponIcon);
    fields.Add("loading", &WeaponItem::loading);
    fields.Add("Gun3DItemParent", &WeaponItem::Gun3DItemParent);
}

void WeaponItem::Start() {
    if (btn_Select) UIEventListener::GET(*btn_Select).OnClick.Add(this, [this](Object&) { SelectWeapon(); });
}

// Owned means that the save has an entry for the gun; SelectWeapon asks for a GunHave other than 0
// on top of that.
bool WeaponItem::IsOwned() const {
    const auto& owned = SaveData::Instance().SaveGunDataDic;
    return owned && owned->Contains(GunID);
}

// Rebinds the card to a gun. The mark is taken off at the end even for the main weapon, so a
// caller that wants it must set it afterwards.
void WeaponItem::Init(const GunData& gunData) {
    data = gunData;
    GunID = data.ID;
    // The card can be bound again and again, but the buy button must get its listener only once,
    // or one press would count several times.
    if (initTime == 0) {
        if (btn_Buy) UIEventListener::GET(*btn_Buy).OnClick.Add(this, [this](Object&) { BuyGun(); });
        initTime = 1;
    }
    auto& owned = Save().SaveGunDataDic;
    saveGun = owned ? owned->Find(GunID) : nullptr;
    // A gun without an entry in the save is shown at level 0.
    SetText(text_Level, armory::LevelText(saveGun ? saveGun->GunLevel : 0));
    SetText(text_Name, data.ShowName);
    SetText(text_Money, std::to_string(data.Price));
    price = data.Price;
    SetShowState();
    SetSelectActive(false);
}

// Chooses the look for the current gun. The hub's own gun sprite comes first, then the one in the
// weapon atlas; with neither, the icon is hidden and newBg takes its place.
void WeaponItem::SetShowState() {
    Show(newBg, false);
    const MediumManager& hub = MediumManager::Instance();
    Asset<Sprite> icon = hub.GetGunSprite(data.GunName);
    if (!icon) icon = hub.GetUISprite(SpriteAtlasEnum::WeaponAtlas, data.GunName);
    if (icon) {
        SetIcon(icon);
    } else {
        if (weaponIcon) weaponIcon->Owner().SetActive(false);
        Show(newBg, true);
    }
    const bool owned = IsOwned();
    if (owned) FreshCardInfo();
    Show(Activated, owned);
    Show(btn_Select, owned);
    Show(unknowBg, !owned);
}

// Also turns the icon object on, since SetShowState hides it for a gun that had no picture yet.
void WeaponItem::SetIcon(Asset<Sprite> sprite) {
    if (!weaponIcon) return;
    weaponIcon->SetSprite(std::move(sprite));
    weaponIcon->Owner().SetActive(true);
}

void WeaponItem::SetSelectActive(bool active) {
    if (image_Select) image_Select->Owner().SetActive(active);
}

void WeaponItem::FreshCardInfo() {
    auto& owned = Save().SaveGunDataDic;
    // Looked up again, as the gun may have entered the save since Init.
    saveGun = owned ? owned->Find(GunID) : nullptr;
    if (!saveGun) return;
    const int level = saveGun->GunLevel;
    SetText(text_Cardnum, armory::CardCountText(saveGun->GunCardNum, level));
    const float bar = armory::CardBarValue(saveGun->GunCardNum, level);
    if (slider_Card) slider_Card->SetValue(bar);
    // The light appears once the bar is full, that is at a value of 1 or more.
    Show(scanLight, bar >= 1);
    SetText(text_Level, armory::LevelText(level));
    FreshGunPropInfo();
}

// Finds the slider of one stat row on first use and keeps it. The index must be 0 to 3, as at()
// throws beyond that; a row that is missing gives null and is looked for again next time.
Ref<Slider> WeaponItem::StatBar(int index) {
    Ref<Slider>& bar = statBars.at(static_cast<size_t>(index));
    if (!bar && PropParent && index < PropParent->ChildCount()) {
        if (const Ref<Object> slider = PropParent->Child(index).Find("Slider")) bar = slider->Get<Slider>();
    }
    return bar;
}

// Sets each bar to base plus bonus as a share of this gun's own maximum: 800 firepower with a
// bonus of 100 and a maximum of 1200 fills 0.75. The order of the array must match the order of
// the rows under PropParent.
void WeaponItem::FreshGunPropInfo() {
    if (!IsOwned()) return;
    const MediumManager& hub = MediumManager::Instance();
    const GunPropValue value = hub.GetGunPropValueByID(GunID);
    const GunPropValue bonus = hub.GetGunEquipAddPropValueByID(GunID);
    const GunPropValue most = hub.GetGunPropMaxValueByID(GunID);
    const float bars[] = {
        (value.firepower + bonus.firepower) / most.firepower,
        static_cast<float>(value.ammunition + bonus.ammunition) / static_cast<float>(most.ammunition),
        (value.criticalStrike + bonus.criticalStrike) / most.criticalStrike,
        (value.accuracy + bonus.accuracy) / most.accuracy,
    };
    for (int i = 0; i < 4; ++i)
        if (const Ref<Slider> bar = StatBar(i)) bar->SetValue(bars[i]);
}

// Makes this gun the main weapon. One that cannot be equipped gets the wrong sound, and the gun
// already in that place gets the equip sound but changes nothing.
void WeaponItem::SelectWeapon() {
    AudioManager& audio = AudioManager::Instance();
    if (!IsOwned() || Save().SaveGunDataDic->At(GunID).GunHave == 0) {
        audio.PlaySound(AudioType::wrong);
        return;
    }
    audio.PlaySound(AudioType::equip);
    PlayerData& player = Save().PlayerData.value();
    if (player.MainWeapon == GunID) return;
    // The same gun must not fill both places, so picking the secondary swaps them: with main 3 and
    // sub 5, picking 5 leaves main 5 and sub 3. Any other pick leaves the secondary alone.
    if (player.SubWeapon == GunID) player.SubWeapon = player.MainWeapon;
    player.MainWeapon = GunID;
    Show(newBg, false);
    MediumManager& hub = MediumManager::Instance();
    // The old card loses its mark before the hub forgets it; after that nothing here could reach
    // it.
    if (hub.SelectWeaponItem) hub.SelectWeaponItem->SetSelectActive(false);
    hub.SelectWeaponItem = this;
    SetSelectActive(true);
    EventCenter::Broadcast(EventTypeEnum::SelectMyWeapon);
    EventCenter::Broadcast(EventTypeEnum::FreshAllShowPaint);
    StartRoutine(FreshWeaponIcon());
}

// Ends after a frame when the icon already has a sprite. Otherwise it waits until the hub holds
// one for the gun, such as a finished snapshot, then shows it and removes the loading sign.
Routine WeaponItem::FreshWeaponIcon() {
    if (weaponIcon && weaponIcon->GetSprite()) {
        co_await NextFrame();
        co_return;
    }
    const std::string name = data.GunName;
    co_await Until([name] { return static_cast<bool>(MediumManager::Instance().GetGunSprite(name)); });
    SetIcon(MediumManager::Instance().GetGunSprite(name));
    HideLoading();
}

// Adds the gun to the save and redraws the card as owned. SelectWeapon refuses a gun without an
// entry, so a new gun has to pass through here first.
void WeaponItem::GetGun() {
    if (saveGun) return;
    saveGun = &(Made(Save().SaveGunDataDic)[GunID] = SaveGunData(0, 1));
    SetShowState();
}

// Gives the world origin when the slider or its Background is missing, which a caller cannot tell
// from a real position there.
Vec3 WeaponItem::GetCardBGPos() const {
    const Ref<Object> back = slider_Card ? slider_Card->Owner().Find("Background") : nullptr;
    return back ? back->Position() : kZero;
}

Vec2 WeaponItem::getCardBGSizeDetla() const {
    const Ref<Object> back = slider_Card ? slider_Card->Owner().Find("Background") : nullptr;
    return back ? Rect::Of(*back).Size() : Vec2(0);
}

void WeaponItem::ShowLoading() {
    if (!loading) return;
    loading->SetActive(true);
    if (loading->ChildCount() == 0) return;
    // Each loop is a half turn that starts over, so the jump back goes unseen only if the picture
    // looks the same upside down.
    loadingSpin = TweenLocalAngles(&loading->Child(0), {0, 0, 180}, kSpinSeconds)
                      .SetEase(Ease::Linear)
                      .SetLoops(kForever, LoopKind::Restart);
}

void WeaponItem::HideLoading() {
    loadingSpin.Kill();
    Show(loading, false);
}

void WeaponItem::BuyGun() {
    price = 0;
    GameManager::Instance().ChangePlayerGold(-price, 2, nullptr);
    UIManager::Instance().PushPanel(UIPanelType::UIWeaponRewardPanel);
    GetGun();
    SelectWeapon();
}

// Puts the gun's preview under Gun3DItemParent, which keeps two children at most. With X at place
// 1, asking for Y removes the child at place 0, so that X moves up and Y comes after it; asking
// for X again does nothing.
void WeaponItem::Add3DWeapon() {
    if (!Gun3DItemParent) return;
    if (Gun3DItemParent->ChildCount() > 1 && Gun3DItemParent->Child(1).Name() == data.GunName) return;
    if (Gun3DItemParent->ChildCount() >= 2) Gun3DItemParent->Child(0).Destroy();
    const auto preview = Resources::Load<Template>(GameDefines::PREFAB_DIRECTORY_GUNPREVIEW + data.GunName);
    // The name set here is what the check at the top compares on the next call.
    Instantiate(preview, {.parent = Gun3DItemParent}).SetName(data.GunName);
}

void PropItem::Describe(Fields<PropItem>& fields) {
    fields.Add("PercentSlider", &PropItem::PercentSlider);
    fields.Add("PercentFill", &PropItem::PercentFill);
    fields.Add("text_Name", &PropItem::text_Name);
    fields.Add("Image_Prop", &PropItem::Image_Prop);
    fields.Add("text_PropValue", &PropItem::text_PropValue);
}

// Player stats are measured against fixed maxima: health of 1500 with a bonus of 250 over 2500
// fills 0.7 of the bar.
void PropItem::Init(PlayerPropEnum prop) {
    const MediumManager& hub = MediumManager::Instance();
    const PlayerPropValue base = hub.GetPlayerPropValue();
    const PlayerPropValue bonus = hub.GetPlayerEquipAddPropValue();
    const PropColors& colors = hub.ColorInfo;
    switch (prop) {
        case PlayerPropEnum::DEFENSE:
            return Fill("DEFENSE", "1057", base.defence, bonus.defence, 90, colors.DamagePropColor);
        case PlayerPropEnum::HEALTH:
            return Fill("HEALTH", "1127", base.health, bonus.health, 2500, colors.BulletPropColor);
        case PlayerPropEnum::AGILE:
            return Fill("AGILE", "1128", base.moveSpeed, bonus.moveSpeed, 200, colors.CriticPropColor);
        case PlayerPropEnum::DAMAGE:
            return Fill("DAMAGE", "1129", base.damage, bonus.damage, 2000, colors.AccuracyPropColor);
    }
}

// Shows a stat of the main weapon as it is at this moment, so the row must be filled again after
// another gun is selected. The maxima are the same for every gun, unlike those of the cards, so
// the two kinds of bar can differ for one gun.
void PropItem::Init(PropEnum prop) {
    if (prop == PropEnum::None) return;
    const MediumManager& hub = MediumManager::Instance();
    const int gun = SaveData::Instance().PlayerData->MainWeapon;
    const GunPropValue base = hub.GetGunPropValueByID(gun);
    const GunPropValue bonus = hub.GetGunEquipAddPropValueByID(gun);
    const PropColors& colors = hub.ColorInfo;
    switch (prop) {
        case PropEnum::None:
            return;
        case PropEnum::Firepower:
            return Fill("Firepower", "1106", base.firepower, bonus.firepower, 2500, colors.DamagePropColor);
        case PropEnum::Ammunition:
            return Fill("Ammunition", "1107", static_cast<float>(base.ammunition), static_cast<float>(bonus.ammunition),
                        300, colors.BulletPropColor);
        case PropEnum::CriticalStrike:
            return Fill("CriticalStrike", "1108", base.criticalStrike, bonus.criticalStrike, 300,
                        colors.CriticPropColor);
        case PropEnum::Accuracy:
            return Fill("Accuracy", "1109", base.accuracy, bonus.accuracy, 100, colors.AccuracyPropColor);
    }
}

// Shared by both Init forms. The one name serves twice: CriticalStrike becomes the label
// CRITICALSTRIKE and the sprite name criticalstrike.
void PropItem::Fill(std::string_view name, const std::string& textId, float base, float bonus, float maximum,
                    Color color) {
    if (text_Name) mTextAdd_Name = text_Name->Owner().Get<mTextAdd>();
    LastName = CaseOf(name, ::toupper);
    SetText(text_Name, LastName);
    if (Image_Prop) {
        // When the atlas has no such sprite, the row keeps the picture it had.
        if (Asset<Sprite> icon =
                MediumManager::Instance().GetUISprite(SpriteAtlasEnum::OtherAtlas, CaseOf(name, ::tolower)))
            Image_Prop->SetSprite(std::move(icon));
    }
    if (PercentSlider) PercentSlider->SetValue((base + bonus) / maximum);
    // A label that carries an mTextAdd is also given the text id; one without it keeps the
    // upper-case name set above.
    if (mTextAdd_Name) mTextAdd_Name->SetValue(textId, "");
    SetText(text_PropValue, armory::PropValueText(base, bonus));
    if (PercentFill) PercentFill->SetColor(color);
}

}  // namespace qm
