// The reward panel: it opens a single card, a prepared list of cards, or a box that it draws the cards of; reveals the
// cards one after another, writes them into the save, and flies them off into the bag before it closes. A list longer
// than one batch is shown batch after batch.
#pragma once

#include <array>

#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"
#include "game/menu/RewardRules.h"

namespace qm {

class PaintItem;

/// One card of the reward panel.
class CardItem : public Component {
public:
    static void Describe(Fields<CardItem>& fields);

    void Init(CardEnum kind, int count, const GunData& gun);
    void Init(CardEnum kind, int count, const SkillData& skill);
    void Init(CardEnum kind, int count, const EquipData& equip);
    void Init(CardEnum kind, int count, const WeaponEquipData& part);
    void Init(CardEnum kind, int tattooId);
    /// Shows any card that the panel hands out.
    void Show(const RewardCardItem& card);
    void SetState();

    /// The stat line of a single part or piece: "Am:12%", "DE:31"; "" for none.
    static std::string StatLine(const WeaponEquipData& part);
    static std::string StatLine(const EquipData& equip);

    CardEnum Kind() const { return kind; }

private:
    void Start() override;
    void ShowStatLine(const std::string& line, int star);

    Ref<Image> _bg;
    Ref<Text> _name;
    Ref<Text> _count;
    Ref<Image> _icon;
    Ref<Object> image_Card;
    Ref<PaintItem> _paintItem;
    Color _equipColor = kWhite;
    Color _partColor = kWhite;
    Color _cardColor = kWhite;
    Color _tattooColor = kWhite;
    Vec2 iconSize{140, 140};
    Vec2 gunIconSize{280.8f, 144.9f};
    Vec2 iconAt{0, -4.3625f};
    Asset<Sprite> templateIcon;

    CardEnum kind = CardEnum::WEAPON;
    int count = 1;
    std::optional<GunData> gun;
    std::optional<SkillData> skill;
    std::optional<EquipData> equip;
    std::optional<WeaponEquipData> part;
    int tattoo = 0;
};

class UIGetRewardPanel : public UIBase {
public:
    static void Describe(Fields<UIGetRewardPanel>& fields);

    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;
    void OnExit() override;

    void GetClick();

    /// Opens the panel on the cards that wait in the hub's list.
    static void ShowWaitingCards();

private:
    enum class Form { Single, List, Box };
    static constexpr int kPool = rewards::kBatchSize;

    void Start() override;
    void Init();
    void BuildPool();
    Routine OpenBox();
    Routine WaitToOpenItem();
    Routine waitToOpen(int index);
    void CardOpen(int index);
    RewardCardItem BoxCard(int index);
    Routine waitToChangeBg(int index);
    Routine waitToClose();
    Routine waitToGetClick();
    Routine FlyOff();

    Ref<Object> Content;
    Ref<Object> BoxItem;
    Ref<Object> btn_Box;
    Ref<Object> btn_Close;
    Ref<Object> WeaponObjPos;
    Ref<Object> SkillObjPos;
    Ref<Object> EquipObjPos;
    Ref<Image> bgImage;
    Ref<Object> OpenBoxPar;
    Asset<Template> AfterOpenCardPar;
    Asset<Template> BluePar;

    std::vector<Ref<CardItem>> itemPoolList;
    std::array<Ref<Object>, kPool> afterParPool;
    std::array<bool, kPool> ClickBool{};
    std::vector<RewardCardItem> cards;
    rewards::Tally tally;
    Form form = Form::List;
    int ItemNum = 0;
    int CardNum = 0;
    int BoxLevel = 0;
    int openNum = 0;
    bool CanClick = false;
    bool CanClose = false;
    /// The list entries shown in this batch, taken out of the hub's list once granted.
    int listTaken = 0;
    bool ownsStarOneSkill = false;
    /// The grid's columns as the template has them.
    int maxColumns = 0;
    Ref<Object> _tattoLight;
    Tween exitTween;
};

}  // namespace qm
