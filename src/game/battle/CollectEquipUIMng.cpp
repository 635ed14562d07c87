/*
 * Runs the pickup cards and the bag cells on the HUD, with the list in SaveData as the one true
 * bag. A pickup event makes a pooled card; tapping it, or pressing the take key, adds to that list
 * and then broadcasts, and the manager answers by refilling the cells and returning the card to
 * the pool. Cells hold copies of their cards, so a change to the bag shows only after a refill.
 * Listeners are joined in Awake, while buttons and cells are set up in Start, and only in
 * CHICKEN_MODE.
 */
#include "game/battle/CollectEquipUIMng.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "game/armory/EquipItem.h"
#include "game/battle/ChickenRules.h"
#include "game/battle/EquipCollectItem.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/TriggerVolumes.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/UIManager.h"

namespace qm {

QM_COMPONENT(EquipTips);
QM_COMPONENT(BagEquipItem);
QM_COMPONENT(CollectEquipUIMng);

namespace {

using PickupListener = CallBack<Ref<EquipCollectItem>>;

// The list is made on first use. The reference leads into the save itself, so a push or an erase
// through it changes the saved bag directly.
std::vector<RewardCardItem>& Bag() {
    std::optional<std::vector<RewardCardItem>>& bag = SaveData::Instance().CollectEquipList;
    if (!bag) bag.emplace();
    return *bag;
}

// A missing object counts as hidden. Only the object's own flag is read, not its parents'.
bool IsShown(const Ref<Object>& object) { return object && object->IsActiveSelf(); }

// Call it after the bag has changed, since the battle is asked to refresh the bonus at once.
// Without a battle it does nothing.
void RefreshBonuses() {
    if (InitGameManager::instance) InitGameManager::instance->FreshChickenCollectEquipProp();
}

}  // namespace

void EquipTips::Describe(Fields<EquipTips>& fields) {
    fields.Add("text_Name", &EquipTips::text_Name);
    fields.Add("text_Prop", &EquipTips::text_Prop);
    fields.Add("image_Equip", &EquipTips::image_Equip);
}

void EquipTips::Awake() {
    if (const Ref<Button> button = Owner().Get<Button>()) button->clicked.Add(this, &EquipTips::Collect);
}

// Keeps its own copy of the card, which Collect later puts in the bag. The pickup must carry
// either a piece or a part, because the name is read from one of the two. That name is also the
// key of the icon.
void EquipTips::Fill(const Ref<EquipCollectItem>& pickup) {
    _thisEquipCollectItem = pickup;
    _thisCard = pickup->Card();
    const std::string& name = _thisCard.EquipData ? _thisCard.EquipData->Name : _thisCard.WeaponEquipData->Name;
    if (text_Name) text_Name->SetText(name);
    if (image_Equip)
        image_Equip->SetSprite(MediumManager::Instance().GetUISprite(SpriteAtlasEnum::EquipIconAtlas, name));
    // A piece of no stat's slot leaves the text as it was.
    if (const std::optional<std::string> prop = chicken::CardPropText(_thisCard); prop && text_Prop)
        text_Prop->SetText(*prop);
}

void EquipTips::Collect() {
    AudioManager& sound = AudioManager::Instance();
    std::vector<RewardCardItem>& bag = Bag();
    // With 19 items one more fits; at 20 the item is refused and both the card and the pickup stay
    // as they are.
    if (static_cast<int>(bag.size()) >= chicken::kBagSize) {
        sound.PlaySound(AudioType::wrong);
        EventCenter::Broadcast(EventTypeEnum::BagSpacingNotEnough);
        return;
    }
    sound.PlaySound(AudioType::equip);
    // Pushed before the broadcast, since FreshBagShow reads the bag when it hears it.
    bag.push_back(_thisCard);
    EventCenter::Broadcast(EventTypeEnum::FreshChickenEquipBag);
    // Kept, since the card that holds it goes back to the pool now.
    const Ref<EquipCollectItem> pickup = _thisEquipCollectItem;
    // HideEquipTip finds this card by its pickup and gives it back to the pool.
    EventCenter::Broadcast(EventTypeEnum::HideChickenEquipCardTip, pickup);
    if (pickup) pickup->Owner().SetActive(false);
    RefreshBonuses();
}

void BagEquipItem::Describe(Fields<BagEquipItem>& fields) {
    fields.Add("_equipItem", &BagEquipItem::_equipItem);
    fields.Add("_select", &BagEquipItem::_select);
}

void BagEquipItem::Awake() {
    const Ref<Button> button = Owner().Get<Button>();
    if (!button) return;
    // A tap on an empty cell, or on one that GatherSlots has not yet linked to the manager, does
    // nothing.
    button->clicked.Add(this, [this] {
        if (_thisRewardCard && _ceUIMng) _ceUIMng->Select(*this);
    });
}

void BagEquipItem::Show(const RewardCardItem& card) {
    // Remembered even when there is no view to draw it, so that selecting and deleting still work.
    _thisRewardCard = card;
    if (!_equipItem) return;
    _equipItem->Owner().SetActive(true);
    if (card.Type == CardEnum::EQUIP && card.EquipData) {
        _equipItem->SetShow(*card.EquipData);
    } else if (card.WeaponEquipData) {
        _equipItem->SetShow(*card.WeaponEquipData);
    }
}

void BagEquipItem::Empty() {
    _thisRewardCard.reset();
    if (_equipItem) _equipItem->Owner().SetActive(false);
}

// The qualifier is needed: the member Show would otherwise hide the free function of that name.
void BagEquipItem::SetSelected(bool selected) { qm::Show(_select, selected); }

void CollectEquipUIMng::Describe(Fields<CollectEquipUIMng>& fields) {
    fields.Add("btn_equipBag", &CollectEquipUIMng::btn_equipBag);
    fields.Add("_equipBagScroll", &CollectEquipUIMng::_equipBagScroll);
    fields.Add("_equipBagContent", &CollectEquipUIMng::_equipBagContent);
    fields.Add("btn_deleteEquip", &CollectEquipUIMng::btn_deleteEquip);
    fields.Add("_equipTipsScroll", &CollectEquipUIMng::_equipTipsScroll);
    fields.Add("_theFirstEquipTips", &CollectEquipUIMng::_theFirstEquipTips);
    fields.Add("_equipTipsContent", &CollectEquipUIMng::_equipTipsContent);
    fields.Add("_tipsNotEnough", &CollectEquipUIMng::_tipsNotEnough);
    fields.Add("takeKey", &CollectEquipUIMng::takeKey);
    fields.Add("bagKey", &CollectEquipUIMng::bagKey);
}

// Joined here and not in Start, so the events are heard before the first frame's setup. OnDestroy
// must take off the same four pairs.
void CollectEquipUIMng::Awake() {
    EventCenter::AddListener(EventTypeEnum::ShowChickenEquipCardTip,
                             PickupListener::Of<&CollectEquipUIMng::ShowEquipTip>(*this));
    EventCenter::AddListener(EventTypeEnum::HideChickenEquipCardTip,
                             PickupListener::Of<&CollectEquipUIMng::HideEquipTip>(*this));
    EventCenter::AddListener(EventTypeEnum::FreshChickenEquipBag,
                             CallBack<>::Of<&CollectEquipUIMng::FreshBagShow>(*this));
    EventCenter::AddListener(EventTypeEnum::BagSpacingNotEnough, CallBack<>::Of<&CollectEquipUIMng::ShowTips>(*this));
}

void CollectEquipUIMng::OnDestroy() {
    EventCenter::RemoveListener(EventTypeEnum::ShowChickenEquipCardTip,
                                PickupListener::Of<&CollectEquipUIMng::ShowEquipTip>(*this));
    EventCenter::RemoveListener(EventTypeEnum::HideChickenEquipCardTip,
                                PickupListener::Of<&CollectEquipUIMng::HideEquipTip>(*this));
    EventCenter::RemoveListener(EventTypeEnum::FreshChickenEquipBag,
                                CallBack<>::Of<&CollectEquipUIMng::FreshBagShow>(*this));
    EventCenter::RemoveListener(EventTypeEnum::BagSpacingNotEnough,
                                CallBack<>::Of<&CollectEquipUIMng::ShowTips>(*this));
}

void CollectEquipUIMng::Start() {
    // In other modes the object goes to sleep with no buttons wired and no cells gathered.
    if (static_cast<GameEnum>(SaveData::Instance().GameEnum) != GameEnum::CHICKEN_MODE) {
        Owner().SetActive(false);
        return;
    }
    if (btn_equipBag) btn_equipBag->clicked.Add(this, &CollectEquipUIMng::OpenOrCloseBag);
    if (btn_deleteEquip) btn_deleteEquip->clicked.Add(this, &CollectEquipUIMng::DeleteEquip);
    GatherSlots();
    // The cells are filled here without selecting one, unlike in FreshBagShow.
    const std::vector<RewardCardItem>& bag = Bag();
    for (size_t i = 0; i < _collectEquipItemList.size(); ++i) {
        if (i < bag.size()) {
            _collectEquipItemList[i]->Show(bag[i]);
        } else {
            _collectEquipItemList[i]->Empty();
        }
    }
}

// The order of the children is the order of the bag: cell i shows item i. Children without a
// BagEquipItem are skipped and take no index. The list is rebuilt from nothing, so a second call
// adds no duplicates.
void CollectEquipUIMng::GatherSlots() {
    _collectEquipItemList.clear();
    if (!_equipBagContent) return;
    for (const Ref<Object>& child : _equipBagContent->Children()) {
        const Ref<BagEquipItem> slot = child->Get<BagEquipItem>();
        if (!slot) continue;
        // A cell reports its taps through this link.
        slot->_ceUIMng = this;
        _collectEquipItemList.push_back(slot);
    }
}

void CollectEquipUIMng::Update() {
    // The clock runs only while the notice is up, and goes back to zero when the notice is taken
    // down after two seconds.
    if (IsShown(_tipsNotEnough)) {
        _showTipsTimer += Time::Delta();
        if (_showTipsTimer >= kTipsSeconds) {
            _tipsNotEnough->SetActive(false);
            _showTipsTimer = 0;
        }
    }
    ReadKeys();
}

// Read from the keyboard itself: with the bag open the player is not in control, and the keys must still close it.
void CollectEquipUIMng::ReadKeys() {
    const Ref<InitGameManager>& battle = InitGameManager::instance;
    // The keys are dead without a battle, after its end, and while a panel lies over the HUD.
    if (!battle || battle->IsGameFinished || !UIManager::Instance().GetTopPanel().empty()) return;
    // Control may be off because this bag is open; in that case the keys go on working.
    if (battle->disableControl && !_browsing) return;
    if (bagKey != Key::None && Input::WasPressed(bagKey)) {
        AudioManager::Instance().PlaySound(AudioType::click);
        // The key goes by _browsing, not by what is visible. If a pickup has already brought the
        // bag up, the key opens it for browsing, where the button would close it.
        Browse(!_browsing);
    }
    // The front card is the oldest one. A successful collect removes it from the list, so pressing
    // again takes the next.
    if (takeKey != Key::None && Input::WasPressed(takeKey) && !_showTipsRewardList.empty())
        _showTipsRewardList.front()->Collect();
}

void CollectEquipUIMng::ShowEquipTip(Ref<EquipCollectItem> pickup) {
    if (!pickup || !_theFirstEquipTips || !_equipTipsContent) return;
    // Only the first card brings up the two lists. It uses ShowBag and not Browse, so walking over
    // a pickup does not free the mouse.
    if (_showTipsRewardList.empty()) {
        Show(_equipTipsScroll, true);
        ShowBag(true);
        FreshBagShow();
    }
    Object& card = GameObjectPool::Instance().CreateObject(_theFirstEquipTips, *_equipTipsContent);
    // Last among the cards, so that the first of the list is the top one on screen.
    card.BringToFront();
    card.SetActive(true);
    const Ref<EquipTips> tips = card.Get<EquipTips>();
    if (!tips) return;
    tips->Fill(pickup);
    _showTipsRewardList.push_back(tips);
}

void CollectEquipUIMng::HideEquipTip(Ref<EquipCollectItem> pickup) {
    const auto found = std::ranges::find_if(
        _showTipsRewardList, [&](const Ref<EquipTips>& tips) { return tips && tips->Pickup() == pickup; });
    if (found != _showTipsRewardList.end()) {
        // Held by its own reference, because the erase ends the life of the list entry that
        // `found` points to.
        const Ref<EquipTips> tips = *found;
        _showTipsRewardList.erase(found);
        GameObjectPool::Instance().CloseGameObjectImmediately(&tips->Owner());
    }
    // Reached even when no card matched. Once no card is left the bag closes too, and browsing
    // ends with it.
    if (!_showTipsRewardList.empty()) return;
    Show(_equipTipsScroll, false);
    ShowBag(false);
}

void CollectEquipUIMng::FreshBagShow() {
    const std::vector<RewardCardItem>& bag = Bag();
    // Items beyond the number of cells are not drawn, though they stay in the bag.
    for (size_t i = 0; i < _collectEquipItemList.size(); ++i) {
        BagEquipItem& slot = *_collectEquipItemList[i];
        if (i < bag.size()) {
            slot.Show(bag[i]);
            // Each filled cell is selected in turn and the last one keeps the mark: with three
            // items, cell 2. An empty bag leaves the selection where it was.
            Select(slot);
        } else {
            slot.Empty();
        }
    }
}

void CollectEquipUIMng::ShowTips() {
    if (!_tipsNotEnough) return;
    _tipsNotEnough->SetActive(true);
    // A growth still running from an earlier notice would fight the new scale, so it is stopped
    // first. The height then starts at zero and the notice unfolds.
    KillTweens(_tipsNotEnough);
    _tipsNotEnough->SetLocalScale({1, 0, 1});
    TweenScale(_tipsNotEnough, 1.f, kTipsGrowSeconds);
    // Each new refusal gives the notice its full two seconds again.
    _showTipsTimer = 0;
}

void CollectEquipUIMng::OpenOrCloseBag() {
    AudioManager::Instance().PlaySound(AudioType::click);
    // Goes by what is visible, so one tap also closes a bag that a pickup brought up.
    Browse(!IsShown(_equipBagScroll));
}

void CollectEquipUIMng::Browse(bool open) {
    // Set before ShowBag, which calls back here if it hides the bag while this is still true.
    _browsing = open;
    ShowBag(open);
    if (open) FreshBagShow();
    const Ref<InitGameManager>& battle = InitGameManager::instance;
    if (!battle || !battle->TouchHUD) return;
    // Hiding the touch controls takes the player out of control, which frees the mouse.
    if (open || (!battle->disableControl && !battle->IsGameFinished)) battle->TouchHUD->Owner().SetActive(!open);
}

void CollectEquipUIMng::ShowBag(bool shown) {
    Show(_equipBagScroll, shown);
    // Hiding the bag for another reason must also end browsing. Browse clears the flag and calls
    // this again, and that second call stops here.
    if (!shown && _browsing) Browse(false);
}

void CollectEquipUIMng::DeleteEquip() {
    // An emptied cell has forgotten its card: deleting again takes nothing more.
    if (!_selectBagEquipItem || !_selectBagEquipItem->Card()) return;
    AudioManager::Instance().PlaySound(AudioType::click);
    // Done before Empty, which destroys the card passed here. The match is by content, not by cell
    // index: the cells are not closed up after a delete, so index and cell can differ until the
    // next FreshBagShow.
    chicken::RemoveCard(Bag(), *_selectBagEquipItem->Card());
    _selectBagEquipItem->Empty();
    RefreshBonuses();
}

void CollectEquipUIMng::Select(BagEquipItem& slot) {
    // At most one cell is marked. The old one loses its mark first, unless it is the same cell.
    if (_selectBagEquipItem && _selectBagEquipItem.Get() != &slot) _selectBagEquipItem->SetSelected(false);
    _selectBagEquipItem = &slot;
    slot.SetSelected(true);
}

}  // namespace qm
