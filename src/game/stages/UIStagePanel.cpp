/*
 * Lets the player pick a zombie stage and one of its missions, shows the stars and rewards of that
 * mission, and launches it. The choice is kept in MediumManager rather than in the panel: a click
 * on a stage cell or a mission button writes it there and broadcasts an event, and the panel
 * answers by redrawing from it. A new stage redraws the mission buttons and the whole list, while
 * a new mission redraws its details and the text of its stage's cell. That redraw also puts the
 * game mode into the save and the mission's running number into GameManager. Start builds the
 * lists once, and later entries refresh them.
 */
#include "game/stages/UIStagePanel.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/menu/PanelKit.h"
#include "game/menu/UIMainPanel.h"
#include "game/modes/TournamentRules.h"
#include "game/services/AnalyticsManager.h"
#include "game/stages/MissionRewardItem.h"
#include "game/stages/StageRules.h"

namespace qm {

QM_COMPONENT(MissionItem);
QM_COMPONENT(StageItem);
QM_COMPONENT(UIStagePanel);

namespace {

constexpr int kFirstBattleScene = 3;
constexpr int kBattleScenes = 3;
const Color kHalfWhite{1, 1, 1, 0.5f};

/// A stage without its picture shows what lies below it in the template.
void ShowPicture(Image& picture, int stage) {
    const Asset<Sprite> sprite =
        MediumManager::Instance().GetUISprite(SpriteAtlasEnum::ModeAtlas, stages::StagePictureName(stage));
    picture.Owner().SetActive(static_cast<bool>(sprite));
    // The image keeps its former sprite here, but its object has just been switched off, so a
    // reused cell does not show another stage's picture.
    if (!sprite) return;
    picture.SetSprite(sprite);
    CoverParent(picture);
}

}  // namespace

void CoverParent(Image& picture) {
    if (!picture.GetSprite()) return;
    // Going back to the native size first makes repeated calls start from the sprite's own shape
    // instead of the size the last call left.
    picture.SetNativeSize();
    const Ref<Rect> rect = picture.Owner().Get<Rect>();
    const Ref<Object> parent = picture.Owner().Parent();
    // The size checks keep the divisions below from dividing by zero; on this way out the picture
    // stays at its native size.
    if (!rect || !parent || !parent->Get<Rect>() || rect->Width() <= 0 || rect->Height() <= 0) return;
    const Vec2 room = parent->Get<Rect>()->Size();
    // The larger ratio leaves no gap, and the other axis may spill over. A 200 x 100 sprite in a
    // 400 x 300 parent has ratios 2 and 3, so it becomes 600 x 300.
    rect->SetSize(rect->Size() * std::max(room.x / rect->Width(), room.y / rect->Height()));
}

void MissionItem::Describe(Fields<MissionItem>& fields) {
    fields.Add("_finish", &MissionItem::_finish);
    fields.Add("_current", &MissionItem::_current);
    fields.Add("_lock", &MissionItem::_lock);
    fields.Add("_missionText", &MissionItem::_missionText);
    fields.Add("_unlockColor", &MissionItem::_unlockColor);
    fields.Add("_LockColor", &MissionItem::_LockColor);
}

void MissionItem::Start() {
    UIEventListener::GET(Owner()).OnClick.Add(this, [this](Object&) { MissionClick(); });
}

// Puts the button into its unselected state, so SelectMission has to come after it. It runs again
// for each stage shown, since the same buttons serve all stages.
void MissionItem::InitMission(int stage, int mission, bool isLock) {
    if (_missionText) _missionText->SetText(Format("{} - {}", stage, mission));
    _isLock = isLock;
    StageID = stage;
    MissionID = mission;
    if (_missionText) _missionText->SetColor(isLock ? _LockColor : _unlockColor);
    Show(_lock, isLock);
    Show(_finish, !isLock);
    Show(_current, false);
    if (!_img) {
        if (const Ref<Object> image = Owner().Find("Image")) _img = image->Get<Image>();
    }
    // Only the stage the player has reached has missions still ahead, and the one at StageMission
    // counts among them. With StageMission 6, buttons 6 and up are half transparent and 1 to 5
    // keep the full colour, whether or not they are locked.
    const bool ahead = stage == Save().CurrentStage && mission >= Save().StageMission;
    if (_img) _img->SetColor(ahead ? kHalfWhite : _unlockColor);
}

// Swaps the two looks of an open mission without checking _isLock: passing false to a locked
// button would show _finish together with _lock.
void MissionItem::SelectMission(bool active) {
    Show(_current, active);
    Show(_finish, !active);
}

void MissionItem::MissionClick() {
    MediumManager& hub = MediumManager::Instance();
    // A second click on the selected mission ends here, so it causes no needless broadcast.
    if (_isLock || hub.SelectMissionItem.Get() == &Owner()) return;
    // The old button must be reset before the hub's reference to it is overwritten below, as
    // nothing else remembers which one was lit.
    if (hub.SelectMissionItem) {
        if (const Ref<MissionItem> previous = hub.SelectMissionItem->Get<MissionItem>()) previous->SelectMission(false);
    }
    SelectMission(true);
    hub.SelectMissionItem = &Owner();
    hub.SelectMissionID = MissionID;
    // Sent last, because FreshMissionInfo finds the mission through the hub values written just
    // above.
    EventCenter::Broadcast(EventTypeEnum::FreshCurrentMissionInfo);
}

void StageItem::Describe(Fields<StageItem>& fields) {
    fields.Add("_lockImg", &StageItem::_lockImg);
    fields.Add("_missionText", &StageItem::_missionText);
    fields.Add("_stageName", &StageItem::_stageName);
    fields.Add("_unSelect", &StageItem::_unSelect);
    fields.Add("_bg", &StageItem::_bg);
}

// Runs once for each cell the list creates, so the click handler is added once, while Fresh runs
// whenever the cell is given a stage. The handler reads _stageID at the time of the click and so
// follows the reuse.
void StageItem::Init() {
    if (_stageName)
        for (int i = 0; i < std::min<int>(3, _stageName->ChildCount()); ++i)
            digits[static_cast<std::size_t>(i)] = _stageName->Child(i).Get<Image>();
    UIEventListener::GET(Owner()).OnClick.Add(this, [this](Object&) { Select(); });
}

void StageItem::Fresh(int index) {
    // List indexes start at 0 and stages at 1, so index 4 is stage 5.
    _stageID = index + 1;
    // Named after its stage, so that a script can press it.
    Owner().SetName(Format("Stage{}", _stageID));
    ShowStageNumber();
    const MediumManager& hub = MediumManager::Instance();
    const bool selected = _stageID == hub.SelectStageID;
    Show(_unSelect, !selected);
    int selectedMission = hub.SelectMissionID;
    // The selected button has the last word on the mission; SelectMissionID serves when no button
    // is selected.
    if (hub.SelectMissionItem) {
        if (const Ref<MissionItem> item = hub.SelectMissionItem->Get<MissionItem>()) selectedMission = item->MissionID;
    }
    const SaveData& save = Save();
    SetMissionText(
        stages::CellMission(_stageID, hub.SelectStageID, selectedMission, save.CurrentStage, save.StageMission));
    Show(_lockImg, _stageID > save.CurrentStage);
}

void StageItem::ShowStageNumber() {
    const std::vector<int> number = stages::StageDigits(_stageID);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (!digits[i]) continue;
        // Slots beyond the number's length get an empty sprite and are switched off. If
        // StageDigits gives two entries, the third image is hidden, and it comes back when the
        // cell is reused for a longer number.
        const Asset<Sprite> digit = i < number.size() ? MediumManager::Instance().GetUISprite(
                                                            SpriteAtlasEnum::NumberAtlas, std::to_string(number[i]))
                                                      : Asset<Sprite>();
        digits[i]->Owner().SetActive(static_cast<bool>(digit));
        if (digit) digits[i]->SetSprite(digit);
    }
}

