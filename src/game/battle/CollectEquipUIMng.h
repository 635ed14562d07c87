// The collect-and-survive bag on the HUD: the cards of the pickups that the player stands in, whose tap puts the item
// in the bag, and the bag itself, whose items can be selected and deleted. One key taps the top card; another opens
// the bag and frees the mouse while it is open. It hides itself outside collect-and-survive.
#pragma once

#include <optional>

#include "engine/input/Key.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RewardCardItem.h"

namespace qm {

class CollectEquipUIMng;
class EquipCollectItem;
class EquipItem;

/// One pickup's card.
class EquipTips : public Component {
public:
    static void Describe(Fields<EquipTips>& fields);

    void Fill(const Ref<EquipCollectItem>& pickup);
    /// Puts the item in the bag, unless the bag is full.
    void Collect();
    const Ref<EquipCollectItem>& Pickup() const { return _thisEquipCollectItem; }

private:
    void Awake() override;

    Ref<Text> text_Name;
    Ref<Text> text_Prop;
    Ref<Image> image_Equip;
    RewardCardItem _thisCard;
    Ref<EquipCollectItem> _thisEquipCollectItem;
};

/// One cell of the bag.
class BagEquipItem : public Component {
public:
    static void Describe(Fields<BagEquipItem>& fields);

    void Show(const RewardCardItem& card);
    /// Also forgets the card, so that a second delete finds nothing to take.
    void Empty();
    void SetSelected(bool selected);
    const std::optional<RewardCardItem>& Card() const { return _thisRewardCard; }

    Ref<CollectEquipUIMng> _ceUIMng;

private:
    void Awake() override;

    Ref<EquipItem> _equipItem;
    Ref<Object> _select;
    std::optional<RewardCardItem> _thisRewardCard;
};

class CollectEquipUIMng : public Component {
public:
    static void Describe(Fields<CollectEquipUIMng>& fields);

    void ShowEquipTip(Ref<EquipCollectItem> pickup);
    void HideEquipTip(Ref<EquipCollectItem> pickup);
    /// Fills the cells from the bag and selects the last filled one.
    void FreshBagShow();
    /// The bag is full.
    void ShowTips();
    void OpenOrCloseBag();
    void DeleteEquip();
    void Select(BagEquipItem& slot);

    /// The player opened the bag, and the mouse is free.
    bool IsBrowsing() const { return _browsing; }
    const std::vector<Ref<EquipTips>>& Cards() const { return _showTipsRewardList; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void GatherSlots();
    void ReadKeys();
    /// Shows or hides the bag; open for the player, it gives the mouse up.
    void Browse(bool open);
    void ShowBag(bool shown);

    static constexpr float kTipsSeconds = 2;
    static constexpr float kTipsGrowSeconds = 0.5f;

    Ref<Button> btn_equipBag;
    Ref<Object> _equipBagScroll;
    Ref<Object> _equipBagContent;
    Ref<Button> btn_deleteEquip;
    Ref<Object> _equipTipsScroll;
    /// The card template and the parent of the cards.
    Asset<Template> _theFirstEquipTips;
    Ref<Object> _equipTipsContent;
    Ref<Object> _tipsNotEnough;
    Key takeKey = Key::None;
    Key bagKey = Key::None;

    std::vector<Ref<BagEquipItem>> _collectEquipItemList;
    std::vector<Ref<EquipTips>> _showTipsRewardList;
    Ref<BagEquipItem> _selectBagEquipItem;
    float _showTipsTimer = 0;  // seconds
    bool _browsing = false;
};

}  // namespace qm
