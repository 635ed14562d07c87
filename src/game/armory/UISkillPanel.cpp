/*
 * Fills and drives the skills tab, where skills picked from a list go into the slots of the bar
 * and are upgraded there. Opening it loads the skill table once, refreshes the filled slots, fills
 * the list entries and then the slots, in that order, because the slots point back at the entries.
 * A click on an entry lets the armory rules choose the slot and then updates slot, mark and
 * highlight together. Levels and cards live in the save by skill id, and id n is expected at index
 * n - 1 of the table.
 */
#include "game/armory/UISkillPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "game/armory/SkillRules.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/menu/PanelKit.h"

namespace qm {

QM_COMPONENT(SkillItem);
QM_COMPONENT(SkillSelectItem);
QM_COMPONENT(UISkillPanel);

namespace {

// How long the arrow buttons take to carry the list to either end.
constexpr float kScrollSeconds = 0.1f;
constexpr int kUpgradeCoins = 2;

std::string LevelText(int level) { return "LV" + std::to_string(level); }

/// The owned record of a skill, made at level 1 when there is none.
SaveSkillData& OwnedSkill(int id) {
    // Asking for a missing record also creates it, so a mere read for display can write to the
    // save.
    auto& owned = Made(SaveData::Instance().SaveSkillDataDic);
    if (SaveSkillData* record = owned.Find(id)) return *record;
    return owned[id] = SaveSkillData(1, 1);
}

}  // namespace

void SkillItem::Describe(Fields<SkillItem>& fields) {
    fields.Add("Unlock", &SkillItem::Unlock);
    fields.Add("Lock", &SkillItem::Lock);
    fields.Add("text_Name", &SkillItem::text_Name);
    fields.Add("text_Level", &SkillItem::text_Level);
    fields.Add("image_Icon", &SkillItem::image_Icon);
    fields.Add("btn_Select", &SkillItem::btn_Select);
    fields.Add("Equipment", &SkillItem::Equipment);
    fields.Add("text_LockText", &SkillItem::text_LockText);
}

void SkillItem::Init(int id, const SkillData& skill) {
    SkillID = id;
    skillData = skill;
    // A locked skill shows its picture in grey under the lock.
    const bool locked = Player().PlayerLevel < skill.LevelLimit;
    if (image_Icon) {
        image_Icon->SetSprite(MediumManager::Instance().GetUISprite(SpriteAtlasEnum::SkillAtlas, skill.Name));
        image_Icon->grey = locked;
    }
    // Reaching the limit is enough: with a limit of 5, level 4 is locked and level 5 is not. The
    // early return below matters, since OwnedSkill would otherwise give the player a record of a
    // locked skill.
    if (locked) {
        Show(Unlock, false);
        Show(Lock, true);
        SetText(text_LockText, armory::SkillLockText(skill.LevelLimit));
        unlocked = false;
        return;
    }
    Show(Unlock, true);
    Show(Lock, false);
    SetText(text_Name, skill.Name);
    unlocked = true;
    SetText(text_Level, LevelText(OwnedSkill(SkillID).SkillLevel));
}

// The button and the mark exclude each other, so a skill on the bar cannot be chosen again from
// its own card.
void SkillItem::SetSkillStatus(bool isEquip) {
    Show(Equipment, isEquip);
    Show(btn_Select, !isEquip);
}

void SkillSelectItem::Describe(Fields<SkillSelectItem>& fields) {
    fields.Add("All", &SkillSelectItem::All);
    fields.Add("SkillName", &SkillSelectItem::SkillName);
    fields.Add("SkillLevel", &SkillSelectItem::SkillLevel);
    fields.Add("SkillIcon", &SkillSelectItem::SkillIcon);
    fields.Add("text_CD", &SkillSelectItem::text_CD);
    fields.Add("CDNum", &SkillSelectItem::CDNum);
    fields.Add("MoneyNum", &SkillSelectItem::MoneyNum);
    fields.Add("btn_Upgrade", &SkillSelectItem::btn_Upgrade);
    fields.Add("btn_Click", &SkillSelectItem::btn_Click);
    fields.Add("Select", &SkillSelectItem::Select);
    fields.Add("text_CardNum", &SkillSelectItem::text_CardNum);
    fields.Add("slider_Card", &SkillSelectItem::slider_Card);
    fields.Add("_scanLight", &SkillSelectItem::_scanLight);
    fields.Add("_gradeUpEffect", &SkillSelectItem::_gradeUpEffect);
}

void SkillSelectItem::Start() {
    if (btn_Upgrade) UIEventListener::GET(*btn_Upgrade).OnClick.Add(this, [this](Object&) { UpgradeSkill(); });
}

// A slot with SkillID 0 must not ask for its record, as OwnedSkill would then make one for id 0.
SaveSkillData& SkillSelectItem::Record() const { return OwnedSkill(SkillID); }

void SkillSelectItem::Init(const SkillData& skill) {
    // The data and the id are stored first, because the record, the texts and the price below are
    // all looked up through them.
    skillData = skill;
    SkillID = skill.ID;
    SetText(SkillName, skill.Name);
    const SaveSkillData& record = Record();
    if (SkillIcon) SkillIcon->SetSprite(MediumManager::Instance().GetUISprite(SpriteAtlasEnum::SkillAtlas, skill.Name));
    SetText(SkillLevel, LevelText(record.SkillLevel));
    FreshSkillInfo();
    ComputeUpgradeMoney();
    SetItemStatus(true);
}

void SkillSelectItem::FreshSkillInfo() {
    // A slot that has never been given a skill has nothing to show. Emptying a slot later does not
    // clear this field.
    if (!skillData) return;
    const MediumManager& hub = MediumManager::Instance();
    const SaveSkillData& record = Record();
    const SkillPropValue value = hub.GetSkillPropValueByID(SkillID);
    Log::Info("技能属性信息：Damage:{} CD:{} Duration:{} Range:{}", value.damage, value.cd, value.duration,
              value.range);
    const armory::SkillHeadline headline = armory::HeadlineOf(skillData->SkillTypeEnum, value);
    SetText(text_CD, headline.caption);
    SetText(CDNum, std::to_string(headline.number));
    // The need depends on the current level. A player with 3 cards and a need of 10 reads 3/10.
    const int needed = armory::SkillCardsNeeded(hub.SkillPropRange, record.SkillLevel);
    SetText(text_CardNum, std::to_string(record.SkillCard) + "/" + std::to_string(needed));
    const float bar = armory::SkillCardBar(hub.SkillPropRange, record);
    if (slider_Card) slider_Card->SetValue(bar);
    // UpgradeSkill runs this method again, so the light is judged anew from the cards left and the
    // need of the new level.
    Show(_scanLight, bar >= 1);
}

void SkillSelectItem::ComputeUpgradeMoney() {
    // The price follows from the level alone and goes stale when the level changes.
    upgradeMoney = armory::SkillUpgradePrice(Record().SkillLevel);
    SetText(MoneyNum, std::to_string(upgradeMoney));
}

void SkillSelectItem::SetItemStatus(bool shown) { Show(All, shown); }

void SkillSelectItem::SetClickStatus(bool highlighted) { Show(Select, highlighted); }

// Null without a slider. The two getters below then answer with a zero position and a zero size.
Ref<Object> SkillSelectItem::CardBackground() const {
    return slider_Card ? slider_Card->Owner().Find("Background") : nullptr;
}

Vec3 SkillSelectItem::GetCardBGPos() const {
    const Ref<Object> background = CardBackground();
    return background ? background->Position() : kZero;
}

Vec2 SkillSelectItem::getCardBGSizeDetla() const {
    const Ref<Object> background = CardBackground();
    return background ? Rect::Of(*background).Size() : Vec2(0);
}

// Cards are checked before money, because ChangePlayerMoney is the step that charges the player.
// The record changes after both tests have passed, so a refused upgrade leaves level and cards as
// they were.
void SkillSelectItem::UpgradeSkill() {
    if (!skillData) return;
    AudioManager& audio = AudioManager::Instance();
    SaveSkillData& record = Record();
    const int level = record.SkillLevel;
    const int needed = armory::SkillCardsNeeded(MediumManager::Instance().SkillPropRange, level);
    if (record.SkillCard < needed) {
        Log::Info("碎片不足");
        EventCenter::Broadcast(EventTypeEnum::ShowTips, std::string("1161"));
        if (slider_Card)
            EventCenter::Broadcast(EventTypeEnum::ShowNotEnoughTips, GetCardBGPos(), getCardBGSizeDetla(),
                                   Ref<Object>(&slider_Card->Owner()));
        audio.PlaySound(AudioType::wrong);
        return;
    }
    upgradeMoney = armory::SkillUpgradePrice(level);
    if (!GameManager::Instance().ChangePlayerMoney(-upgradeMoney, kUpgradeCoins)) {
        audio.PlaySound(AudioType::wrong);
        Log::Info("钱不够");
        return;
    }
    if (_gradeUpEffect) {
        // Switched off first so that the effect starts over when it is still active from the
        // previous upgrade.
        _gradeUpEffect->SetActive(false);
        _gradeUpEffect->SetActive(true);
    }
    audio.PlaySound(AudioType::gradeup);
    // The need was worked out for the level being left: 12 cards against a need of 10 leave 2, and
    // then the level rises by one.
    record.SkillCard -= needed;
    record.SkillLevel = level + 1;
    SetText(SkillLevel, LevelText(record.SkillLevel));
    // Price, card count and bar all depend on the level, so they are redrawn after the record has
    // changed.
    ComputeUpgradeMoney();
    FreshSkillInfo();
}

void UISkillPanel::Describe(Fields<UISkillPanel>& fields) {
    fields.Add("skillSelectItems", &UISkillPanel::skillSelectItems);
    fields.Add("SkillItem", &UISkillPanel::SkillItem);
    fields.Add("SkillItemPool", &UISkillPanel::SkillItemPool);
    fields.Add("_skillScrollView", &UISkillPanel::_skillScrollView);
    fields.Add("LeftBtn", &UISkillPanel::LeftBtn);
    fields.Add("RightBtn", &UISkillPanel::RightBtn);
}

void UISkillPanel::OnEnter() {
    ShowInPlace();
    SetBgEffect(&Owner(), 1, 0, true);
    if (Rect* rect = Owner().Get<Rect>().Get()) rect->SetAnchoredPosition(Vec2(0));
    // The table is copied at the first opening and kept, since the entries and their click
    // handlers refer to it by index.
    if (skillDatas.empty()) {
        skillDatas = MediumManager::Instance().GetSkillDatas();
        Log::Info("技能数量：{}", skillDatas.size());
    }
    if (!save) {
        isFirstOpen = true;
        save = &SaveData::Instance();
    }
    FleshSkillSelectItem();
    // This makes the entries and clears their marks, and SetSelectSkill then marks those on the
    // bar. Swapped, the marks would be lost again.
    SetSkillItems();
    SetSelectSkill();
    isFirstOpen = false;
}

void UISkillPanel::OnExit() {
    // The panel is hidden when the tween completes, not at the call.
    TweenScaleY(&Owner(), 0, 0).OnComplete(this, [this] { HideAway(); });
}

void UISkillPanel::Start() {
    if (LeftBtn)
        UIEventListener::GET(*LeftBtn).OnClick.Add(this, [this](Object&) {
            AudioManager::Instance().PlaySound(AudioType::click);
            ScrollListTo(0);
        });
    if (RightBtn)
        UIEventListener::GET(*RightBtn).OnClick.Add(this, [this](Object&) {
            AudioManager::Instance().PlaySound(AudioType::click);
            ScrollListTo(1);
        });
}

// The argument is a share of the scroll range: with a largest offset of 800, 0 leads to 0 and 1 to
// 800.
void UISkillPanel::ScrollListTo(float end) {
    if (!_skillScrollView) return;
    const Ref<ScrollView> list = _skillScrollView;
    const auto from = static_cast<float>(list->Offset());
    const auto to = static_cast<float>(list->MaxOffset()) * end;
    TweenNumber(list, from, to, kScrollSeconds, [list](float offset) { list->ScrollTo(offset); });
}

void UISkillPanel::FleshSkillSelectItem() {
    Log::Info("刷新选中技能碎片信息");
    // An emptied slot keeps its old skill data but has SkillID 0. Refreshing it would show the old
    // skill and create a record for id 0.
    for (const Ref<SkillSelectItem>& slot : skillSelectItems)
        if (slot && slot->SkillID != 0) slot->FreshSkillInfo();
}

// The template itself serves as the first entry, so ten skills need nine copies. Without a
// template or a pool the list stays empty and the next opening tries again.
void UISkillPanel::MakeEntries() {
    if (!SkillItem || !SkillItemPool) return;
    skillItems.push_back(SkillItem);
    // Inside this class the plain name SkillItem means the template member, so the type has to be
    // written qm::SkillItem.
    for (size_t i = 1; i < skillDatas.size(); ++i)
        skillItems.push_back(Duplicate(SkillItem->Owner(), {.parent = SkillItemPool}).Get<qm::SkillItem>());
    for (size_t i = 0; i < skillItems.size(); ++i) {
        qm::SkillItem& entry = *skillItems[i];
        // Named after its skill, so that a log or a script can tell the entries apart.
        if (i < skillDatas.size()) entry.Owner().SetName(skillDatas[i].Name);
        if (!entry.btn_Select) continue;
        // The handler keeps the index and looks up skill and entry at the click, so both lists
        // must keep their order once it is bound.
        UIEventListener::GET(*entry.btn_Select).OnClick.Add(this, [this, i](Object&) {
            ClickSelectSkill(skillDatas[i], *skillItems[i]);
        });
    }
}

void UISkillPanel::SetSkillItems() {
    if (skillItems.empty()) MakeEntries();
    const size_t count = std::min(skillItems.size(), skillDatas.size());
    // The marks follow the bar, which may have changed since the last visit.
    for (size_t i = 0; i < count; ++i) {
        // Ids count from 1 while the lists count from 0, so the first row gets id 1.
        skillItems[i]->Init(static_cast<int>(i) + 1, skillDatas[i]);
        skillItems[i]->SetSkillStatus(false);
    }
    const int slotted = static_cast<int>(Player().PlayerSelectSkill.size());
    // Highlights the first free slot: two slotted skills give index 2. With a full bar it falls
    // back to index 0.
    Highlight(slotted < armory::kSkillSlots ? slotted : 0);
}

// Runs once, guarded by slotsBound, because a second round would add a second handler to the same
// buttons.
void UISkillPanel::BindSlots() {
    for (const Ref<SkillSelectItem>& slot : skillSelectItems) {
        if (!slot || !slot->btn_Click) continue;
        const Ref<SkillSelectItem> target = slot;
        UIEventListener::GET(*slot->btn_Click).OnClick.Add(this, [this, target](Object&) {
            AudioManager::Instance().PlaySound(AudioType::choose);
            if (target) ClickSelectSelct(*target);
        });
    }
    slotsBound = true;
}

// Rebuilds the slots from the saved ids. With a bar holding just id 3, slot 0 takes the skill and
// entry at index 2, and the other slots find no id, count as 0 and are emptied.
void UISkillPanel::SetSelectSkill() {
    if (!slotsBound) BindSlots();
    const std::vector<int>& bar = Player().PlayerSelectSkill;
    for (size_t i = 0; i < skillSelectItems.size() && i < NowSelectSkills.size(); ++i) {
        SkillSelectItem& slot = *skillSelectItems[i];
        const int id = i < bar.size() ? bar[i] : 0;
        // Both the missing id 0 and an id beyond the table end here, which keeps the index id - 1
        // below within range.
        if (id < 1 || static_cast<size_t>(id) > skillDatas.size()) {
            slot.SetItemStatus(false);
            slot.SkillID = 0;
            NowSelectSkills[i] = nullptr;
            continue;
        }
        slot.Init(skillDatas[static_cast<size_t>(id) - 1]);
        NowSelectSkills[i] =
            static_cast<size_t>(id) <= skillItems.size() ? skillItems[static_cast<size_t>(id) - 1] : nullptr;
        if (NowSelectSkills[i]) NowSelectSkills[i]->SetSkillStatus(true);
    }
}

// Moves the highlight as a click would, but without the sound. A slot number out of range is
// ignored.
void UISkillPanel::Highlight(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= skillSelectItems.size()) return;
    ClickSelectSelct(*skillSelectItems[static_cast<size_t>(slot)]);
}

