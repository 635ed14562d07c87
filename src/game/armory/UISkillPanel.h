// The skills tab: a sideways list with a card for every skill of the table and the three slots of the battle's
// skill bar. A skill whose level the player has reached is owned from the first time the panel shows it; choosing
// one puts it into a free slot, or over the highlighted slot when all three are taken, and a slotted skill is
// upgraded for skill cards and money.
#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/ArmoryData.h"
#include "game/data/SaveData.h"
#include "game/framework/UIBase.h"

namespace qm {

class ScrollView;

/// One card of the list: a locked skill shows the level that opens it, an open one its name, icon and level and a
/// button that slots it, which gives way to a mark while it is on the bar.
class SkillItem : public Component {
public:
    static void Describe(Fields<SkillItem>& fields);

    void Init(int id, const SkillData& skill);
    void SetSkillStatus(bool isEquip);
    bool IsUnlocked() const { return unlocked; }

    Ref<Object> btn_Select;
    int SkillID = 0;
    SkillData skillData;

private:
    Ref<Object> Unlock;
    Ref<Object> Lock;
    Ref<Text> text_Name;
    Ref<Text> text_Level;
    Ref<Image> image_Icon;
    Ref<Object> Equipment;
    Ref<Text> text_LockText;
    /// Whether the player's level has reached the skill, which then has its record in the save.
    bool unlocked = false;
};

/// One slot of the bar: the slotted skill's name, icon, level and headline number, its cards against the next
/// upgrade, and the upgrade with its price.
class SkillSelectItem : public Component {
public:
    static void Describe(Fields<SkillSelectItem>& fields);

    void Init(const SkillData& skill);
    void FreshSkillInfo();
    void ComputeUpgradeMoney();
    void SetItemStatus(bool shown);
    void SetClickStatus(bool highlighted);
    void UpgradeSkill();
    /// Where the "not enough" highlight of the card bar goes.
    Vec3 GetCardBGPos() const;
    Vec2 getCardBGSizeDetla() const;

    Ref<Object> btn_Click;
    int SkillID = 0;
    int upgradeMoney = 0;

private:
    void Start() override;
    SaveSkillData& Record() const;
    Ref<Object> CardBackground() const;

    Ref<Object> All;
    Ref<Text> SkillName;
    Ref<Text> SkillLevel;
    Ref<Image> SkillIcon;
    Ref<Text> text_CD;
    Ref<Text> CDNum;
    Ref<Text> MoneyNum;
    Ref<Object> btn_Upgrade;
    Ref<Object> Select;
    Ref<Text> text_CardNum;
    Ref<Slider> slider_Card;
    Ref<Object> _scanLight;
    Ref<Object> _gradeUpEffect;
    std::optional<SkillData> skillData;
};

class UISkillPanel : public UIBase {
public:
    static void Describe(Fields<UISkillPanel>& fields);

    void OnEnter() override;
    void OnExit() override;

    void FleshSkillSelectItem();
    void SetSkillItems();
    void SetSelectSkill();
    void ClickSelectSelct(SkillSelectItem& slot);
    void ClickSelectSkill(const SkillData& skill, SkillItem& entry);

    const std::vector<Ref<SkillItem>>& SkillItems() const { return skillItems; }
    const std::vector<Ref<SkillSelectItem>>& Slots() const { return skillSelectItems; }

private:
    void Start() override;
    void MakeEntries();
    void BindSlots();
    void Highlight(int slot);
    void ScrollListTo(float end);

    std::vector<Ref<SkillSelectItem>> skillSelectItems;
    Ref<SkillItem> SkillItem;
    Ref<Object> SkillItemPool;
    Ref<ScrollView> _skillScrollView;
    Ref<Object> LeftBtn;
    Ref<Object> RightBtn;

    std::vector<Ref<qm::SkillItem>> skillItems;
    std::vector<SkillData> skillDatas;
    SaveData* save = nullptr;
    int selectNum = 0;
    std::array<Ref<qm::SkillItem>, 3> NowSelectSkills;
    Ref<SkillSelectItem> Nowselectskill;
    bool isFirstOpen = false;
    bool slotsBound = false;
};

}  // namespace qm
