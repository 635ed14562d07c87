/*
 * Turns an empty reward cell into one concrete reward. Init stores its arguments, then the routine
 * for the kind draws the reward through GetRewardCommon, keeps it in that kind's member and puts
 * its name and picture on the cell. ShowThisReward reveals the cell after its delay. Card builds
 * the card from the kept data later, so Init has to run first, and the kind and its data have to
 * stay in step.
 */
#include "game/stages/RewardItem.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Rect.h"
#include "game/armory/ArmoryRules.h"
#include "game/armory/PaintItem.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/menu/GetRewardCommon.h"

namespace qm {

QM_COMPONENT(RewardItem);

namespace {

constexpr float kPopSeconds = 0.25f;
const Vec3 kSingleIconAt{0, -12, 0};
constexpr float kSingleIconScale = 1.2f;

}  // namespace

void RewardItem::Describe(Fields<RewardItem>& fields) {
    fields.Add("_rewardName", &RewardItem::_rewardName);
    fields.Add("_rewardImg", &RewardItem::_rewardImg);
    fields.Add("_numText", &RewardItem::_numText);
    fields.Add("_card", &RewardItem::_card);
    fields.Add("_paintItem", &RewardItem::_paintItem);
    fields.Add("_tattooFrame", &RewardItem::_tattooFrame);
    fields.Add("_tattooColor", &RewardItem::_tattooColor);
}

void RewardItem::Init(CardEnum kind, int count, Ref<Object> effect, Ref<UICompletePanel> panel, float delay) {
    _cardEnum = kind;
    _count = count;
    _effect = effect;
    _uiPanel = panel;
    _showDelay = delay;
    // The kinds hide different parts, so filling starts from the full layout. UICompletePanel
    // duplicates further cells from a first one that has already been filled.
    if (_rewardImg) _rewardImg->Owner().SetActive(true);
    Show(_card, true);
    if (_numText) _numText->Owner().SetActive(true);
    if (_paintItem) _paintItem->Owner().SetActive(false);
    switch (kind) {
        case CardEnum::WEAPON:
            GetWeaponReward();
            break;
        case CardEnum::SKILL:
            GetSkillReward();
            break;
        case CardEnum::EQUIP:
            GetEquipReward();
            break;
        case CardEnum::WEAPONEQUIP:
            GetWeaponEquipReward();
            break;
        case CardEnum::TATTO:
            GetTattoCard();
            break;
        default:
            throw std::out_of_range("cardEnum");
    }
    StartRoutine(ShowThisReward());
}

RewardCardItem RewardItem::Card() const {
    // Each branch reads the data that its kind's routine stored during Init; value() throws when
    // that data is empty. Guns and skills carry the count, the other kinds go without one.
    RewardCardItem card;
    switch (_cardEnum) {
        case CardEnum::TATTO:
            card.Init(CardEnum::TATTO, _tID);
            break;
        case CardEnum::EQUIP:
            card.Init(CardEnum::EQUIP, _rewardEquipData.value());
            break;
        case CardEnum::WEAPON:
            card.Init(CardEnum::WEAPON, _rewardGunData.value(), _count);
            break;
        case CardEnum::SKILL:
            card.Init(CardEnum::SKILL, _rewardSkillData.value(), _count);
            break;
        case CardEnum::WEAPONEQUIP:
            card.Init(CardEnum::WEAPONEQUIP, _rewardWeaponEquipData.value());
            break;
        default:
            throw std::out_of_range("cardEnum");
    }
    return card;
}

void RewardItem::GetWeaponReward() {
    _rewardGunData = GetRewardCommon::Instance().GetARandomAlreadyHasGunData();
    if (_rewardName) _rewardName->SetText(_rewardGunData->ShowName);
    ShowIcon(MediumManager::Instance().GetGunSprite(_rewardGunData->GunName), true);
}

void RewardItem::GetSkillReward() {
    _rewardSkillData = GetRewardCommon::Instance().GetARandomAlreadyHasSkillData();
    if (!_rewardSkillData) {  // no skill to give: the draw keeps to guns
        // Card and Kind read this later. With SKILL left here, Card would ask for skill data that
        // is empty and throw.
        _cardEnum = CardEnum::WEAPON;
        GetWeaponReward();
        return;
    }
    if (_rewardName) _rewardName->SetText(_rewardSkillData->Name);
    ShowIcon(MediumManager::Instance().GetUISprite(SpriteAtlasEnum::SkillAtlas, _rewardSkillData->Name), false);
}

void RewardItem::GetEquipReward() {
    _rewardEquipData = GetRewardCommon::Instance().GetAEquipData(nullptr, false, 0);
    Show(_card, false);
    if (_rewardName) _rewardName->SetText(_rewardEquipData->Name);
    ShowIcon(MediumManager::Instance().GetUISprite(SpriteAtlasEnum::EquipIconAtlas, _rewardEquipData->Name), false);
}

void RewardItem::GetWeaponEquipReward() {
    _rewardWeaponEquipData = GetRewardCommon::Instance().GetAWeaponEquipData(nullptr, false, 0);
    Show(_card, false);
    if (_rewardName) _rewardName->SetText(_rewardWeaponEquipData->Name);
    ShowIcon(MediumManager::Instance().GetUISprite(SpriteAtlasEnum::EquipIconAtlas, _rewardWeaponEquipData->Name),
             false);
}

void RewardItem::GetTattoCard() {
    _tID = GetRewardCommon::Instance().GetARandomTattoCardID();
    Show(_card, false);
    // The frame is the image on the cell's own object, not a child. Without a frame sprite the
    // present one stays and just takes the colour.
    if (const Ref<Image> frame = Owner().Get<Image>()) {
        if (_tattooFrame) frame->SetSprite(_tattooFrame);
        frame->SetColor(_tattooColor);
    }
    if (_rewardImg) _rewardImg->Owner().SetActive(false);
    if (_numText) _numText->Owner().SetActive(false);
    if (_paintItem) {
        _paintItem->Owner().SetActive(true);
        _paintItem->ShowTattoo(_tID, 0);
    }
    if (_rewardName) {
        _rewardName->SetText(armory::TattooCaption(_tID));
        _rewardName->SetColor(kBlack);
    }
}

// A sprite that is not there yet leaves the template's picture of the kind.
void RewardItem::ShowIcon(const Asset<Sprite>& sprite, bool byParent) {
    if (!_rewardImg) return;
    const Ref<Rect> rect = _rewardImg->Owner().Get<Rect>();
    if (sprite && rect) {
        const Ref<Object> parent = _rewardImg->Owner().Parent();
        // Taken before SetNativeSize, which changes the rect's own width. The picture is then
        // scaled so that its longer side equals this width: a 300 by 150 sprite with a reference
        // of 120 is scaled by 0.4 to 120 by 60.
        const float reference =
            byParent && parent && parent->Get<Rect>() ? parent->Get<Rect>()->Width() : rect->Width();
        _rewardImg->SetSprite(sprite);
        _rewardImg->SetNativeSize();
        const float longest = std::max(rect->Width(), rect->Height());
        if (longest > 0) rect->SetSize(rect->Size() * (reference / longest));
    }
    // A single reward shows no number and gets a larger icon in its own place; other counts are
    // written out.
    if (_count == 1) {
        _rewardImg->Owner().SetLocalPosition(kSingleIconAt);
        _rewardImg->Owner().SetLocalScale(kSingleIconScale);
        if (_numText) _numText->Owner().SetActive(false);
    } else if (_numText) {
        _numText->SetNumber(_count);
    }
}

Routine RewardItem::ShowThisReward() {
    // Scale 0 hides the cell while its object stays active, so UICompletePanel::Collect, which
    // skips inactive cells, still counts it.
    Owner().SetLocalScale(0);
    co_await Seconds(_showDelay);
    AudioManager::Instance().PlaySound(AudioType::jiangli);
    TweenScale(&Owner(), 1, kPopSeconds);
    if (_effect) {
        // The cell's position is read after the wait, at the moment the effect is shown.
        _effect->SetPosition(Owner().Position());
        _effect->SetActive(true);
    }
}

}  // namespace qm
