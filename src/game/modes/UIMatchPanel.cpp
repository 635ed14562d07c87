/*
 * Runs the rank-match lobby in two strands. On Start the slots and stars are collected, the last
 * match's points are settled into the save at once, and routines then only play the change on the
 * star row. The start button raises a tip, whose event starts the reveal of the team, and a second
 * press undoes it. The game state carries the roster and match flags between the two, hub flags
 * make the routines wait for other panels, and rankUpOwed makes sure that a rank-up reward is
 * granted either by the star flight or when the lobby is disabled.
 */
#include "game/modes/UIMatchPanel.h"

#include "engine/core/Random.h"
#include "engine/scene/App.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/armory/UIRankPanel.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIManager.h"
#include "game/menu/MenuRules.h"
#include "game/menu/PanelKit.h"
#include "game/menu/StarCollectionMove.h"
#include "game/menu/UIMainPanel.h"
#include "game/modes/MatchMemberBtn.h"
#include "game/modes/Message.h"

namespace qm {

QM_COMPONENT(UIMatchPanel);

namespace {

constexpr float kStarStep = 0.25f;  // seconds between two stars
constexpr float kShortestReveal = 0.1f;
constexpr int kFirstDrop = 100;
constexpr int kDropAfterLast = 200;
constexpr int kFirstPowerGain = 50;
constexpr int kPowerGainAfterLast = 100;
// Bounds of the MatchTime drawn in BeginClick. PlayersInit takes its pauses between two cards from
// it.
constexpr float kFastestMatch = 0.3f;
constexpr float kSlowestMatch = 1.0f;
constexpr int kGoldGift = 10000;
// Added to the saved team-size index: index 0 means 3 players and index 2 means 5.
constexpr int kSmallestTeam = 3;

/// No reward display, level gift or star flight holds the screen.
bool ScreenFree() {
    const MediumManager& hub = Hub();
    // An open isOpenRewardPanel is not covered; ShowAddStar adds that test where it matters.
    return !hub.isRewardShowOpen && !hub.isOpenLevelRewardPanel && !hub.IsStarFlying;
}

void SendPrompts() {
    EventCenter::Broadcast(EventTypeEnum::ShowRatePanel);
    EventCenter::Broadcast(EventTypeEnum::ShowFreeWeaponPanel);
}

/// A star of the lobby's fly that lands after the lobby has gone: the save alone takes it.
void LandInSave(int landed) {
    SaveData& save = Save();
    menu::AddExpPoint(save.PlayerData.value());
    if (landed == match::kStarsPerLevel) save.UnRecievedLevelGiftCount += 1;
}

}  // namespace

// The three required fields are dereferenced without a test in InitSetList. A field that is merely
// added may be missing, so code that draws with one has to test it first.
void UIMatchPanel::Describe(Fields<UIMatchPanel>& fields) {
    fields.Add("canvasGroup", &UIMatchPanel::canvasGroup);
    fields.Require("btn_Chalange", &UIMatchPanel::btn_Chalange);
    fields.Require("_teamMate", &UIMatchPanel::_teamMate);
    fields.Add("_streak", &UIMatchPanel::_streak);
    fields.Add("_streakCount", &UIMatchPanel::_streakCount);
    fields.Add("_rankIcon", &UIMatchPanel::_rankIcon);
    fields.Add("_rankName", &UIMatchPanel::_rankName);
    fields.Require("_starParent", &UIMatchPanel::_starParent);
    fields.Add("_starFlyContrl", &UIMatchPanel::_starFlyContrl);
    fields.Add("btn_AddRankLevel", &UIMatchPanel::btn_AddRankLevel);
    fields.Add("btn_SubRankLevel", &UIMatchPanel::btn_SubRankLevel);
    fields.Add("btn_AddGold", &UIMatchPanel::btn_AddGold);
    fields.Add("_debugButtons", &UIMatchPanel::_debugButtons);
    fields.Add("btn_Rank", &UIMatchPanel::btn_Rank);
    fields.Add("btn_Back", &UIMatchPanel::btn_Back);
    fields.Add("_memBerThreeBtn", &UIMatchPanel::_memBerThreeBtn);
    fields.Add("_memBerFourBtn", &UIMatchPanel::_memBerFourBtn);
    fields.Add("_memBerFiveBtn", &UIMatchPanel::_memBerFiveBtn);
}

void UIMatchPanel::OnEnter() {
    Owner().SetActive(true);
    if (!canvasGroup) canvasGroup = Owner().Get<CanvasGroup>();
    ShowInPlace();
    Owner().SetLocalPosition(kZero);
    if (canvasGroup) canvasGroup->SetAlpha(1);
    // The routine writes to the slots that InitSetList collects, and it waits a frame before it
    // does.
    StartRoutine(ShowAutoMatch());
}

void UIMatchPanel::Start() {
    // The frame's mover, which outlives the lobby's tab, so that a fly under way lands whatever the player presses.
    if (!_starFlyContrl) _starFlyContrl = Scene::FindComponent<StarCollectionMove>();
    BindButtons();
    // Comes before InitMemberBtns, whose refresh walks the slots collected here.
    InitSetList();
    InitMemberBtns();
    Listen(true);
    Show(_debugButtons, App::Current().isDebug);
}

void UIMatchPanel::OnDisable() { GrantOwedRankUp(); }

void UIMatchPanel::OnDestroy() {
    // Before Start has run nothing is registered, and then there is nothing to take off.
    if (listening) Listen(false);
}

void UIMatchPanel::BindButtons() {
    OnClick(btn_Chalange, *this, [this] { BeginClick(); });
    OnClick(btn_AddRankLevel, *this, [this] { AddRankLevel(); });
    OnClick(btn_SubRankLevel, *this, [this] { SubRankLevel(); });
    OnClick(btn_AddGold, *this, [this] { AddGold(); });
    OnClick(btn_Rank, *this, [this] { OpenRankPanel(); });
    OnClick(btn_Back, *this, [this] { Back(); });
}

// One list serves both directions, so an event added here is also removed in OnDestroy. The qm::
// is needed because this method hides the free function of the same name.
void UIMatchPanel::Listen(bool on) {
    using C = UIMatchPanel;
    qm::Listen(on, EventTypeEnum::StartToRankMatch, CallBack<>::Of<&C::StartToRankMatch>(*this));
    qm::Listen(on, EventTypeEnum::MatchFreshMemberBtns, CallBack<>::Of<&C::FreshMemberBtns>(*this));
    qm::Listen(on, EventTypeEnum::FreshMainWeapon, CallBack<>::Of<&C::SetPlayerShow>(*this));
    listening = on;
}

void UIMatchPanel::InitSetList() {
    _roundOne1List.clear();
    // The cards are the children of the row named "1", and their order is the slot order: slot 0
    // is the player's, the rest are team mates.
    if (const Ref<Object> row = _teamMate->Find("1")) {
        for (const Ref<Object>& card : row->Children()) {
            if (const Ref<Message> message = card->Get<Message>()) _roundOne1List.push_back(message);
        }
    }
    _moneyContent = btn_Chalange->Find("BeginContent");
    _timerContent = btn_Chalange->Find("TimerContent");
    SetPlayerShow();
    _rankStarList.clear();
    for (const Ref<Object>& child : _starParent->Children()) {
        const Ref<RankStarItem> star = child->Get<RankStarItem>();
        if (!star) continue;
        star->Init();
        _rankStarList.push_back(star);
    }
    // Stays last, since it lights stars from the list just filled.
    SetRankInfo();
}

void UIMatchPanel::SetPlayerShow() {
    if (!_roundOne1List.empty() && _roundOne1List[0]) _roundOne1List[0]->Init(*Roster::PlayerRecord(Save()));
}

void UIMatchPanel::SetRankIcon(int level) {
    if (!_rankIcon) return;
    // A rank without a badge in the atlas keeps the sprite shown before.
    if (Asset<Sprite> badge = Hub().GetUISprite(SpriteAtlasEnum::RankIconAtlas, match::RankIconName(level)))
        _rankIcon->SetSprite(std::move(badge));
}

void UIMatchPanel::ShowRankName() {
    const SaveData& save = Save();
    if (_rankName) _rankName->SetText(match::RankTitle(save.RankLevel, save.RankPoint, save.RankLevelCount));
}

// Draws the rank as it stood before the last match, then settles the points and starts the
// animation from that old state to the new one. The save is complete before the first star moves,
// apart from the rank-up reward.
void UIMatchPanel::SetRankInfo() {
    SaveData& save = Save();
    GameManager& state = State();
    if (_streak) Show(&_streak->Owner(), true);
    if (_streakCount) Show(&_streakCount->Owner(), true);
    ShowRankName();
    const int firstStars = match::StarCount(save.RankPoint);
    // Index of the last lit star: 3 stars give 2, and none gives -1.
    _showStarIndex = firstStars - 1;
    SetRankIcon(save.RankLevel);
    for (int i = 0; i < std::min(firstStars, static_cast<int>(_rankStarList.size())); ++i) {
        if (_rankStarList[i]) _rankStarList[i]->StarShowInit(true);
    }
    // The last rank match is over; but a quick start whose tip is still counting down is one under way.
    if (!state.IsShowFightTipsPanel) state.IsRankMatching = false;
    // Nothing to settle, so the prompts go out at once. Otherwise ShowAddStar sends them when its
    // animation is through.
    if (state.RankAddPoint == 0) {
        SendPrompts();
        return;
    }
    // Kept because SettleRank changes the level in the save, and the animation needs the
    // difference.
    const int firstLevel = save.RankLevel;
    const match::RankSettlement settled =
        match::SettleRank(save, state.RankAddPoint, [] { return Random.Range(kFirstDrop, kDropAfterLast); });
    if (_streakCount) _streakCount->SetText(Format("+{}", settled.bonus));
    ShowRankName();
    SetPlayerShow();  // the card was made with the points of before
    // Set before the routine starts, so that the reward is granted even if the lobby is disabled
    // while the animation is still waiting.
    rankUpOwed = settled.levelsGained > 0 && settled.starFly;
    StartRoutine(ShowAddStar(save.RankLevel - firstLevel, settled.firstStars, settled.newStars, settled.starFly));
    // Marks the points as settled; otherwise the next lobby would add them again.
    state.RankAddPoint = 0;
}

// Plays a settlement. Within a rank, 4 to 6 stars lights indexes 4 and 5, and 6 to 4 puts out 5
// and then 4. With a new rank the old row is filled up, cleared and lit again from the start, so 8
// stars followed by 1 in the new rank lights the rest of the row and then index 0.
Routine UIMatchPanel::ShowAddStar(int addLevel, int firstStars, int newStars, bool starFly) {
    MediumManager& hub = Hub();
    int add = newStars - firstStars;
    co_await Until(ScreenFree);
    co_await Seconds(kStarStep);
    co_await Until([&hub] { return !hub.isOpenLevelRewardPanel; });
    if (addLevel <= 0) {
        co_await Seconds(kStarStep);
    } else {
        const int stars = static_cast<int>(_rankStarList.size());
        // The old count can be below zero, so it is raised to 0 before it serves as a start index
        // and as the part of the row already lit.
        co_await LightStars(std::max(firstStars, 0), stars - std::max(firstStars, 0));
        SetRankIcon(Save().RankLevel);
        if (_rankIcon) Show(_rankIcon->Owner().Find("RankUp"), true);
        co_await Until([&hub] { return ScreenFree() && !hub.isOpenRewardPanel; });
        if (starFly) co_await FlyRankStars();
        for (const Ref<RankStarItem>& star : _rankStarList) {
            if (star) star->StarShowInit(false);
        }
        // The row is now empty, so the new count itself is the number of stars to light, starting
        // from index 0.
        _showStarIndex = -1;
        add = newStars;
        co_await Seconds(kStarStep);
        co_await Seconds(kStarStep);
    }
    co_await Until(ScreenFree);
    if (add < 0) co_await PutOutStars(_showStarIndex, -add);
    if (add > 0) co_await LightStars(_showStarIndex + 1, add);
    co_await Until([&hub] { return ScreenFree() && !hub.isOpenRewardPanel; });
    if (starFly) {
        SetPlayerShow();  // the stars that flew have raised the player's level
        hub.isShowRankPanel = true;
        UIManager::Instance().PushPanel(UIPanelType::UIRankPanel);
    }
    SendPrompts();
}

// The new rank's power, and its stars flown into the frame's experience pips.
Routine UIMatchPanel::FlyRankStars() {
    // Cleared before the reward is given, so that OnDisable does not grant it a second time.
    rankUpOwed = false;
    Save().PlayerData->RankPower += Random.Range(kFirstPowerGain, kPowerGainAfterLast);
    EventCenter::Broadcast(EventTypeEnum::FreshPlayerPower);
    _flyStarCount = 0;
    const Ref<UIMainPanel> menu = UIMainPanel::Instance;
    if (_starFlyContrl && menu && menu->ExpParent) {
        const Ref<UIMatchPanel> self = this;
        // The count lives outside the panel, because _flyStarCount goes with it. If the lobby
        // disappears after 4 stars, the next one arrives as number 5, and the last still brings
        // the gift.
        auto landed = std::make_shared<int>(0);
        _starFlyContrl->PlayStarTween(*_starParent, *menu->ExpParent, [self, landed](bool interrupted) {
            ++*landed;
            if (self) {
                self->StarFlyPerFinished(interrupted);
            } else {
                LandInSave(*landed);
            }
        });
        // Keeps ScreenFree false, so the wait at the end of this routine lasts until the flag is
        // taken back.
        Hub().isOpenLevelRewardPanel = true;
    } else {
        // Without the frame the stars have nowhere to fly; the reward is the same.
        for (int i = 1; i <= match::kStarsPerLevel; ++i) LandInSave(i);
    }
    co_await Until(ScreenFree);
}

// Only the stars that the row has are touched: at the top rank the points can pass ten stars or fall below none.
Routine UIMatchPanel::LightStars(int from, int count) {
    for (int i = from; i < from + count; ++i) {
        if (i < 0 || i >= static_cast<int>(_rankStarList.size())) continue;
        if (_rankStarList[i]) _rankStarList[i]->StarShow(true);
        // Moved along with each star, so that the next step of ShowAddStar continues from what is
        // really lit.
        _showStarIndex = i;
        co_await Seconds(kStarStep);
    }
}

Routine UIMatchPanel::PutOutStars(int from, int count) {
    // Runs downwards: from 5 with a count of 2 it puts out 5 and 4 and leaves _showStarIndex at 3.
    for (int i = from; i > from - count; --i) {
        if (i < 0 || i >= static_cast<int>(_rankStarList.size())) continue;
        if (_rankStarList[i]) _rankStarList[i]->StarShow(false);
        _showStarIndex = i - 1;
        co_await Seconds(kStarStep);
    }
}

// Called for each star that lands while the lobby exists. The menu adds the point when it is there
// and the flight ran its course; otherwise the point goes straight into the save.
void UIMatchPanel::StarFlyPerFinished(bool interrupted) {
    _flyStarCount += 1;
    const Ref<UIMainPanel> menu = UIMainPanel::Instance;
    if (menu && !interrupted) {
        menu->PlayerExpAddByRankMatch();
    } else {
        menu::AddExpPoint(Save().PlayerData.value());
    }
    if (_flyStarCount != match::kStarsPerLevel) return;
    // After an interrupted flight no reward panel is opened; the gift is kept in the save as not
    // yet received.
    if (interrupted) {
        Save().UnRecievedLevelGiftCount += 1;
        return;
    }
    Hub().AddedLevelCount = 1;
    AudioManager::Instance().PlaySound(AudioType::newWeapon);
    UIManager::Instance().PushPanel(UIPanelType::UILevelRewardPanel);
}

// A tab pressed before the stars flew takes the lobby and its animation away, but not what the new rank earned.
void UIMatchPanel::GrantOwedRankUp() {
    // The exchange tests and clears in one step, so a second call grants nothing. The reward
    // matches that of FlyRankStars, and the two have to be changed together.
    if (!std::exchange(rankUpOwed, false)) return;
    Save().PlayerData->RankPower += Random.Range(kFirstPowerGain, kPowerGainAfterLast);
    for (int i = 1; i <= match::kStarsPerLevel; ++i) LandInSave(i);
    EventCenter::Broadcast(EventTypeEnum::FreshPlayerPower);
    // LandInSave writes only to the save, so a menu that is still there has to be drawn again.
    if (const Ref<UIMainPanel> menu = UIMainPanel::Instance) {
        menu->FreshLevel();
        menu->FreshExp();
    }
}

void UIMatchPanel::InitMemberBtns() {
    const std::array<Ref<MatchMemberBtn>, 3> buttons{_memBerThreeBtn, _memBerFourBtn, _memBerFiveBtn};
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        // The position is the index that MatchPlayerCountIndex holds.
        if (buttons[i]) buttons[i]->Init(i);
    }
    FreshMemberBtns();
}

