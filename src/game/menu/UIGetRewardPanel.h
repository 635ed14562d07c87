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
#include "game/menu/CardItem.h"
#include "game/menu/RewardRules.h"

namespace qm {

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
    RewardCardItem SingleCard() const;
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
