/*
 * Fills the wheel's prize views and passes a chosen prize on. An Init uses the same data twice, to
 * draw the name and icon and to rebuild the stored card, so what is shown and what is awarded stay
 * in step. OpenCard gives the stored card to wheel::HandOver, which copies it into the shared
 * MediumManager and pushes the reward panel, so an Init has to come first. On a sector's card,
 * SetPickable opens the choice and GetClick reports it to the UIRotatePanel above.
 */
#include "game/menu/AwardItem.h"

#include "engine/scene/Resources.h"
#include "engine/ui/Rect.h"
#include "game/armory/ArmoryRules.h"
#include "game/armory/PaintItem.h"
#include "game/data/GameDefines.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/UIManager.h"
#include "game/menu/PanelKit.h"
#include "game/menu/UIRotatePanel.h"

namespace qm {

QM_COMPONENT(AwardItem);
QM_COMPONENT(PrizeAddItem);
QM_COMPONENT(PrizeItem);

namespace {

// Skills come in the same number. AwardItem writes this count on the card as the literal "50", so
// a change here needs the same change there.
constexpr int kCardsOfAGun = 50;
constexpr float kGunIconExtra = 20;  // a gun's side view is wider than the square icons
constexpr float kAddIconWidth = 170;
constexpr float kPrizeIconHeight = 120;

Asset<Sprite> CardGround(const char* number) {
    return Resources::Load<Sprite>(std::string(GameDefines::PREFAB_DIRECTORY_CARD) + number);
}
Asset<Sprite> SkillIcon(const SkillData& skill) {
    return Hub().GetUISprite(SpriteAtlasEnum::SkillAtlas, EnumName(skill.SkillTypeEnum));
}
Asset<Sprite> PieceIcon(const std::string& name) { return Hub().GetUISprite(SpriteAtlasEnum::EquipIconAtlas, name); }

/// The icon at its own proportions, scaled evenly to the width or the height given.
void FitIcon(Image& icon, const Asset<Sprite>& sprite, float length, bool byWidth) {
    icon.SetSprite(sprite);
    // Resets the rectangle to the new sprite's own size; without it the previous fit would be
    // measured. A 256 by 128 sprite fitted to a width of 140 becomes 140 by 70.
    icon.SetNativeSize();
    const Ref<Rect> rect = icon.Owner().Get<Rect>();
    if (!rect) return;
    const Vec2 native = rect->GivenSize();
    const float side = byWidth ? native.x : native.y;
    // A side of zero cannot be scaled, so the icon then keeps its native size.
    if (side > 0) rect->SetSize(native * (length / side));
}

}  // namespace

// Only the data field that matches the type is written; the others keep what an earlier card left,
// so a reader has to go by OpenCardType.
void wheel::HandOver(const RewardCardItem& card) {
    MediumManager& hub = Hub();
    hub.OpenCardType = card.Type;
    hub.CardCount = card.Type == CardEnum::WEAPON || card.Type == CardEnum::SKILL ? kCardsOfAGun : 1;
    switch (card.Type) {
        case CardEnum::WEAPON:
            hub.OpenGunData = card.GunData;
            break;
        case CardEnum::SKILL:
            hub.OpenSkillData = card.SkillData;
            break;
        case CardEnum::EQUIP:
            hub.OpenEquipData = card.EquipData;
            break;
        case CardEnum::WEAPONEQUIP:
            hub.OpenWeaponEquipData = card.WeaponEquipData;
            break;
        case CardEnum::TATTO:
            hub.OpenTattoID = card.TottaID;
            break;
        default:
            // Thrown before the push, so no panel opens for such a card.
            throw std::out_of_range("the wheel has no card of money");
    }
    hub.isJustOpenCard = true;
    hub.isRewardShowOpen = false;
    // Last, because PushPanel runs the panel's OnEnter at once, and the hub must already hold this
    // card by then.
    UIManager::Instance().PushPanel(UIPanelType::UIGetRewardPanel);
}

// ---- AwardItem

void AwardItem::Describe(Fields<AwardItem>& fields) {
    fields.Add("_rewardImg", &AwardItem::_rewardImg);
    fields.Add("_tattooSlot", &AwardItem::_tattooSlot);
    fields.Add("tattooCard", &AwardItem::tattooCard);
    fields.Add("text_Name", &AwardItem::text_Name);
    fields.Add("text_Debris", &AwardItem::text_Debris);
    fields.Add("_Icon", &AwardItem::_Icon);
    fields.Add("_Reward", &AwardItem::_Reward);
    fields.Add("btn_Choose", &AwardItem::btn_Choose);
    fields.Add("RefreshSpecialEffect", &AwardItem::RefreshSpecialEffect);
    fields.Add("_InitSize", &AwardItem::_InitSize);
}

void AwardItem::Awake() { _uiRotate = Owner().GetAbove<UIRotatePanel>(); }

void AwardItem::Start() {
    OnClick(btn_Choose, *this, [this] { GetClick(); });
}

// The part common to all kinds. It only switches an existing tattoo preview on or off, so a
// tattoo's card that is refilled with a gun hides the preview and brings the image back.
void AwardItem::Fill(int index, CardEnum kind, const std::string& name, const char* ground, Color nameColor) {
    _index = index;
    if (text_Name) {
        text_Name->SetText(name);
        text_Name->SetColor(nameColor);
    }
    if (_Reward) _Reward->SetSprite(CardGround(ground));
    if (_tattoItem) _tattoItem->Owner().SetActive(kind == CardEnum::TATTO);
    if (_rewardImg) _rewardImg->Owner().SetActive(kind != CardEnum::TATTO);
}

// Makes the preview on the first call and returns the same one afterwards. Without a template or a
// slot the answer is null, which the caller has to check.
PaintItem* AwardItem::TattooPreview() {
    if (!_tattoItem && tattooCard && _tattooSlot)
        _tattoItem = Instantiate(tattooCard, {.parent = _tattooSlot}).Get<PaintItem>();
    return _tattoItem ? _tattoItem.Get() : nullptr;
}

void AwardItem::ShowIcon(const Asset<Sprite>& sprite, float width) {
    if (_rewardImg) FitIcon(*_rewardImg, sprite, width, true);
}

void AwardItem::ShowCount(const char* count, bool mark) {
    if (!text_Debris || !_Icon) return;
    text_Debris->SetText(count);
    _Icon->SetActive(mark);
}

void AwardItem::Init(int index, const GunData& gun) {
    Fill(index, CardEnum::WEAPON, gun.ShowName, "6", kWhite);
    // With the default _InitSize of 120 a gun's icon is 140 wide, against 120 for the other kinds.
    ShowIcon(Hub().GetGunSprite(gun.GunName), static_cast<float>(_InitSize) + kGunIconExtra);
    ShowCount("50", true);
    // Emptied first so that data of a card shown before does not linger beside the new gun.
    _rewardCardItem = {};
    _rewardCardItem.Init(CardEnum::WEAPON, gun, kCardsOfAGun);
}

void AwardItem::Init(int index, const SkillData& skill) {
    Fill(index, CardEnum::SKILL, skill.Name, "6", kWhite);
    ShowIcon(SkillIcon(skill), static_cast<float>(_InitSize));
    ShowCount("50", true);
    _rewardCardItem = {};
    _rewardCardItem.Init(CardEnum::SKILL, skill, kCardsOfAGun);
}

void AwardItem::Init(int index, const EquipData& equip) {
    Fill(index, CardEnum::EQUIP, equip.Name, "1", kWhite);
    ShowIcon(PieceIcon(equip.Name), static_cast<float>(_InitSize));
    ShowCount("1", false);
    _rewardCardItem = {};
    _rewardCardItem.Init(CardEnum::EQUIP, equip);
}

void AwardItem::Init(int index, const WeaponEquipData& part) {
    Fill(index, CardEnum::WEAPONEQUIP, part.Name, "2", kWhite);
    ShowIcon(PieceIcon(part.Name), static_cast<float>(_InitSize));
    ShowCount("1", false);
    _rewardCardItem = {};
    _rewardCardItem.Init(CardEnum::WEAPONEQUIP, part);
}

void AwardItem::Init(int index, int tattooId) {
    Fill(index, CardEnum::TATTO, armory::TattooCaption(tattooId), "7", kBlack);
    ShowCount("1", false);
    // Fill has already switched an earlier preview back on. The card below is stored even when no
    // preview can be made.
    if (PaintItem* preview = TattooPreview()) preview->ShowTattoo(tattooId, index);
    _rewardCardItem = {};
    _rewardCardItem.Init(CardEnum::TATTO, tattooId);
}

// Picks the Init for the card's type; value() throws when the card lacks the data that its type
// promises. The card must not be this object's own Card(), since the chosen Init empties
// _rewardCardItem while its argument may still refer into it.
void AwardItem::Init(int index, const RewardCardItem& card) {
    switch (card.Type) {
        case CardEnum::WEAPON:
            return Init(index, card.GunData.value());
        case CardEnum::SKILL:
            return Init(index, card.SkillData.value());
        case CardEnum::EQUIP:
            return Init(index, card.EquipData.value());
        case CardEnum::WEAPONEQUIP:
            return Init(index, card.WeaponEquipData.value());
        case CardEnum::TATTO:
            return Init(index, card.TottaID);
        default:
            throw std::out_of_range("the wheel has no card of money");
    }
}

void AwardItem::OpenCard() const {
    Play(AudioType::GetBox);
    wheel::HandOver(_rewardCardItem);
}

// Goes by isConceal, which has to be set beforehand. Concealing leaves the stored card alone, so a
// later call without a card brings back the same prize.
void AwardItem::ConcealSprite(const RewardCardItem* card) {
    const Ref<Object> ground = _Reward ? Ref<Object>(&_Reward->Owner()) : nullptr;
    Show(ground, !isConceal);
    if (!isConceal && card) Init(_index, *card);
}

void AwardItem::GetClick() {
    if (!isLucency) return;
    Play(AudioType::Select);
    // Hidden before the wheel is told, so the button cannot be clicked for the same card again.
    Show(btn_Choose, false);
    if (_uiRotate) _uiRotate->PrizeCut(_rewardCardItem);
    if (_Reward) _Reward->Owner().SetActive(false);
}

void AwardItem::SetPickable(bool pickable) {
    isLucency = pickable;
    Show(btn_Choose, pickable);
    // GetClick hid the ground at the last pick, so becoming pickable brings it back; becoming
    // unpickable leaves it as it is.
    if (pickable && _Reward) _Reward->Owner().SetActive(true);
}

void AwardItem::PlayRefreshEffect() const {
    if (RefreshSpecialEffect) RefreshSpecialEffect->Play();
}

// ---- PrizeAddItem

void PrizeAddItem::Describe(Fields<PrizeAddItem>& fields) {
    fields.Add("_rewardImg", &PrizeAddItem::_rewardImg);
    fields.Add("btn_Choose", &PrizeAddItem::btn_Choose);
    fields.Add("_Reward", &PrizeAddItem::_Reward);
    fields.Add("text_Name", &PrizeAddItem::text_Name);
    fields.Add("isLucency", &PrizeAddItem::isLucency);
}

void PrizeAddItem::Start() {
    OnClick(btn_Choose, *this, [this] { GetClick(); });
    _uiRotate = Owner().GetAbove<UIRotatePanel>();
    if (_rewardImg) _rewardImg->SetColor(kWhite);
}

void PrizeAddItem::GetClick() {
    if (!isLucency) return;
    Show(btn_Choose, false);
    // Alpha 0 hides the ground but leaves its object active, whereas the sector card switches the
    // object off.
    if (_Reward) _Reward->SetColor(_Reward->GetColor().WithAlpha(0));
}

void PrizeAddItem::Fill(int index, const std::string& name, const Asset<Sprite>& sprite) {
    _index = index;
    if (text_Name) text_Name->SetText(name);
    // Guns get the same width as the rest here, with no extra: a 256 by 128 icon becomes 170 by
    // 85.
    if (_rewardImg) FitIcon(*_rewardImg, sprite, kAddIconWidth, true);
}

void PrizeAddItem::Init(int index, const GunData& gun) {
    Fill(index, gun.ShowName, Hub().GetGunSprite(gun.GunName));
    card = {};
    card.Init(CardEnum::WEAPON, gun, kCardsOfAGun);
}

void PrizeAddItem::Init(int index, const SkillData& skill) {
    Fill(index, skill.Name, SkillIcon(skill));
    card = {};
    card.Init(CardEnum::SKILL, skill, kCardsOfAGun);
}

void PrizeAddItem::Init(int index, const EquipData& equip) {
    Fill(index, equip.Name, PieceIcon(equip.Name));
    card = {};
    card.Init(CardEnum::EQUIP, equip);
}

void PrizeAddItem::Init(int index, const WeaponEquipData& part) {
    Fill(index, part.Name, PieceIcon(part.Name));
    card = {};
    card.Init(CardEnum::WEAPONEQUIP, part);
}

// ---- PrizeItem

void PrizeItem::Describe(Fields<PrizeItem>& fields) {
    fields.Add("_select", &PrizeItem::_select);
    fields.Add("_hot", &PrizeItem::_hot);
    fields.Add("_frame", &PrizeItem::_frame);
    fields.Add("_rewardImg", &PrizeItem::_rewardImg);
    fields.Add("text_Name", &PrizeItem::text_Name);
    fields.Add("_tattoItem", &PrizeItem::_tattoItem);
}

// An empty sprite stands for a tattoo: it turns on the hot mark and the tattoo view and turns off
// the image, and a sprite does the reverse. The frame is decided separately by the caller.
void PrizeItem::Fill(int index, const std::string& name, const Asset<Sprite>& sprite, bool framed) {
    _index = index;
    if (text_Name) text_Name->SetText(name);
    Show(_frame, framed);
    Show(_hot, !sprite);
    if (_tattoItem) _tattoItem->Owner().SetActive(!sprite);
    if (!_rewardImg) return;
    _rewardImg->Owner().SetActive(static_cast<bool>(sprite));
    // Fitted by height, unlike the other two cards, so a wide gun keeps 120 units of height and
    // takes the width it needs: 256 by 128 becomes 240 by 120.
    if (sprite) FitIcon(*_rewardImg, sprite, kPrizeIconHeight, false);
}

void PrizeItem::Init(int index, const GunData& gun) {
    Fill(index, gun.ShowName, Hub().GetGunSprite(gun.GunName), true);
    card = {};
    card.Init(CardEnum::WEAPON, gun, kCardsOfAGun);
}

void PrizeItem::Init(int index, const SkillData& skill) {
    Fill(index, skill.Name, SkillIcon(skill), true);
    card = {};
    card.Init(CardEnum::SKILL, skill, kCardsOfAGun);
}

void PrizeItem::Init(int index, const EquipData& equip) {
    Fill(index, equip.Name, PieceIcon(equip.Name), false);
    card = {};
    card.Init(CardEnum::EQUIP, equip);
}

void PrizeItem::Init(int index, const WeaponEquipData& part) {
    Fill(index, part.Name, PieceIcon(part.Name), false);
    card = {};
    card.Init(CardEnum::WEAPONEQUIP, part);
}

void PrizeItem::Init(int index, int tattooId) {
    // The null sprite makes Fill switch the tattoo view on before ShowTattoo fills it. This view
    // is never made on demand, so without one only the caption and the hot mark show.
    Fill(index, armory::TattooCaption(tattooId), nullptr, false);
    if (_tattoItem) _tattoItem->ShowTattoo(tattooId, index);
    card = {};
    card.Init(CardEnum::TATTO, tattooId);
}

}  // namespace qm