void UIMatchPanel::FreshMemberBtns() {
    const int chosen = Save().MatchPlayerCountIndex;
    for (const Ref<MatchMemberBtn>& button : {_memBerThreeBtn, _memBerFourBtn, _memBerFiveBtn}) {
        if (button) button->SetState(chosen);
    }
    for (int k = 1; k < static_cast<int>(_roundOne1List.size()); ++k) {
        if (!_roundOne1List[k]) continue;
        // With index 1 the team is 4, so slots 1 to 3 are open and those from 4 on are locked.
        // Slot 0 is the player's and is left alone.
        if (k < chosen + kSmallestTeam) {
            _roundOne1List[k]->UnknownSet();
        } else {
            _roundOne1List[k]->LockSet();
        }
    }
}

void UIMatchPanel::ShowMatching(bool matching) {
    Show(_moneyContent, !matching);
    Show(_timerContent, matching);
}

void UIMatchPanel::BeginClick() {
    GameManager& state = State();
    if (state.IsRankMatching) {
        // The cancelling branch takes back what the start set up. The reveal routine is stopped
        // too, or it would go on writing cards from the roster just cleared.
        state.IsRankMatching = false;
        EventCenter::Broadcast(EventTypeEnum::CancelMatch);
        state.OneSportPlayerList.clear();
        playersInit.Stop();
        ShowMatching(false);
        state.IsShowFightTipsPanel = false;
        // A start left marked as automatic would skip the next roster, and its battle would load without one.
        Hub().IsAutoMatch = false;
        return;
    }
    // A tip is already counting down without a rank match under way, so the press is ignored.
    if (state.IsShowFightTipsPanel) return;
    state.MatchTime = Random.Range(kFastestMatch, kSlowestMatch);
    Click();
    // A task mission played before leaves its flag, which would hand this match's result to the missions.
    state.IsTaskMode = false;
    state.RankMatchStart();
    UIManager::Instance().PushTips(UIPanelType::FightTipsPanel, nullptr, false);
}

