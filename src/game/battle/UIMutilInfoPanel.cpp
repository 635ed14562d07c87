/*
 * Shows the team scoreboard during a battle and as the step before the result screen. Open pushes
 * the panel, or replays Opening if it is already on top. Opening fills the rows through
 * FreshMutilInfo, then goes by the battle's state: it stays as it is, counts down to a revival, or
 * counts down and gives way to the result panel. FreshMutilInfo also answers an event, so the
 * figures can be renewed without reopening. It draws on GameManager's rosters and the battle's
 * model, and copies the player's kills and deaths from the model into the player's record.
 */
#include "game/battle/UIMutilInfoPanel.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/PlayerItem.h"
#include "game/battle/TriggerVolumes.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"

namespace qm {

QM_COMPONENT(UIMutilInfoPanel);

namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kBlinkSeconds = 0.8f;  // each way
constexpr double kReopenSeconds = 1;   // an end reopened this soon after a close goes straight on
constexpr int kEndCount = 2, kReviveCount = 3;
constexpr int kSecondRoster = 10;
constexpr int kFirstBotUid = 1000;
constexpr int kRussian = 30;
constexpr const char* kName = "UIMutilInfoPanel";

CallBack<> Listener(UIMutilInfoPanel& panel) { return CallBack<>::Of<&UIMutilInfoPanel::FreshMutilInfo>(panel); }

std::vector<Ref<PlayerItem>> Rows(const Ref<Object>& parent) {
    std::vector<Ref<PlayerItem>> rows;
    // Children without a PlayerItem are skipped, so a row's index is its place among the items and
    // not among the children.
    if (parent)
        for (const Ref<Object>& child : parent->Children())
            if (const Ref<PlayerItem> row = child->Get<PlayerItem>()) rows.push_back(row);
    return rows;
}

int BestOf(const UIMutilInfoPanel::Roster& roster) {
    int best = 0;
    // The strict comparison leaves a tie with the earlier index: scores of 3, 5 and 5 give 1. An
    // empty roster gives 0, for which ScoreAt then reports a score of 0.
    for (int i = 1; i < static_cast<int>(roster.size()); ++i)
        if (roster[i] && roster[best] && roster[i]->Score > roster[best]->Score) best = i;
    return best;
}

int ScoreAt(const UIMutilInfoPanel::Roster& roster, int index) {
    return index < static_cast<int>(roster.size()) && roster[index] ? roster[index]->Score : 0;
}

// `best` is an index within this side, or -1 when the mark belongs to the other one. Rows beyond
// `shown` or the roster are emptied, since they may still show an earlier fighter.
void FreshSide(const std::vector<Ref<PlayerItem>>& rows, const UIMutilInfoPanel::Roster& roster, int shown, int best) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (!rows[i]) continue;
        if (i < shown && i < static_cast<int>(roster.size()) && roster[i]) {
            rows[i]->FreshItem(*roster[i], i == best);
        } else {
            rows[i]->EmptySet();
        }
    }
}

BattleDataModel* Model() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    return battle ? battle->battleData.get() : nullptr;
}

bool Finished() { return InitGameManager::instance && InitGameManager::instance->IsGameFinished; }
int KillerUid() { return InitGameManager::instance ? InitGameManager::instance->QPlayerUid : 0; }

}  // namespace

void UIMutilInfoPanel::Describe(Fields<UIMutilInfoPanel>& fields) {
    fields.Add("_maskBG", &UIMutilInfoPanel::_maskBG);
    fields.Add("_bluePlayerParent", &UIMutilInfoPanel::_bluePlayerParent);
    fields.Add("_redPlayerParent", &UIMutilInfoPanel::_redPlayerParent);
    fields.Add("_blueTotalScore", &UIMutilInfoPanel::_blueTotalScore);
    fields.Add("_redTotalScore", &UIMutilInfoPanel::_redTotalScore);
    fields.Add("_blueSlider", &UIMutilInfoPanel::_blueSlider);
    fields.Add("_redSlider", &UIMutilInfoPanel::_redSlider);
    fields.Add("_reviveText", &UIMutilInfoPanel::_reviveText);
    fields.Add("_playerItem", &UIMutilInfoPanel::_playerItem);
    fields.Add("_blinkColor", &UIMutilInfoPanel::_blinkColor);
    fields.Add("_buleIcon", &UIMutilInfoPanel::_buleIcon);
    fields.Add("_redIcon", &UIMutilInfoPanel::_redIcon);
    fields.Add("_killedItem", &UIMutilInfoPanel::_killedItem);
}

void UIMutilInfoPanel::Open() {
    UIManager& panels = UIManager::Instance();
    if (panels.GetTopPanel() != kName) {
        panels.PushPanel(UIPanelType::UIMutilInfoPanel);
        return;
    }
    const Ref<UIBase> top = panels.GetPeek();
    if (const auto board = top ? top->Owner().Get<UIMutilInfoPanel>() : nullptr) {
        board->StopRoutines();
        board->StartRoutine(board->Opening());
    }
}