void StageItem::SetMissionText(int mission) {
    // The picture goes by _stageID, so Fresh has to set that before it calls this.
    if (_bg) ShowPicture(*_bg, _stageID);
    if (_missionText) _missionText->SetText(Format("{} - {}", _stageID, mission));
}

void StageItem::Select() {
    // The same limit as the lock image in Fresh: the stage equal to CurrentStage can be selected,
    // the next one cannot.
    if (Save().CurrentStage < _stageID) return;
    MediumManager::Instance().SelectStageID = _stageID;
    // FreshStageList answers this by choosing the mission anew and refreshing the cells, which
    // moves the selected look to this one.
    EventCenter::Broadcast(EventTypeEnum::FreshSelectStageList);
}

void UIStagePanel::Describe(Fields<UIStagePanel>& fields) {
    fields.Add("_stageLoopList", &UIStagePanel::_stageLoopList);
    fields.Add("_missionsParent", &UIStagePanel::_missionsParent);
    fields.Add("_stageText", &UIStagePanel::_stageText);
    fields.Add("_missionText", &UIStagePanel::_missionText);
    fields.Add("_starParent", &UIStagePanel::_starParent);
    fields.Add("_startBtn", &UIStagePanel::_startBtn);
    fields.Add("_backBtn", &UIStagePanel::_backBtn);
    fields.Add("_missionRewardParent", &UIStagePanel::_missionRewardParent);
    fields.Add("_rightBgImg", &UIStagePanel::_rightBgImg);
}