void UIMatchPanel::StartToRankMatch() {
    ShowMatching(true);
    playersInit = StartRoutine(PlayersInit());
}

void UIMatchPanel::HideSlots(int shown) {
    for (int k = 1; k < static_cast<int>(_roundOne1List.size()); ++k) {
        if (!_roundOne1List[k]) continue;
        _roundOne1List[k]->UnknownSet();
        if (k >= shown) _roundOne1List[k]->LockSet();
    }
}

Routine UIMatchPanel::PlayersInit() {
    GameManager& state = State();
    const int shown = Save().MatchPlayerCountIndex + kSmallestTeam;
    HideSlots(shown);
    // Fills the roster that the loop below reads, so it has to come first.
    state.SetRankMatchPlayersInfos();
    std::vector<bool> revealed(static_cast<std::size_t>(shown), false);
    // Reveals the team mates in random order, one round for each slot but the player's. A slot
    // already shown is drawn again; as there are exactly as many rounds as slots, one is free each
    // time. With 4 shown, slots 1, 2 and 3 come up once each.
    for (int i = 0; i < shown - 1; ++i) {
        int slot = 0;
        do {
            slot = Random.Range(1, shown);
        } while (revealed[static_cast<std::size_t>(slot)]);
        revealed[static_cast<std::size_t>(slot)] = true;
        // A slot without a card or roster entry still counts as revealed and takes its pause.
        if (slot < static_cast<int>(_roundOne1List.size()) && slot < static_cast<int>(state.OneSportPlayerList.size()))
            _roundOne1List[slot]->Init(*state.OneSportPlayerList[slot]);
        co_await Seconds(Random.Range(kShortestReveal, state.MatchTime / 4));
    }
}