void UIMutilInfoPanel::Awake() {
    if (_maskBG) UIEventListener::GET(*_maskBG).OnClick.Add(this, [this](Object&) { OnMaskClick(); });
    if (_playerItem) TweenColor(_playerItem, _blinkColor, kBlinkSeconds).SetLoops(kForever, LoopKind::Yoyo);
    // The rows are gathered once, so items put under the parents later are not filled.
    _bluePlayerItemList = Rows(_bluePlayerParent);
    _redPlayerItemList = Rows(_redPlayerParent);
    // Stays registered until OnDestroy, as OnExit just deactivates the panel.
    EventCenter::AddListener(EventTypeEnum::FreshMutilInfo, Listener(*this));
}

void UIMutilInfoPanel::OnDestroy() { EventCenter::RemoveListener(EventTypeEnum::FreshMutilInfo, Listener(*this)); }

void UIMutilInfoPanel::OnEnter() {
    Owner().SetActive(true);
    Owner().SetLocalPosition(kZero);
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    group.SetAlpha(1);
    TweenAlpha(&group, 1, kFadeInSeconds);
    // A countdown left from an earlier opening would run on beside the new one and could close the
    // panel too soon.
    StopRoutines();
    StartRoutine(Opening());
}

void UIMutilInfoPanel::OnExit() {
    // Opening compares against this time to tell a quick reopening from a first showing.
    _lastCloseTime = DateTime::Now();
    if (const Ref<CanvasGroup> group = Owner().GetBelow<CanvasGroup>(Search::IncludeInactive)) group->SetAlpha(0);
    Owner().SetActive(false);
}

void UIMutilInfoPanel::ClosePanel() { UIBase::ClosePanel(); }

void UIMutilInfoPanel::OnMaskClick() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    // A tap must not cut short the revival countdown, which runs while a killer is set, or the one
    // that leads to the result.
    if (!battle || battle->QPlayerUid != 0 || battle->IsGameFinished) return;
    if (battle->TouchHUD) battle->TouchHUD->Owner().SetActive(true);
    ClosePanel();
}

Routine UIMutilInfoPanel::Opening() {
    // What follows sees the state at the end of the frame, so a battle that finishes later in the
    // opening frame still counts as finished.
    co_await EndOfFrame();
    const SaveData* save = GameManager::Instance().save;
    if (_reviveText && save && save->SystemData && save->SystemData->Language == kRussian)
        _reviveText->style.family = FontFamily::Plain;
    FreshMutilInfo();
    if (Finished()) {
        if (_lastCloseTime && DateTime::Now().SecondsSince(*_lastCloseTime) < kReopenSeconds) {
            // A start of -1 skips the loop in TimeDown, which then goes straight on to the result.
            // A board closed at 10.0 seconds and reopened at 10.6 takes this path; at 11.0 it
            // counts down again.
            StartRoutine(TimeDown(-1, false));
        } else {
            // FreshMutilInfo above may just have shown this item for the last killer, so hiding it
            // has to come afterwards.
            Show(_killedItem, false);
            StartRoutine(TimeDown(kEndCount, true));
        }
    } else if (KillerUid() == 0) {
        if (_reviveText) _reviveText->SetText("");
    } else {
        StartRoutine(TimeDown(kReviveCount, false));
    }
}

Routine UIMutilInfoPanel::TimeDown(int from, bool finished) {
    const MediumManager& hub = MediumManager::Instance();
    // The count includes 0: a start of 2 shows 2, 1, 0 and takes three seconds, and a start of 3
    // takes four.
    for (int t = from; t >= 0; --t) {
        if (_reviveText) _reviveText->SetText(Format("{} {}", hub.GetLocalText(finished ? "1164" : "1136"), t));
        co_await Seconds(1);
        AudioManager::Instance().PlaySound(AudioType::countdown);
    }
    // Asked afresh instead of relying on `finished`, because the battle may have ended during a
    // revival countdown; the board then moves on to the result too. Otherwise the panel is left
    // open.
    if (!Finished()) co_return;
    ClosePanel();
    UIManager::Instance().PushPanel(UIPanelType::UICompletePanel);
}

void UIMutilInfoPanel::FreshMutilInfo() {
    const SaveData* save = GameManager::Instance().save;
    if (save && static_cast<GameEnum>(save->GameEnum) == GameEnum::MATCH_MODE) {
        FreshTournament();
    } else {
        FreshTeams();
    }
    FreshKilledBy();
    FreshTotals();
}

