/*
 * Runs the main screen of the menu: the stage button, two weapon slots, four stat bars and the
 * buttons that lead to other panels or into a battle. The first OnEnter comes before Start, so it
 * takes the save and collects the star objects, while Start binds the buttons, registers the
 * events and makes the stat rows. From then on an entry refreshes the display and starts a routine
 * that redraws the weapons every minute, and events call the same refresh methods in between. What
 * is shown comes from the save and the medium manager; other panels are opened by a push or a
 * broadcast.
 */
#include "game/menu/UIMainContentPanel.h"

#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIManager.h"
#include "game/framework/mTextAdd.h"
#include "game/menu/PanelKit.h"
#include "game/menu/PlayerModelCtrl.h"
#include "game/menu/UIMainPanel.h"
#include "game/menu/UISignInPanel.h"
#include "game/modes/TournamentRules.h"
#include "game/stages/StageRules.h"
#include "game/stages/UIStagePanel.h"

namespace qm {

QM_COMPONENT(UIMainContentPanel);

namespace {

// The start button shrinks by two per cent over a second and grows back over the next, for as long
// as it exists.
constexpr float kPulseScale = 0.98f;
constexpr float kPulseSeconds = 1;
constexpr float kRefreshSeconds = 60;
constexpr float kMaskSeconds = 0.2f;
constexpr float kTurnPerPixel = -0.5f;  // degrees
constexpr int kPropRows = 4;
constexpr int kDebugWastage = 26;
const std::string kTrainingScene = "BattleTraining";

// Defence, health, agility, damage: the stat's text id and the top of its bar.
struct PropRow {
    const char* textId;
    float barMax;
};
// The position in this table is the row index, and StatOf uses the same index, so the two must be
// reordered together. Row 1 measures health against 2500, so a health of 1250 fills half the bar.
constexpr std::array<PropRow, kPropRows> kPropRowsShown{{{"1057", 90}, {"1127", 2500}, {"1128", 200}, {"1129", 2000}}};

float StatOf(const PlayerPropValue& value, int row) {
    switch (row) {
        case 0:
            return value.defence;
        case 1:
            return value.health;
        case 2:
            return value.moveSpeed;
        // Row 3, damage, is served by the default, which would also take any row added without a
        // case of its own.
        default:
            return value.damage;
    }
}

}  // namespace

void UIMainContentPanel::Describe(Fields<UIMainContentPanel>& fields) {
    fields.Add("btn_Start", &UIMainContentPanel::btn_Start);
    fields.Add("btn_Battle", &UIMainContentPanel::btn_Battle);
    fields.Add("btn_Charge", &UIMainContentPanel::btn_Charge);
    fields.Add("btn_SignIn", &UIMainContentPanel::btn_SignIn);
    fields.Add("btn_Rotate", &UIMainContentPanel::btn_Rotate);
    fields.Add("btn_Rank", &UIMainContentPanel::btn_Rank);
    fields.Add("btn_Task", &UIMainContentPanel::btn_Task);
    fields.Add("btn_Permit", &UIMainContentPanel::btn_Permit);
    fields.Add("btn_Stage", &UIMainContentPanel::btn_Stage);
    fields.Add("btn_Match", &UIMainContentPanel::btn_Match);
    fields.Add("btn_GoldTask", &UIMainContentPanel::btn_GoldTask);
    fields.Add("btn_Shine", &UIMainContentPanel::btn_Shine);
    fields.Add("btn_Boss", &UIMainContentPanel::btn_Boss);
    fields.Add("btn_Training", &UIMainContentPanel::btn_Training);
    fields.Add("weaponButtons", &UIMainContentPanel::weaponButtons);
    fields.Add("weaponNames", &UIMainContentPanel::weaponNames);
    fields.Add("weaponImages", &UIMainContentPanel::weaponImages);
    fields.Add("arrows", &UIMainContentPanel::arrows);
    fields.Add("hotAttack", &UIMainContentPanel::hotAttack);
    fields.Add("InfoItem", &UIMainContentPanel::InfoItem);
    fields.Add("InfoParent", &UIMainContentPanel::InfoParent);
    fields.Add("SelectWeaponPanel", &UIMainContentPanel::SelectWeaponPanel);
    fields.Add("SelectWeaponContent", &UIMainContentPanel::SelectWeaponContent);
    fields.Add("SelectWeaponItem", &UIMainContentPanel::SelectWeaponItemTemplate);
    fields.Add("btn_CloseSelectWeaponPanel", &UIMainContentPanel::btn_CloseSelectWeaponPanel);
    fields.Add("_stageStarParent", &UIMainContentPanel::_stageStarParent);
    fields.Add("_stageText", &UIMainContentPanel::_stageText);
    fields.Add("_stageBGImg", &UIMainContentPanel::_stageBGImg);
    fields.Add("_SignInRedDot", &UIMainContentPanel::_SignInRedDot);
    fields.Add("_RotateRedDot", &UIMainContentPanel::_RotateRedDot);
    fields.Add("weaponStore_redDot", &UIMainContentPanel::weaponStore_redDot);
    fields.Add("_startMask", &UIMainContentPanel::_startMask);
    fields.Add("Player", &UIMainContentPanel::Player);
    fields.Add("coldColor", &UIMainContentPanel::coldColor);
    fields.Add("hotColor", &UIMainContentPanel::hotColor);
    fields.Add("propColors", &UIMainContentPanel::propColors);
}

void UIMainContentPanel::OnEnter() {
    ShowInPlace();
    Owner().SetLocalScale(YZero);
    SetBgEffect(&Owner(), 1, 0, false);
    // A null save marks the first entry. The selected stage and mission are taken from the save
    // just this once, so that coming back to the screen keeps what was selected since.
    if (!save) {
        save = &SaveData::Instance();
        _stageStarList.clear();
        if (_stageStarParent) {
            for (const Ref<Object>& slot : _stageStarParent->Children()) {
                // The slot's first child is the star that gets switched, so the slot itself stays
                // in view when the star is not earned. A slot without children is left out, and
                // the later ones move up in the list.
                if (slot->ChildCount() > 0) _stageStarList.emplace_back(&slot->Child(0));
            }
        }
        MediumManager& hub = MediumManager::Instance();
        hub.SelectStageID = save->CurrentStage;
        hub.SelectMissionID = save->StageMission;
    }
    // The first entry comes before the first start, which makes the rows: only those that exist are refreshed.
    FreshPropRows();
    FreshStageBtnInfo();
    FreshRedDotsState();
    // Stopped first, so that an entry without an exit before it does not leave two refresh loops
    // running.
    StopRoutines();
    StartRoutine(Refresh());
}

void UIMainContentPanel::OnExit() {
    StopRoutines();
    Owner().SetLocalScale(YZero);
    HideAway();
}

void UIMainContentPanel::Start() {
    // Pushed, the panel has taken the save on entry; made by other means it takes it now.
    if (!save) save = &SaveData::Instance();
    if (btn_Start) {
        // Yoyo runs the tween backwards on every other pass, so the scale returns smoothly and
        // does not jump.
        TweenScale(btn_Start, kPulseScale, kPulseSeconds).SetEase(Ease::Linear).SetLoops(kForever, LoopKind::Yoyo);
    }
    BindButtons();
    Listen(true);
    // Tells OnDestroy that the events are registered; a panel destroyed before its start has none
    // to remove.
    started = true;
    // This can hide the button but not bring it back: one that is already inactive stays so,
    // whatever the save says.
    Show(btn_Charge, !save->IsFirstChargeDone && btn_Charge && btn_Charge->IsActiveSelf());
    Show(btn_SignIn, !save->IsSignInAllDone && btn_SignIn && btn_SignIn->IsActiveSelf());
    if (btn_Match) _matchLockObj = btn_Match->Find("Lock");
    if (save->PlayerData.value().PlayerLevel >= 0) Show(_matchLockObj, false);
    FreshWeaponsShow();
    // The rows have to exist before they can be filled, and the refresh made on first entry found
    // none.
    MakePropRows();
    FreshPropRows();
}

void UIMainContentPanel::OnDestroy() {
    if (started) Listen(false);
}

// One list serves both registering and removing, so an event added here is also taken off in
// OnDestroy. The arguments in CallBack must match what the event is broadcast with, as for
// MainCloseSelectWeapon with its bool and int.
void UIMainContentPanel::Listen(bool on) {
    using C = UIMainContentPanel;
    // The qm:: is needed because inside the class the plain name Listen finds this method, which
    // hides the free function.
    qm::Listen(on, EventTypeEnum::MainCloseSelectWeapon, CallBack<bool, int>::Of<&C::CloseSelectWeapon>(*this));
    qm::Listen(on, EventTypeEnum::FreshMainContentWeapon, CallBack<>::Of<&C::FreshWeaponsShow>(*this));
    qm::Listen(on, EventTypeEnum::FreshMainWeapon, CallBack<>::Of<&C::FreshMainWeapons>(*this));
    qm::Listen(on, EventTypeEnum::HideFirstChargeBtn, CallBack<>::Of<&C::HideFirstChargeBtn>(*this));
    qm::Listen(on, EventTypeEnum::HideSignInBtn, CallBack<>::Of<&C::HideSignInBtn>(*this));
    qm::Listen(on, EventTypeEnum::HideMatchLockObj, CallBack<>::Of<&C::HideMatchLockObj>(*this));
    qm::Listen(on, EventTypeEnum::FreshAllRedDot, CallBack<>::Of<&C::FreshRedDotsState>(*this));
    qm::Listen(on, EventTypeEnum::ShowStartBtnMask, CallBack<>::Of<&C::ShowStartBtnMask>(*this));
}

void UIMainContentPanel::BindButtons() {
    // Builds a click handler for a panel type. The inner lambda copies the type, since it is
    // called long after the outer one has returned.
    const auto push = [](UIPanelType type) {
        return [type] {
            Click();
            UIManager::Instance().PushPanel(type);
        };
    };
    Show(btn_Task, false);
    Show(btn_Rank, false);  // it repeats the battle pass
    OnClick(btn_Start, *this, [this] { GameStart(); });
    OnClick(btn_Battle, *this, [] { UIStagePanel::StartBtnClick(); });
    OnClick(btn_Training, *this, [this] { TrainingBtnClick(); });
    OnClick(btn_Boss, *this, [this] { BossBtnClick(); });
    OnClick(btn_Shine, *this, [] {
        // The store is opened through a broadcast, as the lobbies are, while the four buttons
        // below push their panels directly.
        EventCenter::Broadcast(EventTypeEnum::OpenOtherPanel, UIPanelType::UIWeaponStore);
        Click();
    });
    OnClick(btn_Charge, *this, push(UIPanelType::UIFirstChargePanel));
    OnClick(btn_SignIn, *this, push(UIPanelType::UISignInPanel));
    OnClick(btn_Rotate, *this, push(UIPanelType::UIRotatePanel));
    OnClick(btn_Permit, *this, push(UIPanelType::UILevelPermitPanel));
    BindLobbies();
    BindWeaponSlots();
}

void UIMainContentPanel::BindLobbies() {
    OnClick(btn_Stage, *this, [this] { OpenLobby(UIPanelType::UIStagePanel, GameEnum::SINGLE_MODE); });
    OnClick(btn_Match, *this, [this] {
        // A refused click plays its own sound and leaves before the normal click sound and the
        // change of mode.
        if (save->PlayerData.value().PlayerLevel <= 0) {
            AudioManager::Instance().PlaySound(AudioType::wrong);
            EventCenter::Broadcast(EventTypeEnum::ShowTips, "LEVEL 5 To UNLOCK");
            return;
        }
        Click();
        OpenLobby(UIPanelType::UIMatchPanel, GameEnum::MULTIPLAY_MODE);
    });
    OnClick(btn_GoldTask, *this, [this] {
        OpenLobby(UIPanelType::UIMissionPanel, GameEnum::ZOMBIE_MODE);
        Click();
    });
}

void UIMainContentPanel::BindWeaponSlots() {
    for (int slot = 0; slot < 2; ++slot) {
        // The slot is captured by value because the loop variable is gone by the time of a click.
        // Slot 0 is the main weapon, slot 1 the second one.
        OnClick(weaponButtons[slot], *this, [this, slot] {
            Click();
            SetSelectWeaponPanelActive(true, slot);
        });
    }
    OnClick(btn_CloseSelectWeaponPanel, *this, [this] {
        Click();
        SetSelectWeaponPanelActive(false, 0);
    });
}

// Opening a lobby takes two messages: one names the panel, the other the mode that the main scene
// should change to.
void UIMainContentPanel::OpenLobby(UIPanelType type, GameEnum mode) const {
    EventCenter::Broadcast(EventTypeEnum::OpenOtherPanel, type);
    EventCenter::Broadcast(EventTypeEnum::ChangeMainSceneMode, mode);
}

void UIMainContentPanel::MakePropRows() {
    // A filled list means that the rows were made already, and a second run would add copies of
    // them.
    if (!InfoItem || !propItems.empty()) return;
    // The template itself serves as row 0, so the loop starts at 1 and three copies make up the
    // four rows.
    propItems.push_back(InfoItem);
    for (int i = 1; i < kPropRows; ++i) {
        propItems.emplace_back(&Duplicate(*InfoItem, {.parent = InfoParent ? InfoParent : InfoItem->Parent()}));
    }
    for (int i = 0; i < kPropRows; ++i) {
        const Ref<Object> label = propItems[i]->FindBelow("Label");
        // The labels are written once here, as they depend on the row alone; SetPropInfo later
        // changes the number, the bar and the colour.
        if (const Ref<mTextAdd> text = label ? label->Get<mTextAdd>() : nullptr)
            text->SetValue(kPropRowsShown[i].textId, "");
    }
}

void UIMainContentPanel::FreshPropRows() {
    for (int i = 0; i < static_cast<int>(propItems.size()); ++i) {
        if (propItems[i]) SetPropInfo(*propItems[i], i);
    }
}

void UIMainContentPanel::SetPropInfo(Object& row, int index) const {
    const MediumManager& hub = MediumManager::Instance();
    const float value = StatOf(hub.GetPlayerFinalPropValue(), index);
    if (const Ref<Object> number = row.FindBelow("Number")) number->Get<Text>()->SetNumber(RoundToInt(value));
    // The bar is clamped but the number is not: a health of 3000 against 2500 gives 1.2, which
    // shows as a full bar beside the figure 3000.
    if (const Ref<Slider> bar = row.GetBelow<Slider>()) bar->SetValue(Clamp01(value / kPropRowsShown[index].barMax));
    // Rows beyond the end of the colour list keep the fill colour they were made with.
    if (index < static_cast<int>(propColors.size())) {
        if (const Ref<Object> fill = row.FindBelow("fill")) fill->Get<Image>()->SetColor(propColors[index]);
    }
}

void UIMainContentPanel::FreshStageBtnInfo() {
    MediumManager& hub = MediumManager::Instance();
    // Stages and missions count from 1, so a selection still at 0 is shown as the first.
    const int stage = std::max(hub.SelectStageID, 1);
    const int mission = std::max(hub.SelectMissionID, 1);
    // Turns the pair of stage and mission into a single number, which finds the mission's stars
    // here and is stored as the selected mission further down.
    const int ordinal = stages::MissionOrdinal(stage, mission);
    const int stars = stages::MissionEntry(Made(save->MissionStarCountList), ordinal, 0);
    // With 2 stars, entries 0 and 1 are shown and the rest hidden, so stars from a previously
    // selected mission go away.
    for (int i = 0; i < static_cast<int>(_stageStarList.size()); ++i) Show(_stageStarList[i], i < stars);
    if (_stageText) _stageText->SetText(Format("STAGE {}-{}", stage, mission));
    // More than drawing happens here: the refresh also sets the saved mode and the selected
    // mission. As each entry runs it, coming back to this screen replaces the mode that another
    // button had left in the save.
    save->GameEnum = static_cast<int>(GameEnum::ZOMBIE_MODE);
    GameManager::Instance().SelectZombieModeID = ordinal;
    if (_stageBGImg) {
        if (const Asset<Sprite> picture =
                hub.GetUISprite(SpriteAtlasEnum::ModeAtlas, stages::StagePictureName(stage))) {
            _stageBGImg->SetSprite(picture);
        }
    }
}

void UIMainContentPanel::FreshRedDotsState() {
    Show(weaponStore_redDot, save->IsUnRevievedFreeWeapon);
    // The one dot with a negated test: it shows while the stored sign date and the present moment
    // do not count as one day.
    Show(_SignInRedDot, !SignInItem::IsOneDay(save->SignDate, DateTime::Now()));
    Show(_RotateRedDot, save->IsFreePrizeDraw);
}

void UIMainContentPanel::FreshWeaponsShow() {
    ShowSelectWeaponInfo(0);
    ShowSelectWeaponInfo(1);
}

void UIMainContentPanel::ShowSelectWeaponInfo(int slot) {
    const PlayerData& player = save->PlayerData.value();
    const int id = slot == 0 ? player.MainWeapon : player.SubWeapon;
    const GunData* gun = MediumManager::Instance().FindGun(id);
    const SaveGunData* saved = save->SaveGunDataDic ? save->SaveGunDataDic->Find(id) : nullptr;
    // A slot needs both the gun's data and the player's saved entry for it. If either is missing
    // the slot keeps its last drawing, and the id is not noted as shown.
    if (!gun || !saved) return;
    // What the slot drew is what a later close of the choice list compares with.
    (slot == 0 ? mainweaponId : subweaponId) = id;
    if (weaponNames[slot]) weaponNames[slot]->SetText(gun->ShowName);
    // Sent for the main slot alone, so a change of the second weapon does not reach the listeners
    // for the player model.
    if (slot == 0) EventCenter::Broadcast(EventTypeEnum::PlayerModelChangeMainWeapon, *gun);
    ShowHeat(saved->Wastage, hotAttack[slot], arrows[slot], coldColor, hotColor);
    const Asset<Sprite> picture = MediumManager::Instance().GetGunSprite(gun->GunName);
    // Until the gun has a picture the slot keeps the template's.
    if (weaponImages[slot] && picture) {
        weaponImages[slot]->SetSprite(picture);
        weaponImages[slot]->SetColor(kWhite);
    }
}

void UIMainContentPanel::SetSelectWeaponPanelActive(bool open, int slot) {
    if (open) {
        // Set before the list is filled, because FreshWeaponInfo hands it to each row to tell
        // which slot the choice is for.
        IsMain = slot == 0;
        FreshWeaponInfo();
        Show(SelectWeaponPanel, true);
        return;
    }
    const PlayerData& player = save->PlayerData.value();
    const int saved = slot == 0 ? player.MainWeapon : player.SubWeapon;
    // Redraws the slot when the saved weapon is no longer the one it shows, which spares a redraw
    // after a close without a change.
    if (saved != ShownWeaponId(slot)) ShowSelectWeaponInfo(slot);
    Show(SelectWeaponPanel, false);
}

void UIMainContentPanel::FreshWeaponInfo() {
    if (!SelectWeaponItemTemplate || !SelectWeaponContent || !save->SaveGunDataDic) return;
    const MediumManager& hub = MediumManager::Instance();
    for (const GunData& gun : hub.GetGunDatas()) {
        // Guns that the player has no entry for, or that have no picture, get no row.
        if (!save->SaveGunDataDic.value().Contains(gun.ID) || !hub.GetGunSprite(gun.GunName)) continue;
        // Looking up a new id creates an empty entry, which the next line fills with a copy of the
        // template. Later calls find that row and set it up again, so opening the list repeatedly
        // does not add duplicates.
        Ref<SelectWeaponItem>& row = selectWeaponItemDic[gun.ID];
        if (!row) row = Instantiate(SelectWeaponItemTemplate, {.parent = SelectWeaponContent}).Get<SelectWeaponItem>();
        if (!row) continue;
        row->Owner().SetActive(true);
        row->Init(gun, IsMain);
    }
}

// Works through one full pass before its first wait, so entering the screen does not leave it
// stale for a minute. The loop has no end of its own; OnExit stops it.
Routine UIMainContentPanel::Refresh() {
    while (true) {
        // Runs ahead of the drawing, so that the slots and the open list show the wear values as
        // updated.
        MediumManager::Instance().ReflashAllSaveGunsWarm();
        FreshWeaponsShow();
        if (SelectWeaponPanel && SelectWeaponPanel->IsActiveSelf()) FreshWeaponInfo();
        // Unscaled time, so the refresh goes on even while the game's time scale is zero.
        co_await UnscaledSeconds(kRefreshSeconds);
    }
}

void UIMainContentPanel::ShowStartBtnMask() {
    if (!_startMask) return;
    _startMask->SetActive(true);
    // Put back to zero on each showing, or a second run would start at full size and show no
    // growth.
    _startMask->SetLocalScale(0);
    TweenScale(_startMask, 1, kMaskSeconds);
}

void UIMainContentPanel::GameStart() {
    GameManager& state = GameManager::Instance();
    // Ignores the button while the tips panel is up or a match is being sought, so that repeated
    // clicks do not start a second match.
    if (state.IsShowFightTipsPanel || state.IsRankMatching) return;
    tournament::SetAside(state);
    // A rank match started from here is no task mission, whatever the last battle was.
    state.IsTaskMode = false;
    AudioManager::Instance().PlaySound(AudioType::start);
    MediumManager::Instance().IsAutoMatch = true;
    state.RankMatchStart();
    UIManager::Instance().PushTips(UIPanelType::FightTipsPanel, nullptr, false);
    state.SetRankMatchPlayersInfos();
}

void UIMainContentPanel::BossBtnClick() {
    EventCenter::Broadcast(EventTypeEnum::OpenOtherPanel, UIPanelType::UIChickenPanel);
    Click();
    // The same two messages as OpenLobby sends, with the click sound between them.
    EventCenter::Broadcast(EventTypeEnum::ChangeMainSceneMode, GameEnum::SURVIVAL_MODE);
}

void UIMainContentPanel::TrainingBtnClick() {
    GameManager& state = GameManager::Instance();
    if (state.IsShowFightTipsPanel || state.IsRankMatching) return;
    // These flags outlive a battle, so those left by the last mode are cleared before the training
    // flag is set.
    state.IsStageMode = state.IsTaskMode = state.IsChickenMode = false;
    tournament::SetAside(state);
    state.IsTeachLevel = true;
    save->GameEnum = static_cast<int>(GameEnum::SPDEFENCE_MODE);
    AudioManager::Instance().PlaySound(AudioType::start);
    AudioManager::Instance().StopBgm();
    // Comes last, once the flags, the saved mode and the sound are settled for the scene being
    // loaded.
    UIManager::Instance().LoadScene(kTrainingScene);
}

void UIMainContentPanel::Setting() {
    Click();
    UIManager::Instance().PushPanel(UIPanelType::UISettingPanel);
}

void UIMainContentPanel::HideFirstChargeBtn() { Show(btn_Charge, false); }
void UIMainContentPanel::HideSignInBtn() { Show(btn_SignIn, false); }
void UIMainContentPanel::HideMatchLockObj() { Show(_matchLockObj, false); }

bool UIMainContentPanel::WantsDrag(const Pointer& pointer) const {
    // Judged by where the press began, not by where the pointer is now, so a drag that started on
    // the player still counts after it leaves that area.
    return Player && AreaOf(*Player).Contains(pointer.pressPosition);
}

void UIMainContentPanel::OnDrag(const Pointer& pointer) {
    // Turns about the vertical axis against the sign of the movement: 100 pixels to the right send
    // -50 degrees. The delta covers the movement of this event, so the listener receives steps and
    // not a final angle.
    EventCenter::Broadcast(EventTypeEnum::PlayerRotate, Vec3(0, pointer.delta.x * kTurnPerPixel, 0));
}

void UIMainContentPanel::Update() {
    if (!Input::WasPressed(Key::Alpha1)) return;
    const int main = save->PlayerData.value().MainWeapon;
    // Pressing 1 overwrites the main gun's wear in its saved entry. Nothing is redrawn here; the
    // slot shows the change at its next refresh.
    if (SaveGunData* gun = save->SaveGunDataDic ? save->SaveGunDataDic->Find(main) : nullptr)
        gun->Wastage = kDebugWastage;
}

}  // namespace qm