void UIStagePanel::OnEnter() {
    ShowInPlace();
    Owner().SetLocalPosition(kZero);
    SetBgEffect(&Owner(), 1, 0, true);
    // A missing save means that Start has not run yet. Start then fills the lists and scrolls to
    // the stage itself, so there is nothing to refresh here.
    if (!save) {
        save = &SaveData::Instance();
        return;
    }
    FreshStageList();
    StartRoutine(MoveToSelectStage());
}

void UIStagePanel::OnExit() {
    TweenScaleY(&Owner(), 0, 0).OnComplete(this, [this] { HideAway(); });
}

void UIStagePanel::Start() {
    if (!save) save = &SaveData::Instance();
    InitStageList();
    if (_startBtn) UIEventListener::GET(*_startBtn).OnClick.Add(this, [](Object&) { StartBtnClick(); });
    if (_backBtn) UIEventListener::GET(*_backBtn).OnClick.Add(this, [this](Object&) { UIMainPanel::BackHome(*this); });
    Listen(true);
    listening = true;
}

void UIStagePanel::OnDestroy() {
    // A panel destroyed before its Start has registered nothing, so there is nothing to take back.
    if (listening) Listen(false);
}

void UIStagePanel::Listen(bool on) {
    // The qualifier is needed: inside the class, plain Listen would find this method and not the
    // free function.
    qm::Listen(on, EventTypeEnum::FreshSelectStageList, CallBack<>::Of<&UIStagePanel::FreshStageList>(*this));
    qm::Listen(on, EventTypeEnum::FreshCurrentMissionInfo, CallBack<>::Of<&UIStagePanel::FreshMissionInfo>(*this));
}

// The mission is chosen before the list fills its cells, so that the selected cell names the selected mission.
void UIStagePanel::InitStageList() {
    MediumManager::Instance().SelectStageID = save->CurrentStage;
    // The three lists are filled by appending, so this must run only once. A button's place in its
    // list gives its mission number, which makes the order of the children matter.
    if (_missionsParent)
        for (const Ref<Object>& child : _missionsParent->Children())
            if (const Ref<MissionItem> item = child->Get<MissionItem>()) _missionItemList.push_back(item);
    // What gets shown or hidden later is the first child of each slot, the lit star, while the
    // slot itself stays as it is.
    if (_starParent)
        for (const Ref<Object>& slot : _starParent->Children())
            if (slot->ChildCount() > 0) _starList.emplace_back(&slot->Child(0));
    if (_missionRewardParent)
        for (const Ref<Object>& child : _missionRewardParent->Children())
            if (const Ref<MissionRewardItem> item = child->Get<MissionRewardItem>()) _missionRewardList.push_back(item);
    FreshMissionPanel();
    if (_stageLoopList) {
        // Added before Show, so that the cells made by Show already get their Init.
        _stageLoopList->created.Add(this, [](Object& cell) {
            if (const Ref<StageItem> item = cell.Get<StageItem>()) item->Init();
        });
        _stageLoopList->Show<StageItem>(this, stages::kStageCells,
                                        [](StageItem& cell, int index) { cell.Fresh(index); });
    }
    StartRoutine(MoveToSelectStage());
    EventCenter::Broadcast(EventTypeEnum::ShowRatePanel);
    EventCenter::Broadcast(EventTypeEnum::ShowFreeWeaponPanel);
}

void UIStagePanel::FreshStageList() {
    FreshMissionPanel();
    if (_stageLoopList) _stageLoopList->Refresh();
}

// Past the last cell the list stays at its end.
Routine UIStagePanel::MoveToSelectStage() {
    co_await NextFrame();
    // Read after the wait, so a stage selected in the meantime is the one scrolled to. Stage 1
    // gives cell 0.
    const int cell = std::clamp(MediumManager::Instance().SelectStageID - 1, 0, stages::kStageCells - 1);
    if (_stageLoopList) _stageLoopList->JumpTo(cell);
}