void UIMutilInfoPanel::FreshTournament() {
    GameManager& state = GameManager::Instance();
    const BattleDataModel* model = Model();
    const std::shared_ptr<SportPlayerInfo>& player = state.PlayerPlayerInfo;
    const std::shared_ptr<SportPlayerInfo>& rival = state.FightPlayerInfo;
    // The model holds the player's current kills and deaths. The record is brought up to date
    // before the row is drawn from it.
    if (player && model) {
        player->Score = model->PlayerKIllCount;
        player->Died = model->PlayerDeathCount;
    }
    // A tie goes to the player, so 4 against 4 marks the blue row, and so does a missing rival.
    // Without a model the mark goes to the red side.
    const bool playerBest = model && (!rival || model->PlayerKIllCount >= rival->Score);
    FreshSide(_bluePlayerItemList, {player}, 1, playerBest ? 0 : -1);
    FreshSide(_redPlayerItemList, {rival}, 1, playerBest ? -1 : 0);
}

void UIMutilInfoPanel::FreshTeams() {
    GameManager& state = GameManager::Instance();
    // The first place in the first list is the player's. Its score is renewed before GetBestIndex
    // runs, or the mark would rest on an old figure.
    if (const BattleDataModel* model = Model();
        model && !state.OneSportPlayerList.empty() && state.OneSportPlayerList[0]) {
        state.OneSportPlayerList[0]->Score = model->PlayerKIllCount;
        state.OneSportPlayerList[0]->Died = model->PlayerDeathCount;
    }
    const int best = GetBestIndex(state.OneSportPlayerList, state.TwoSportPlayerList);
    // Index 0 is the player's place, so the flag holds when the player leads both sides.
    if (InitGameManager::instance) InitGameManager::instance->isMvp = best == 0;
    const SaveData* save = state.save;
    const int shown = RowsShown(save ? save->GameEnum : 0, save ? save->MatchPlayerCountIndex : 0);
    // Splits the joint index again: 3 marks the fourth blue row and gives red -1, while 12 marks
    // red row 12 - 10 = 2 and gives blue -1.
    FreshSide(_bluePlayerItemList, state.OneSportPlayerList, shown, best < kSecondRoster ? best : -1);
    FreshSide(_redPlayerItemList, state.TwoSportPlayerList, shown, best >= kSecondRoster ? best - kSecondRoster : -1);
}

void UIMutilInfoPanel::FreshKilledBy() {
    const int uid = KillerUid();
    const Roster& rivals = GameManager::Instance().TwoSportPlayerList;
    const auto killer = std::ranges::find_if(rivals, [uid](const auto& info) { return info && info->UID == uid; });
    // Uid 1000 itself does not count, 1001 does. The check against the end of the list also guards
    // the use of `killer` further down.
    const bool shown = uid > kFirstBotUid && killer != rivals.end();
    Show(_killedItem, shown);
    if (!shown) return;
    const MediumManager& hub = MediumManager::Instance();
    const std::optional<PlayerData>& player = SaveData::Instance().PlayerData;
    if (_buleIcon && player)
        _buleIcon->SetSprite(hub.GetUISprite(SpriteAtlasEnum::AvatarAtlas, std::to_string(player->PlayerAvatar)));
    if (_redIcon) _redIcon->SetSprite(hub.GetUISprite(SpriteAtlasEnum::AvatarAtlas, std::to_string((*killer)->Avatar)));
}

void UIMutilInfoPanel::FreshTotals() {
    const BattleDataModel* model = Model();
    const int blue = model ? model->BlueKillCount() : 0, red = model ? model->RedKillCount() : 0;
    const int target = GameManager::Instance().MatchKillTotalCount;
    if (_blueTotalScore) _blueTotalScore->SetNumber(blue);
    if (_redTotalScore) _redTotalScore->SetNumber(red);
    // The share becomes the bar's scale, so it is held between 0 and 1: 15 of 30 gives 0.5 and 33
    // of 30 gives 1. A target of 0 gives an empty bar instead of a division by zero.
    const auto share = [target](int count) {
        return target > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(target), 0.f, 1.f) : 0.f;
    };
    if (_blueSlider) _blueSlider->SetLocalScale(share(blue));
    if (_redSlider) _redSlider->SetLocalScale(share(red));
}

// Folds both sides into one number: an index in the first list stays as it is, and one in the
// second is raised by 10. This can be told apart only while the first list has at most ten places.
// Equal top scores go to the first side; 5 against 6 at red index 2 gives 12.
int UIMutilInfoPanel::GetBestIndex(const Roster& first, const Roster& second) {
    const int blue = BestOf(first), red = BestOf(second);
    return ScoreAt(first, blue) < ScoreAt(second, red) ? red + kSecondRoster : blue;
}

// A death match always has five a side, whatever the count chosen for rank matches.
int UIMutilInfoPanel::RowsShown(int mode, int matchPlayerCountIndex) {
    constexpr int kDeathMatchSide = 5, kSmallestSide = 3;
    if (static_cast<GameEnum>(mode) == GameEnum::DEATH_MODE) return kDeathMatchSide;
    // Index 0 gives three rows a side and index 2 gives five.
    return matchPlayerCountIndex + kSmallestSide;
}

}  // namespace qm