// For a match started automatically the roster already exists, so all cards are filled at once
// without the reveal.
Routine UIMatchPanel::ShowAutoMatch() {
    co_await NextFrame();
    if (!Hub().IsAutoMatch) co_return;
    ShowMatching(true);
    const auto& team = State().OneSportPlayerList;
    for (int k = 0; k < std::min(static_cast<int>(team.size()), static_cast<int>(_roundOne1List.size())); ++k) {
        if (_roundOne1List[k] && team[k]) _roundOne1List[k]->Init(*team[k]);
    }
}

void UIMatchPanel::OpenRankPanel() {
    Click();
    Hub().isShowRankPanel = true;
    UIManager::Instance().PushPanel(UIPanelType::UIRankPanel);
}

void UIMatchPanel::Back() {
    Click();
    UIMainPanel::BackHome(*this);
}

void UIMatchPanel::AddRankLevel() {
    // Changes the save but redraws only the name and badge; the star row keeps its state.
    match::StepRankLevel(Save(), 1);
    ShowRankName();
    SetRankIcon(Save().RankLevel);
}

void UIMatchPanel::SubRankLevel() {
    match::StepRankLevel(Save(), -1);
    ShowRankName();
    SetRankIcon(Save().RankLevel);
}

void UIMatchPanel::AddGold() { State().ChangePlayerGold(kGoldGift, 2, nullptr); }

}  // namespace qm
