/*
 * Runs the wheel as a cycle of spin, win, refresh and pick. Get pays with gold or the free draw
 * and spins at once, while Free only starts a video and the spin follows from an event. When the
 * wheel stops, the card is chosen from its angle, its sector is emptied and the wheel is locked.
 * After a wait the extra prizes are rolled again and made pickable, and PrizeCut fills the sector
 * and unlocks the wheel. Closing is refused during a spin but allowed during the wait, which the
 * next entry restarts.
 */
#include "game/menu/UIRotatePanel.h"

#include "engine/core/Random.h"
#include "game/armory/PaintItem.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/menu/GetRewardCommon.h"
#include "game/menu/PanelKit.h"
#include "game/menu/WheelRules.h"

namespace qm {

QM_COMPONENT(UIRotatePanel);

namespace {

constexpr float kRefreshSeconds = 2.6f;
constexpr int kRefreshEffects = 3;

}  // namespace

// The first turn is applied before any wait, and each later one is smaller by the same step. If
// kSpinFrames were 100, a first turn of 10 would give turns of 10, 9.9, 9.8 and so on. The turns
// are counted in frames, so the frame rate changes how long a spin lasts but not where it stops.
Routine wheel::TurnDown(Ref<Object> turntable, float firstTurn) {
    const float step = firstTurn / kSpinFrames;
    for (float turn = firstTurn;;) {
        turntable->Rotate({0, 0, turn});
        turn -= step;
        if (SpinDone(turn)) co_return;
        co_await NextFrame();
    }
}

void UIRotatePanel::Describe(Fields<UIRotatePanel>& fields) {
    fields.Add("btn_Close", &UIRotatePanel::btn_Close);
    fields.Add("btn_Back", &UIRotatePanel::btn_Back);
    fields.Add("btn_Get", &UIRotatePanel::btn_Get);
    fields.Add("btn_Free", &UIRotatePanel::btn_Free);
    fields.Add("_panel", &UIRotatePanel::_panel);
    fields.Add("_RewardParent", &UIRotatePanel::_RewardParent);
    fields.Add("_goldBar", &UIRotatePanel::_goldBar);
    fields.Add("_goldBarImage", &UIRotatePanel::_goldBarImage);
    fields.Add("_Turntable", &UIRotatePanel::_Turntable);
    fields.Add("_Prize", &UIRotatePanel::_Prize);
    fields.Add("_grayBtnSprite", &UIRotatePanel::_grayBtnSprite);
    fields.Add("_pickHint", &UIRotatePanel::_pickHint);
}

void UIRotatePanel::OnEnter() {
    ShowInPlace();
    GrowBody(_panel);
    // OnExit puts the light out, so a panel that already holds one turns it on again here. With
    // none held, false is passed.
    ShowTattooLight(_tattoLight, static_cast<bool>(_tattoLight));
    ShowPrice();
    // A pop during the wait before the refresh ended its routine; without it the wheel would wait for a pick forever.
    if (refreshPending && !refresh.IsRunning()) refresh = StartRoutine(RefreshPrize());
}

void UIRotatePanel::Start() {
    OnClick(btn_Back, *this, [this] { ClosePanel(); });
    OnClick(btn_Close, *this, [this] { ClosePanel(); });
    if (btn_Get) OnClick(&btn_Get->Owner(), *this, [this] { Get(); });
    if (btn_Free) OnClick(&btn_Free->Owner(), *this, [this] { Free(); });
    // The faces are kept while the buttons still have them, because each spin replaces them with
    // the gray sprite.
    if (btn_Get) _getBtnInitSprite = btn_Get->GetSprite();
    if (btn_Free) _freeBtnInitSprite = btn_Free->GetSprite();
    EventCenter::AddListener(EventTypeEnum::RewardADRotatePanelFree, CallBack<>::Of<&UIRotatePanel::Rotate>(*this));
    // Tells OnDestroy that the listener was added. A panel destroyed before Start has none to
    // remove.
    built = true;
    InitSet();
    initPrize();
}

void UIRotatePanel::OnDestroy() {
    if (built)
        EventCenter::RemoveListener(EventTypeEnum::RewardADRotatePanelFree,
                                    CallBack<>::Of<&UIRotatePanel::Rotate>(*this));
}

// True as soon as one skill with a star of 1 is found in the save by its ID. A save without a
// skill dictionary counts as owning none.
bool UIRotatePanel::OwnsStarOneSkill() const {
    const std::optional<OrderedMap<int, SaveSkillData>>& owned = SaveData::Instance().SaveSkillDataDic;
    return owned && std::ranges::any_of(Hub().GetSkillDatas(), [&](const SkillData& skill) {
               return skill.Star == 1 && owned->Contains(skill.ID);
           });
}

// The kind comes from a random value and from whether a star-one skill is owned, and the data for
// it from GetRewardCommon. A kind without a case of its own becomes a tattoo card, which also
// turns the light on.
void UIRotatePanel::Roll(AwardItem& card, int index) {
    const GetRewardCommon& maker = GetRewardCommon::Instance();
    switch (wheel::RollKind(Random.Value(), OwnsStarOneSkill())) {
        case CardEnum::SKILL:
            if (const std::optional<SkillData> skill = maker.GetARandomAlreadyHasSkillData()) {
                card.Init(index, *skill);
                return;
            }
            [[fallthrough]];  // none owned after all: a gun, as for a player without skills
        case CardEnum::WEAPON:
            return card.Init(index, maker.GetARandomAlreadyHasGunData());
        case CardEnum::WEAPONEQUIP:
            return card.Init(index, maker.GetAWeaponEquipData(nullptr, false, 0));
        case CardEnum::EQUIP:
            return card.Init(index, maker.GetAEquipData(nullptr, false, 0));
        default:
            ShowTattooLight(_tattoLight, true);
            return card.Init(index, maker.GetARandomTattoCardID());
    }
}

void UIRotatePanel::InitSet() {
    _awardItemList.clear();
    if (_RewardParent) {
        // The list keeps the order of the children, and SpinEnded uses the sector as an index into
        // it. Reordering the cards under the parent therefore changes which one a stop wins.
        for (const Ref<Object>& child : _RewardParent->Children()) {
            if (const Ref<AwardItem> card = child->Get<AwardItem>()) _awardItemList.push_back(card);
        }
    }
    for (size_t i = 0; i < _awardItemList.size(); ++i) Roll(*_awardItemList[i], static_cast<int>(i));
    // CanSpin is false until this is set, so neither button can start a spin before the sectors
    // are filled.
    isChooseSkill = true;
}

// Runs at the start and again after every win, so the list is cleared first to keep cards from
// being entered twice.
void UIRotatePanel::initPrize() {
    _prizeAddItemList.clear();
    if (_Prize) {
        for (const Ref<Object>& child : _Prize->Children()) {
            if (const Ref<AwardItem> card = child->Get<AwardItem>()) _prizeAddItemList.push_back(card);
        }
    }
    for (size_t i = 0; i < _prizeAddItemList.size(); ++i) Roll(*_prizeAddItemList[i], static_cast<int>(i));
}

void UIRotatePanel::ShowPrice() {
    const bool free = SaveData::Instance().IsFreePrizeDraw;
    if (_goldBar) _goldBar->SetText(free ? "FREE" : std::to_string(wheel::kSpinPrice));
    Show(_goldBarImage, !free);
}

// Gray from the start of a spin until PrizeCut, so the buttons stay gray through the wait and the
// pick as well.
void UIRotatePanel::SetSpinFaces(bool available) {
    if (btn_Get) btn_Get->SetSprite(available ? _getBtnInitSprite : _grayBtnSprite);
    if (btn_Free) btn_Free->SetSprite(available ? _freeBtnInitSprite : _grayBtnSprite);
}

void UIRotatePanel::Get() {
    if (!CanSpin()) return;
    Play(AudioType::click);
    SaveData& save = SaveData::Instance();
    if (save.IsFreePrizeDraw) {
        // Used up before ShowPrice, which reads the flag and now shows the price in place of FREE.
        save.IsFreePrizeDraw = false;
        ShowPrice();
        EventCenter::Broadcast(EventTypeEnum::FreshAllRedDot);
    } else if (!GameManager::Instance().ChangePlayerGold(-wheel::kSpinPrice, 0, nullptr)) {
        // The condition above both asks for the gold and takes it. A refusal ends here, before the
        // wheel moves.
        Play(AudioType::wrong);
        return;
    }
    Rotate();
}

// No spin starts here. Rotate runs when RewardADRotatePanelFree is broadcast.
void UIRotatePanel::Free() {
    if (!CanSpin()) return;
    Play(AudioType::click);
    Hub().WhitchAds = 1;
    Hub().ShowVideo();
}

// Inactive, the panel could not run the spin's routine and would stay marked as spinning.
void UIRotatePanel::Rotate() {
    if (_isRotating || !Owner().IsActive() || !_Turntable) return;
    SetSpinFaces(false);
    Play(AudioType::RotatePrize);
    _isRotating = true;
    _Turntable->SetLocalAngles(kZero);
    // This number only selects the range for the first turn. The card won is read from the angle
    // at which the wheel stops.
    whichReward = Random.Range(1, wheel::kSectors + 1);
    const float shape = Random.Range(wheel::ShapeLow(whichReward), wheel::ShapeHigh(whichReward));
    StartRoutine(waitToRotate(wheel::FirstTurn(shape)));
}

Routine UIRotatePanel::waitToRotate(float firstTurn) {
    co_await wheel::TurnDown(_Turntable, firstTurn);
    SpinEnded();
}

float UIRotatePanel::TurntableAngle() const { return _Turntable ? _Turntable->LocalAngles().z : 0; }

void UIRotatePanel::SpinEnded() {
    _isRotating = false;
    const auto sector = static_cast<size_t>(wheel::SectorOf(TurntableAngle()));
    // A sector with no card in the list wins nothing, and no refresh is started.
    if (sector >= _awardItemList.size()) return;
    _selectAwardItem = _awardItemList[sector];
    // The win is handed over before the card is concealed and its sector shown as empty.
    _selectAwardItem->OpenCard();
    // Locks the wheel until the player's pick has refilled the sector.
    isChooseSkill = false;
    _selectAwardItem->isConceal = true;
    _selectAwardItem->ConcealSprite(nullptr);
    // Stays true until the wait is over, so OnEnter can tell a wait that was cut short from one
    // that finished.
    refreshPending = true;
    refresh = StartRoutine(RefreshPrize());
}

Routine UIRotatePanel::RefreshPrize() {
    co_await Seconds(kRefreshSeconds);
    refreshPending = false;
    Play(AudioType::Fresh);
    initPrize();
    for (size_t i = 0; i < _prizeAddItemList.size(); ++i) {
        // Only the first three prizes, indexes 0 to 2, play the effect, but all of them can be
        // picked.
        if (i < kRefreshEffects) _prizeAddItemList[i]->PlayRefreshEffect();
        _prizeAddItemList[i]->SetPickable(true);
    }
    Show(_pickHint, true);
}

// Ends the pick: the remaining prizes can no longer be chosen, the emptied sector takes the picked
// card, and the wheel is free to spin again.
void UIRotatePanel::PrizeCut(const RewardCardItem& card) {
    isChooseSkill = true;
    for (const Ref<AwardItem>& prize : _prizeAddItemList) prize->SetPickable(false);
    Show(_pickHint, false);
    if (_selectAwardItem) {
        _selectAwardItem->isConceal = false;
        _selectAwardItem->ConcealSprite(&card);
    }
    SetSpinFaces(true);
}

void UIRotatePanel::ClosePanel() {
    // Hiding would end the spin's routine, so SpinEnded would not run and the flag would stay set.
    if (_isRotating) return;
    UIBase::ClosePanel();
    Play(AudioType::click);
}

void UIRotatePanel::OnExit() {
    ShowTattooLight(_tattoLight, false);
    HideAway();
}

}  // namespace qm
