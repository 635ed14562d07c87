/*
 * Drives a tournament through the flags and the prize list in GameManager, which outlive the panel
 * between fights. A press on the one button gives up, collects, refuses or pushes the start tip,
 * depending on those flags. The tip answers with the StartToMatch event, which draws the field and
 * the prizes. When the panel starts again after a fight, FreshCurrentMatchInfo reads the flags and
 * either pays out or pushes the next tip. Every payout goes through GetReward, which also resets
 * the run.
 */
#include "game/modes/UIFightPanel.h"

#include <algorithm>

#include "engine/scene/Tween.h"
#include "game/data/GameDefines.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/RewardCardItem.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/menu/GetRewardCommon.h"
#include "game/menu/PanelKit.h"
#include "game/menu/UIGetRewardPanel.h"
#include "game/menu/UIMainPanel.h"
#include "game/modes/FightItem.h"
#include "game/modes/FightRewardItem.h"
#include "game/modes/LineLightCtrl.h"
#include "game/modes/TournamentRules.h"

namespace qm {

QM_COMPONENT(UIFightPanel);

namespace {

/// The menu may already show the cards of the battle just played; that panel goes on to the cards added behind them,
/// and a second push would leave it twice on the stack, granting them twice.
bool RewardPanelOpen() {
    const std::vector<std::string> names = UIManager::Instance().StackNames();
    return std::ranges::find(names, EnumName(UIPanelType::UIGetRewardPanel)) != names.end();
}

/// The components of type T on the children of `child` of `parent`, in child order.
template <class T>
std::vector<Ref<T>> Collect(const Ref<Object>& parent, std::string_view child) {
    // A child without the component is skipped, and those after it move up one place. Inactive
    // ones are included, so a hidden card does not shift the others.
    std::vector<Ref<T>> found;
    const Ref<Object> holder = parent ? parent->Find(child) : Ref<Object>();
    if (!holder) return found;
    for (const Ref<Object>& item : holder->Children())
        if (const Ref<T> component = item->GetBelow<T>(Search::IncludeInactive)) found.push_back(component);
    return found;
}

}  // namespace

void UIFightPanel::Describe(Fields<UIFightPanel>& fields) {
    fields.Add("btn_Chalange", &UIFightPanel::btn_Chalange);
    fields.Add("_chalangeMoney", &UIFightPanel::_chalangeMoney);
    fields.Add("_gridPool", &UIFightPanel::_gridPool);
    fields.Add("_vsParent", &UIFightPanel::_vsParent);
    fields.Add("_lineParent", &UIFightPanel::_lineParent);
    fields.Add("_matchLevel", &UIFightPanel::_matchLevel);
}

void UIFightPanel::OnEnter() {
    ShowInPlace();
    SetBgEffect(&Owner(), 1, 0, true);
    Owner().SetLocalPosition(kZero);
    ShowLevel();
}

void UIFightPanel::OnExit() {
    TweenScaleY(&Owner(), 0, 0).OnComplete(this, [this] { HideAway(); });
}

void UIFightPanel::Start() {
    if (btn_Chalange) UIEventListener::GET(*btn_Chalange).OnClick.Add(this, [this](Object&) { ChalangeStart(); });
    // The lists and the button's parts must be there before FreshCurrentMatchInfo below, which
    // draws on them and may pay out at once.
    InitSetList();
    EventCenter::AddListener(EventTypeEnum::StartToMatch, CallBack<>::Of<&UIFightPanel::StartToMatch>(*this));
    listening = true;
    FreshCurrentMatchInfo();
}

void UIFightPanel::OnDestroy() {
    // The listener is added in Start, so a panel that never got that far has none to remove.
    if (listening)
        EventCenter::RemoveListener(EventTypeEnum::StartToMatch, CallBack<>::Of<&UIFightPanel::StartToMatch>(*this));
}

void UIFightPanel::InitSetList() {
    _roundOneList = Collect<FightItem>(_vsParent, "1");
    _roundTwoList = Collect<FightItem>(_vsParent, "2");
    _roundThreeList = Collect<FightItem>(_vsParent, "3");
    _lineOneList = Collect<LineLightCtrl>(_lineParent, "1");
    _lineTwoList = Collect<LineLightCtrl>(_lineParent, "2");
    _lineThreeList = Collect<LineLightCtrl>(_lineParent, "3");
    // Position matters in this list: GetReward and EndAfterLoss match slot i with prize i.
    _rewardImgList = Collect<FightRewardItem>(_gridPool, ".");
    if (!btn_Chalange) return;
    _moneyContent = btn_Chalange->Find("MoneyContent");
    _cancelContent = btn_Chalange->Find("CancelContent");
    _getContent = btn_Chalange->Find("GetContent");
}

void UIFightPanel::ChalangeStart() {
    GameManager& state = State();
    // The order of the tests matters. Between fights the tip is up while the tournament runs, and
    // testing IsMatching first lets the player still give up then; the tip test further down only
    // stops a new challenge over another mode's tip.
    if (state.IsMatching) {
        GiveUp();
    } else if (state.IsFinished) {
        GetReward();
    } else if (state.IsShowFightTipsPanel) {
        // The money is only compared here, not taken. At level 3 the fee is 3000, and a player
        // with exactly 3000 gets through.
        return;
    } else if (Player().PlayerMoney < tournament::Fee(Save().MatchLevel)) {
        RefuseFee();
    } else {
        AudioManager::Instance().PlaySound(AudioType::click);
        // The first fight is the coming one, so RewardsEarned gives 0 until FreshCurrentMatchInfo
        // raises the count.
        state.RoundCount = 1;
        PushStartTip();
    }
}

void UIFightPanel::GiveUp() {
    GameManager& state = State();
    state.IsMatching = false;
    EventCenter::Broadcast(EventTypeEnum::CancelMatch);
    state.IsShowFightTipsPanel = false;
    // The list holds all four prizes from the start of the tournament, so this does not mean that
    // a fight was won. GetReward settles that by the count: giving up before fight 1 pays nothing,
    // before fight 3 two prizes.
    if (!state.MatchRewardList.empty()) {
        state.IsFinished = true;
        ShowButton(ButtonShow::Get);
        GetReward();
    } else {
        ShowButton(ButtonShow::Money);
    }
    if (_playerFightItem) _playerFightItem->RoundFinish();
    EventCenter::Broadcast(EventTypeEnum::ShowTips, std::string("1159"));
}

void UIFightPanel::RefuseFee() {
    const Ref<UIMainPanel> menu = UIMainPanel::Instance;
    // The menu may not exist, in which case no money image is passed along.
    State().RefuseSpend(GameDefines::TIPS_MONEYISNOTENOUGH, menu ? menu->image_Money : nullptr);
    AudioManager::Instance().PlaySound(AudioType::wrong);
}

// The tip chooses its flow by the mode flags, and a rank or collect-and-survive run that came before leaves its own.
void UIFightPanel::PushStartTip() {
    GameManager& state = State();
    state.IsRankMatching = false;
    state.IsChickenMode = false;
    // The first fight and each one after a win start through this same call; they differ only in
    // RoundCount.
    UIManager::Instance().PushTips(UIPanelType::FightTipsPanel, nullptr, false);
}

void UIFightPanel::StartToMatch() {
    ShowButton(ButtonShow::Cancel);
    State().MatchStart();
    for (const Ref<FightRewardItem>& slot : _rewardImgList)
        if (slot) slot->ShowLock();
    PlayersInit();
    GetAllMatchReward();
    ShowLevel();
}

void UIFightPanel::GetAllMatchReward() {
    std::vector<EquipData>& rewards = State().MatchRewardList;
    // The prizes are appended, so the list has to be empty beforehand; GetReward clears it with
    // each payout.
    for (int i = 0; i < tournament::kFights; ++i)
        rewards.push_back(GetRewardCommon::Instance().GetAMatchEquipData(nullptr));
    // The order decides what a short run is paid: GetReward takes from the front, so one win
    // brings the prize with the lowest RadioValue.
    tournament::SortRewards(rewards);
}

void UIFightPanel::FreshCurrentMatchInfo() {
    GameManager& state = State();
    // Start calls this whenever the panel comes up, so with no tournament running it must change
    // nothing.
    if (!state.IsMatching) return;
    // Runs before the count goes up, while RoundCount still names the fight just played.
    PlayerIn();
    // The count is not raised on this path, so the lost fight earns nothing: a loss in fight 3
    // leaves it at 3 and pays two prizes. A tournament put aside by SetAside ends here as well.
    if (state.IsFinished) {
        EndAfterLoss();
        return;
    }
    ++state.RoundCount;
    // The fourth win makes the count 5, for which RewardsEarned gives all four prizes.
    if (state.RoundCount > tournament::kFights) {
        EventCenter::Broadcast(EventTypeEnum::ShowTips, std::string("1143"));
        state.IsMatching = false;
        state.IsFinished = true;
        ShowButton(ButtonShow::Get);
        GetReward();
        return;
    }
    EventCenter::Broadcast(EventTypeEnum::ShowTips, std::string("1144"));
    ShowButton(ButtonShow::Cancel);
    PushStartTip();
}

// The fight was lost or left: what was won before it is paid, and the prizes are marked as closed.
void UIFightPanel::EndAfterLoss() {
    GameManager& state = State();
    EventCenter::Broadcast(EventTypeEnum::ShowTips, std::string("1145"));
    if (!state.MatchRewardList.empty()) {
        ShowButton(ButtonShow::Get);
        state.IsMatching = false;
        // Has to run before GetReward, which empties the prize list that bounds this loop.
        for (std::size_t i = 0; i < _rewardImgList.size() && i < state.MatchRewardList.size(); ++i) {
            // The closed mark is the third child of the slot's parent, hence the check for more
            // than two children.
            const Ref<Object> holder = _rewardImgList[i] ? _rewardImgList[i]->Owner().Parent() : Ref<Object>();
            if (holder && holder->ChildCount() > 2) holder->Child(2).SetActive(true);
        }
        GetReward();
    } else {
        ShowButton(ButtonShow::Money);
        // GetReward lowers IsFinished on the other path; here nothing is paid, so both flags are
        // cleared by hand.
        state.IsMatching = state.IsFinished = false;
    }
    EventCenter::Broadcast(EventTypeEnum::ShowRatePanel);
    EventCenter::Broadcast(EventTypeEnum::ShowFreeWeaponPanel);
}

// Pays once: the prizes and the count of fights go with the payout, so a later collect finds nothing owed.
void UIFightPanel::GetReward() {
    GameManager& state = State();
    MediumManager& hub = MediumManager::Instance();
    state.IsFinished = false;
    ShowButton(ButtonShow::Money);
    // Worked out before the list is cleared and the count reset below, since it depends on both.
    const int earned = tournament::RewardsEarned(state.RoundCount, static_cast<int>(state.MatchRewardList.size()));
    for (int i = 0; i < earned; ++i) {
        RewardCardItem card;
        card.Init(CardEnum::EQUIP, state.MatchRewardList[static_cast<std::size_t>(i)]);
        hub.RewardCardList.push_back(card);
        if (const Ref<FightRewardItem> slot = At(_rewardImgList, static_cast<std::size_t>(i))) slot->ShowReceived();
    }
    // The shared list is tested rather than `earned`, because cards from the battle just played
    // may be waiting even when this run won nothing.
    if (!hub.RewardCardList.empty() && !RewardPanelOpen()) UIGetRewardPanel::ShowWaitingCards();
    for (const Ref<FightRewardItem>& slot : _rewardImgList)
        if (slot) slot->ShowLock();
    ClearFightInfo();
    state.MatchRewardList.clear();
    state.RoundCount = 1;
}

void UIFightPanel::ShowButton(ButtonShow show) {
    // Each part is compared with the same value, so exactly one of the three is asked to show.
    Show(_moneyContent, show == ButtonShow::Money);
    Show(_cancelContent, show == ButtonShow::Cancel);
    Show(_getContent, show == ButtonShow::Get);
    if (show == ButtonShow::Money) ShowLevel();
}

// Also after a payout, since a won tournament has raised the level after the panel came up.
void UIFightPanel::ShowLevel() {
    if (_matchLevel) _matchLevel->SetText(std::to_string(Save().MatchLevel));
    if (_chalangeMoney) _chalangeMoney->SetText(std::to_string(tournament::Fee(Save().MatchLevel)));
}

}  // namespace qm