void UIStagePanel::FreshMissionPanel() {
    MediumManager& hub = MediumManager::Instance();
    // The choice depends on the stage and the saved progress alone, so a mission clicked earlier
    // is not kept across a refresh.
    const stages::MissionChoice choice = stages::MissionsOf(hub.SelectStageID, save->CurrentStage, save->StageMission);
    for (std::size_t i = 0; i < _missionItemList.size(); ++i) {
        const int mission = static_cast<int>(i) + 1;
        // With choice.open at 4, missions 1 to 4 are open and the rest locked.
        if (_missionItemList[i]) _missionItemList[i]->InitMission(hub.SelectStageID, mission, mission > choice.open);
    }
    // The inner max keeps the upper bound at 1 or more, since std::clamp needs a valid range even
    // when there are no buttons. With ten buttons, a choice of 12 becomes 10.
    const int selected = std::clamp(choice.selected, 1, std::max<int>(1, static_cast<int>(_missionItemList.size())));
    hub.SelectMissionID = selected;
    // Cleared first, so that without a matching button the details fall back on the two hub
    // numbers instead of a button from the previous selection.
    hub.SelectMissionItem = nullptr;
    if (selected <= static_cast<int>(_missionItemList.size()) && _missionItemList[selected - 1]) {
        MissionItem& item = *_missionItemList[selected - 1];
        hub.SelectMissionItem = &item.Owner();
        item.SelectMission(true);
    }
    if (_rightBgImg) ShowPicture(*_rightBgImg, hub.SelectStageID);
    FreshMissionInfo();
}

MissionItem* UIStagePanel::SelectedMission() const {
    const MediumManager& hub = MediumManager::Instance();
    if (!hub.SelectMissionItem) return nullptr;
    const Ref<MissionItem> item = hub.SelectMissionItem->Get<MissionItem>();
    return item ? item.Get() : nullptr;
}

void UIStagePanel::FreshMissionInfo() {
    const MediumManager& hub = MediumManager::Instance();
    const MissionItem* item = SelectedMission();
    const int stage = item ? item->StageID : hub.SelectStageID;
    const int mission = item ? item->MissionID : hub.SelectMissionID;
    if (_stageText) _stageText->SetText(Format("STAGE {}", stage));
    if (_missionText) _missionText->SetText(Format("{}-{}", stage, mission));
    const int n = stages::MissionOrdinal(stage, mission);
    const int stars = stages::MissionEntry(Made(save->MissionStarCountList), n, 0);
    // Two stars show the entries 0 and 1 and hide the third.
    for (std::size_t i = 0; i < _starList.size(); ++i) Show(_starList[i], static_cast<int>(i) < stars);
    // The result is dropped: the call is made for the list's sake, with one false for each of the
    // three rewards as the default entry.
    stages::MissionEntry(Made(save->MissionReceivedCountList), n, std::vector<bool>(3, false));
    for (std::size_t i = 0; i < _missionRewardList.size() && i < 3; ++i) {
        const int index = static_cast<int>(i);
        // The third argument is true while the mission has fewer stars than this reward asks for.
        if (_missionRewardList[i])
            _missionRewardList[i]->Fresh(index, stages::StarRewardAmount(index, n), stars < stages::StarsToOpen(index),
                                         n);
    }
    if (_stageLoopList) {
        // The list may have no cell for this stage at the moment; Fresh writes the text when one
        // is filled.
        if (const Ref<Object> cell = _stageLoopList->ItemAt(stage - 1)) {
            if (const Ref<StageItem> stageItem = cell->Get<StageItem>()) stageItem->SetMissionText(mission);
        }
    }
    // StartBtnClick sets neither of these two values, so this refresh is where the panel hands
    // over what is to be played.
    save->GameEnum = static_cast<int>(GameEnum::ZOMBIE_MODE);
    GameManager::Instance().SelectZombieModeID = n;
}

void UIStagePanel::StartBtnClick() {
    GameManager& state = GameManager::Instance();
    state.IsStageMode = true;
    // The other modes' flags are cleared before the scene loads, so that one left from an earlier
    // battle does not mix with stage mode.
    state.IsChickenMode = state.IsTaskMode = state.IsRankMatching = false;
    tournament::SetAside(state);
    AudioManager::Instance().PlaySound(AudioType::start);
    AudioManager::Instance().StopBgm();
    // The scene is drawn at random and does not depend on the stage or mission; the bounds passed
    // are 3 and 6.
    UIManager::Instance().LoadScene(Random.Range(kFirstBattleScene, kFirstBattleScene + kBattleScenes));
    MediumManager& hub = MediumManager::Instance();
    hub.Warm();
    const int n = stages::MissionOrdinal(hub.SelectStageID, hub.SelectMissionID);
    AnalyticsManager::Instance().SendEvent("stage_start", {{"id", std::to_string(n)}});
}

}  // namespace qm