void UISkillPanel::ClickSelectSelct(SkillSelectItem& slot) {
    slot.SetClickStatus(true);
    // The comparison keeps a second click on the highlighted slot from switching its own highlight
    // off.
    if (Nowselectskill && Nowselectskill.Get() != &slot) Nowselectskill->SetClickStatus(false);
    Nowselectskill = &slot;
    for (size_t i = 0; i < skillSelectItems.size(); ++i)
        if (skillSelectItems[i].Get() == &slot) selectNum = static_cast<int>(i);
}

void UISkillPanel::ClickSelectSkill(const SkillData& skill, qm::SkillItem& entry) {
    AudioManager::Instance().PlaySound(AudioType::equip);
    // A reference to the player's own list, not a copy, so the rules work on the bar that
    // SetSelectSkill reads at the next opening.
    std::vector<int>& bar = Player().PlayerSelectSkill;
    const std::optional<armory::SkillChoice> choice = armory::PutSkill(bar, selectNum, skill.ID);
    if (!choice || static_cast<size_t>(choice->slot) >= skillSelectItems.size()) return;
    selectNum = choice->slot;
    Highlight(selectNum);
    Log::Info("选中技能槽：{}", selectNum);
    skillSelectItems[static_cast<size_t>(selectNum)]->Init(skill);
    Ref<qm::SkillItem>& held = NowSelectSkills[static_cast<size_t>(selectNum)];
    // The entry that held this slot gets its button back before it is replaced. Choosing the same
    // skill again must not unmark it.
    if (held && held.Get() != &entry) held->SetSkillStatus(false);
    held = &entry;
    entry.SetSkillStatus(true);
    // This also changes selectNum, through ClickSelectSelct, so it has to come last, after the
    // slot and its held entry have been filled.
    Highlight(armory::SlotToHighlight(bar, selectNum));
}

}  // namespace qm
