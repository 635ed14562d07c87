/*
 * Takes the player from the lobby into a run and empties the saved bag into the reward panel.
 * Start wires the buttons, gathers the slots and listens for two events; OnEnter refreshes the
 * card, the slots and the counter a frame later. BeginClick only pushes the tip, and the counter
 * moves when the StartToChickenModeMatch event comes back. A collect ends in GetCollectEquip,
 * called directly for the free one and through the CollectChickenEquip event otherwise.
 */
#include "game/modes/UIChickenPanel.h"

#include <utility>

#include "engine/core/Strings.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/menu/PanelKit.h"
#include "game/menu/UIGetRewardPanel.h"
#include "game/modes/Message.h"
#include "game/modes/TakeUpEquipItem.h"

namespace qm {

QM_COMPONENT(UIChickenPanel);

void UIChickenPanel::Describe(Fields<UIChickenPanel>& fields) {
    fields.Add("btn_Chalange", &UIChickenPanel::btn_Chalange);
    fields.Add("_playerMessage", &UIChickenPanel::_playerMessage);
    fields.Add("text_PlayerMatch", &UIChickenPanel::text_PlayerMatch);
    fields.Add("img_MatchSlider", &UIChickenPanel::img_MatchSlider);
    fields.Add("btn_Collect", &UIChickenPanel::btn_Collect);
    fields.Add("_equipListParent", &UIChickenPanel::_equipListParent);
    fields.Add("_adIcon", &UIChickenPanel::_adIcon);
}

void UIChickenPanel::Start() {
    // OnEnter makes the same check, so it does not matter which of the two runs first.
    if (!save) save = &SaveData::Instance();
    if (btn_Chalange) {
        UIEventListener::GET(*btn_Chalange).OnClick.Add(this, [this](Object&) { BeginClick(); });
        _moneyContent = btn_Chalange->Find("BeginContent");
        _timerContent = btn_Chalange->Find("TimerContent");
    }
    if (btn_Collect) UIEventListener::GET(*btn_Collect).OnClick.Add(this, [this](Object&) { CollectBtnClick(); });
    Show(_adIcon, !Hub().isFirstCollectChickenEquip);
    CollectSlots();
    Listen(true);
}

// Slots keep the order of the children, and InitPlayerInfo puts bag card i into slot i, so the
// child order is the display order.
void UIChickenPanel::CollectSlots() {
    _takeUpEquipList.clear();
    if (!_equipListParent) return;
    for (const Ref<Object>& slot : _equipListParent->Children())
        if (const Ref<TakeUpEquipItem> item = slot->Get<TakeUpEquipItem>()) _takeUpEquipList.push_back(item);
}

void UIChickenPanel::OnDestroy() {
    // A panel destroyed before its Start has run never registered, and has nothing to remove.
    if (listening) Listen(false);
}

void UIChickenPanel::Listen(bool on) {
    using C = UIChickenPanel;
    qm::Listen(on, EventTypeEnum::StartToChickenModeMatch, CallBack<>::Of<&C::StartToChickenModeMatch>(*this));
    qm::Listen(on, EventTypeEnum::CollectChickenEquip, CallBack<>::Of<&C::GetCollectEquip>(*this));
    listening = on;
}

void UIChickenPanel::OnEnter() {
    Owner().SetActive(true);
    if (!save) save = &SaveData::Instance();
    ShowInPlace();
    StartRoutine(InitNextFrame());
}

Routine UIChickenPanel::InitNextFrame() {
    // InitPlayerInfo walks the slots that Start gathers; with the list still empty it would show
    // none of the bag.
    co_await NextFrame();
    InitPlayerInfo();
}

void UIChickenPanel::InitPlayerInfo() {
    // A flag left on from the last run would make BeginClick take the press for a second one and
    // start nothing.
    GameManager::Instance().IsChickenMode = false;
    if (_playerMessage) _playerMessage->Init(*Roster::PlayerRecord(*save));
    const std::vector<RewardCardItem>& bag = Made(save->CollectEquipList);
    for (std::size_t slot = 0; slot < _takeUpEquipList.size(); ++slot) {
        if (!_takeUpEquipList[slot]) continue;
        // With 3 cards, slots 0 to 2 are filled and the rest hidden. Cards beyond the last slot
        // are not drawn, but a collect still hands them over.
        if (slot < bag.size()) {
            _takeUpEquipList[slot]->ShowEquip(bag[slot]);
        } else {
            _takeUpEquipList[slot]->HideEquip();
        }
    }
    // The tween goes before the reset, or its next step would write over the zero.
    fillTween.Kill();
    ShowCount(0);
}

// A second press while the mode is starting only puts the button's look back; while the tip of another mode counts
// down, a start here would push the tip a second time over it, so the press is refused.
void UIChickenPanel::BeginClick() {
    GameManager& state = GameManager::Instance();
    if (state.IsChickenMode) {
        ShowMatching(false);
        return;
    }
    if (state.IsShowFightTipsPanel) return;
    AudioManager::Instance().PlaySound(AudioType::click);
    state.ChickenModeStart();
    UIManager::Instance().PushTips(UIPanelType::FightTipsPanel, nullptr, false);
}

void UIChickenPanel::StartToChickenModeMatch() {
    ShowMatching(true);
    ShowCount(0);
    const auto show = [this](float count) { ShowCount(RoundToInt(count)); };
    // The count climbs to 80 in three seconds and from there to 100 in two. Halfway through the
    // first part the easing stands at one half, so the text reads [40/100] and the bar 0.4.
    fillTween =
        TweenNumber(this, 0, kFastPart, kFastSeconds, show).SetEase(Ease::InOutCirc).OnComplete(this, [this, show] {
            // The second tween takes over the same handle, so the Kill in InitPlayerInfo reaches
            // whichever part is running.
            fillTween = TweenNumber(this, kFastPart, kPlayersFound, kSlowSeconds, show).SetEase(Ease::Linear);
        });
}

void UIChickenPanel::ShowCount(int count) {
    if (text_PlayerMatch) text_PlayerMatch->SetText(Format("[{}/{}]", count, kPlayersFound));
    // The cast keeps the division in floating point; whole numbers would leave the bar at 0 until
    // the count reached 100.
    if (img_MatchSlider) img_MatchSlider->SetFill(static_cast<float>(count) / kPlayersFound);
}

void UIChickenPanel::ShowMatching(bool matching) {
    Show(_moneyContent, !matching);
    Show(_timerContent, matching);
}

// An empty bag keeps the day's free collect.
void UIChickenPanel::CollectBtnClick() {
    if (Made(save->CollectEquipList).empty()) return;
    MediumManager& hub = Hub();
    if (hub.isFirstCollectChickenEquip) {
        GetCollectEquip();
        // The free collect is used up, so the next press goes on to the video below.
        hub.isFirstCollectChickenEquip = false;
        save->CollectDateTime = DateTime::Now();
        Show(_adIcon, true);
        return;
    }
    // The bag stays as it is here; it is handed over only when the CollectChickenEquip event calls
    // GetCollectEquip.
    hub.WhitchAds = 3;
    hub.ShowVideo();
}

void UIChickenPanel::GetCollectEquip() {
    StartRoutine(OpenRewardCardPanel());
    // All slots go blank at once, even while a second batch still waits in the saved bag.
    for (const Ref<TakeUpEquipItem>& slot : _takeUpEquipList)
        if (slot) slot->HideEquip();
}

// The second batch waits until the reward panel has shown and closed the first.
Routine UIChickenPanel::OpenRewardCardPanel() {
    std::vector<RewardCardItem>& bag = Made(save->CollectEquipList);
    // A bag of 14 goes out as 10 and then 4, while one of exactly 10 goes out whole. Whatever is
    // left after the first batch goes in a single second one.
    if (std::ssize(bag) > kBatch) {
        // The batch is copied out before the erase below, which would invalidate the iterators it
        // is built from.
        HandOver({bag.begin(), bag.begin() + kBatch});
        bag.erase(bag.begin(), bag.begin() + kBatch);
        // The pause comes before the first look at the flag: a check made before the panel had
        // raised it would pass at once and merge the two batches.
        co_await Seconds(kBatchPause);
        co_await Until([] { return !Hub().isOpenRewardPanel; });
    }
    // The bag is read afresh after the wait, so cards added meanwhile go along. The exchange
    // leaves it empty, so the same cards are not handed over twice.
    HandOver(std::exchange(Made(save->CollectEquipList), {}));
    co_await NextFrame();
}

void UIChickenPanel::HandOver(std::vector<RewardCardItem> cards) {
    MediumManager& hub = Hub();
    // Appends, because cards from elsewhere may already be waiting in the shared list.
    hub.RewardCardList.insert(hub.RewardCardList.end(), cards.begin(), cards.end());
    UIGetRewardPanel::ShowWaitingCards();
}

}  // namespace qm
