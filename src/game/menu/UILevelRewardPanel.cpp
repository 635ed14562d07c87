/*
 * Grants and shows the gift of one gained level, then leads on to whatever is still owed. On entry
 * InitSet works out the level, looks up its gift, hands it to GrantGift and calls the view for its
 * type. The three views share the same objects, so each of them sets the visibility of all three
 * pictures. ClosePanel lowers the shared count of added levels and pushes this panel again while
 * more than one is left, and it sends a box gift on to the reward panel.
 */
#include "game/menu/UILevelRewardPanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/menu/GunShowcase.h"
#include "game/menu/NewPropItem.h"
#include "game/menu/PanelKit.h"
#include "game/menu/RewardRules.h"

namespace qm {

QM_COMPONENT(UILevelRewardPanel);

namespace {

constexpr int kRows = 4;
// Both kinds of rows sit at the same height; a skill's start 105 further along x.
const Vec2 kGunRowsAt{0, -190};
const Vec2 kSkillRowsAt{105, -190};

}  // namespace

void UILevelRewardPanel::Describe(Fields<UILevelRewardPanel>& fields) {
    fields.Add("btn_Close", &UILevelRewardPanel::btn_Close);
    fields.Add("btn_Back", &UILevelRewardPanel::btn_Back);
    fields.Add("btn_Receive", &UILevelRewardPanel::btn_Receive);
    fields.Add("_cardPanel", &UILevelRewardPanel::_cardPanel);
    fields.Add("_weaponName", &UILevelRewardPanel::_weaponName);
    fields.Add("_propItemParent", &UILevelRewardPanel::_propItemParent);
    fields.Add("_tipsText", &UILevelRewardPanel::_tipsText);
    fields.Add("_weaponImg", &UILevelRewardPanel::_weaponImg);
    fields.Add("_skillImg", &UILevelRewardPanel::_skillImg);
    fields.Add("_boxImg", &UILevelRewardPanel::_boxImg);
    fields.Add("_weaponView", &UILevelRewardPanel::_weaponView);
}

void UILevelRewardPanel::Awake() {
    // Replaces the empty showcase the member starts with, now that the view and the picture can be
    // looked up.
    showcase = GunShowcase(_weaponView, _weaponImg ? _weaponImg->Find("Picture") : nullptr);
}

void UILevelRewardPanel::MakeRows(Vec2 at) {
    if (_propItemParent) propItemList = GunShowcase::MakeRows(*_propItemParent, kRows, at);
}

void UILevelRewardPanel::Start() {
    // All three buttons do the same. Receive needs no granting of its own, because InitSet has
    // already called GrantGift by the time it can be clicked.
    for (const Ref<Object>& button : {btn_Back, btn_Close, btn_Receive})
        if (button) UIEventListener::GET(*button).OnClick.Add(this, [this](Object&) { ClosePanel(); });
}

void UILevelRewardPanel::OnEnter() {
    ShowInPlace();
    Owner().SetLocalPosition(kZero);
    GrowBody(_cardPanel);
    InitSet();
}

void UILevelRewardPanel::OnExit() { HideAway(); }

void UILevelRewardPanel::InitSet() {
    AudioManager::Instance().PlaySound(AudioType::levelReward);
    const MediumManager& hub = MediumManager::Instance();
    // ClosePanel lowers AddedLevelCount before it pushes the panel again, so the next entry asks
    // with a different count and can reach the next level's gift.
    const int level = rewards::RewardLevel(SaveData::Instance().PlayerData.value().PlayerLevel, hub.AddedLevelCount);
    _thisGiftData = rewards::GiftOf(level, hub.LevelGiftDatas());
    if (!_thisGiftData) {
        // With no gift stored, the ClosePanel at the end of this routine skips the box step but
        // still follows up further levels.
        StartRoutine(CloseEmpty());
        return;
    }
    const LevelGiftData& gift = *_thisGiftData;
    // Granted before anything is drawn, so the gift does not depend on how the panel is closed.
    // The result is used for guns alone, to announce a changed player power.
    const bool newGun = rewards::GrantGift(gift, SaveData::Instance());
    switch (gift.GiftType) {
        case LevelGiftEnum::WEAPON:
            if (const GunData* gun = hub.FindGun(gift.GiftID)) ShowGun(*gun);
            if (newGun) EventCenter::Broadcast(EventTypeEnum::FreshPlayerPower);
            break;
        case LevelGiftEnum::SKILL:
            if (const SkillData* skill = hub.FindSkill(gift.GiftID)) ShowSkill(*skill);
            break;
        case LevelGiftEnum::BOX:
            // For a box, the gift id is the box's level: it picks the picture here and becomes
            // BoxLevel on closing.
            ShowBox(gift.GiftID);
            break;
    }
}

// Nothing to show or grant: the panel goes once it is on the stack.
Routine UILevelRewardPanel::CloseEmpty() {
    // The two images are components, so their owners are taken, with a null passed on where an
    // image is not set.
    for (const Ref<Object>& part : {_weaponImg, Ref<Object>(_skillImg ? &_skillImg->Owner() : nullptr),
                                    Ref<Object>(_boxImg ? &_boxImg->Owner() : nullptr)})
        Show(part, false);
    co_await NextFrame();
    ClosePanel();
}

void UILevelRewardPanel::ShowGun(const GunData& gun) {
    _newGunData = gun;
    Show(_weaponImg, true);
    if (_skillImg) _skillImg->Owner().SetActive(false);
    if (_boxImg) _boxImg->Owner().SetActive(false);
    if (_tipsText) _tipsText->SetText(MediumManager::Instance().GetLocalText("1066"));
    if (_weaponImg)
        if (const Ref<Image> picture = _weaponImg->GetBelow<Image>())
            if (const Asset<Sprite> icon = MediumManager::Instance().GetGunSprite(gun.GunName))
                picture->SetSprite(icon);
    if (_weaponName) {
        _weaponName->SetText(gun.ShowName);
        // ShowBox hides the name's parent, so the gun and skill views have to show it again.
        Show(_weaponName->Owner().Parent(), true);
    }
    showcase.Show(gun);
    MakeRows(kGunRowsAt);
    // The row number is cast to the property enum, so the rows follow that enum's order from value
    // 0.
    for (int i = 0; i < static_cast<int>(propItemList.size()); ++i)
        if (propItemList[static_cast<std::size_t>(i)])
            propItemList[static_cast<std::size_t>(i)]->Init(gun.ID, static_cast<PropEnum>(i));
}

void UILevelRewardPanel::ShowSkill(const SkillData& skill) {
    _newSkillData = skill;
    Show(_weaponImg, false);
    if (_boxImg) _boxImg->Owner().SetActive(false);
    if (_skillImg) {
        _skillImg->Owner().SetActive(true);
        if (const Asset<Sprite> icon = MediumManager::Instance().GetUISprite(SpriteAtlasEnum::SkillAtlas, skill.Name))
            _skillImg->SetSprite(icon);
    }
    if (_tipsText) _tipsText->SetText(MediumManager::Instance().GetLocalText("1125"));
    if (_weaponName) {
        _weaponName->SetText(skill.Name);
        Show(_weaponName->Owner().Parent(), true);
    }
    MakeRows(kSkillRowsAt);
    // As in ShowGun, but the index becomes a SkillPropEnum, so reordering that enum reorders the
    // rows.
    for (int i = 0; i < static_cast<int>(propItemList.size()); ++i)
        if (propItemList[static_cast<std::size_t>(i)])
            propItemList[static_cast<std::size_t>(i)]->Init(skill.ID, static_cast<SkillPropEnum>(i));
}

void UILevelRewardPanel::ShowBox(int level) {
    Show(_weaponImg, false);
    if (_skillImg) _skillImg->Owner().SetActive(false);
    if (_boxImg) {
        _boxImg->Owner().SetActive(true);
        // A gift id of 2 asks for the picture "Box2"; if the atlas has none, the image keeps the
        // one it had.
        if (const Asset<Sprite> box =
                MediumManager::Instance().GetUISprite(SpriteAtlasEnum::OtherAtlas, Format("Box{}", level)))
            _boxImg->SetSprite(box);
    }
    if (_tipsText) _tipsText->SetText(MediumManager::Instance().GetLocalText("1126"));
    // A box has neither a name nor property rows, so both are hidden.
    if (_weaponName) Show(_weaponName->Owner().Parent(), false);
    Show(_propItemParent, false);
}

// Every close counts as receiving. The next owed gift comes before the box of this one opens over it.
void UILevelRewardPanel::ClosePanel() {
    showcase.Hide();
    UIBase::ClosePanel();
    AudioManager::Instance().PlaySound(AudioType::click);
    MediumManager& hub = MediumManager::Instance();
    hub.isRewardShowOpen = false;
    // With 3 added levels the first close leaves 2 and reopens, the second leaves 1 and reopens,
    // and the third finds nothing more. That makes three showings, and the count rests at 1, not
    // 0.
    const bool more = hub.AddedLevelCount > 1;
    if (more) {
        --hub.AddedLevelCount;
        UIManager::Instance().PushPanel(UIPanelType::UILevelRewardPanel);
    }
    if (_thisGiftData && _thisGiftData->GiftType == LevelGiftEnum::BOX) {
        // The box's level and the flags are set before the push, so that they are in place when
        // the reward panel opens.
        hub.isJustOpenCard = false;
        hub.isOpenRewardPanel = true;
        hub.BoxLevel = _thisGiftData->GiftID;
        UIManager::Instance().PushPanel(UIPanelType::UIGetRewardPanel);
    }
    showcase.Drop();
    // Stays set through a chain of gifts and is cleared by the close that ends it.
    if (!more) hub.isOpenLevelRewardPanel = false;
}

}  // namespace qm
