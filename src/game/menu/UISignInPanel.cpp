/*
 * Lets the player claim a gun from a row of day cells and keeps those cells in step with the save.
 * The panel builds the cells on its first entry, then redraws them at each entry and whenever
 * FreshSignInReward is broadcast. A cell copies the claim count and dates at each redraw and
 * decides from those copies. A claim writes the chosen gun and the new count to MediumManager and
 * asks it for the reward; the save is not written here.
 */
#include "game/menu/UISignInPanel.h"

#include "game/armory/Weapon3DItem.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/menu/MenuRules.h"
#include "game/menu/PanelKit.h"

namespace qm {

QM_COMPONENT(SignInItem);
QM_COMPONENT(UISignInPanel);

namespace {

/// The days' models stand apart so that each camera sees only its own.
constexpr float kDaySpacing = 100;

}  // namespace

void SignInItem::Describe(Fields<SignInItem>& fields) {
    fields.Add("_dayName", &SignInItem::_dayName);
    fields.Add("_rewardImg", &SignInItem::_rewardImg);
    fields.Add("_getBtn", &SignInItem::_getBtn);
    fields.Add("_getButton", &SignInItem::_getButton);
    fields.Add("_select", &SignInItem::_select);
    fields.Add("_shade", &SignInItem::_shade);
}

// The showcase must exist before Init, which shows the gun through it.
void SignInItem::Awake() {
    showcase = GunShowcase(_rewardImg, nullptr);
    if (_getBtn) UIEventListener::GET(*_getBtn).OnClick.Add(this, [this](Object&) { OnGetBtnClick(); });
}

// Compares calendar dates in local time, not hours passed: 23:59 and 00:01 two minutes later are
// different days.
bool SignInItem::IsOneDay(const DateTime& a, const DateTime& b) { return a.LocalDate() == b.LocalDate(); }

// The index also places the model: cell 2 stands at x = 200. Without `light` the model's own light
// is switched off, which can only be done once Show has made the model.
void SignInItem::Init(const GunData& gun, int index, bool light) {
    _thisNewGunData = gun;
    FreshItem(index);
    showcase.Show(gun, {kDaySpacing * static_cast<float>(index), 0, 0}, true);
    if (!light && showcase.Model()) showcase.Model()->CloseLight();
}

// `signNum` counts claims and `day` starts at 0, so after one claim the second cell (day 1) is
// next, but only once the date has changed.
bool SignInItem::Claimable() const { return day == signNum && !IsOneDay(signDate, today); }

// The count and the dates are read at every redraw: read once, a claim would not see the one made just before it.
void SignInItem::FreshItem(int index) {
    day = index;
    const SaveData& save = SaveData::Instance();
    signNum = save.SignNum;
    signDate = save.SignDate;
    today = DateTime::Now();
    if (_dayName) _dayName->SetValue("1158", " " + std::to_string(day + 1));
    Show(_getBtn, Claimable());
    Show(_getButton, !Claimable());
    // With two claims made, cells 0 and 1 get the marks of a claimed day.
    if (day < signNum) {
        Show(_select, true);
        Show(_shade, true);
    }
}

// Judges by the dates of the last redraw, the same ones that chose which button is shown.
void SignInItem::OnGetBtnClick() {
    if (IsOneDay(signDate, today)) {
        EventCenter::Broadcast(EventTypeEnum::ShowTips, std::string("1162"));
        return;
    }
    MediumManager& hub = MediumManager::Instance();
    // The hub receives the count as it will stand after this claim. Clearing the free-gun flag
    // makes the weapon reward panel grant the gun and not offer it for a video.
    hub.signNum = signNum + 1;
    hub.WeaponStoreSelectGunData = _thisNewGunData;
    hub.isFreeRewardWeapon = false;
    hub.GetSignInReward();
}

void SignInItem::UserGift() {
    MediumManager::Instance().WeaponStoreSelectGunData = _thisNewGunData;
    UIManager::Instance().PushPanel(UIPanelType::UIWeaponRewardPanel);
}

void UISignInPanel::Describe(Fields<UISignInPanel>& fields) {
    fields.Add("btn_Back", &UISignInPanel::btn_Back);
    fields.Add("_panel", &UISignInPanel::_panel);
    fields.Add("_rewardList", &UISignInPanel::_rewardList);
}

void UISignInPanel::Start() {
    if (btn_Back) UIEventListener::GET(*btn_Back).OnClick.Add(this, [this](Object&) { ClosePanel(); });
}

void UISignInPanel::OnDestroy() { Listen(false); }

// Repeated calls with the same state do nothing, so OnExit followed by OnDestroy removes the
// listener once. The qualified name reaches the free function, which this method hides.
void UISignInPanel::Listen(bool on) {
    if (listening == on) return;
    qm::Listen(on, EventTypeEnum::FreshSignInReward, CallBack<>::Of<&UISignInPanel::FreshRewardList>(*this));
    listening = on;
}

// InitSet goes before ShowPreviews so that the cells have their models. The final redraw matters
// on later entries, when InitSet returns at once.
void UISignInPanel::OnEnter() {
    ShowInPlace();
    GrowBody(_panel);
    Listen(true);
    InitSet();
    ShowPreviews(true);
    FreshRewardList();
}

void UISignInPanel::InitSet() {
    if (built) return;
    built = true;
    // Stops at the shorter of the cell list and the gun list. Only the first cell's model keeps
    // its light.
    for (size_t i = 0; i < _rewardList.size() && i < menu::kSignInGuns.size(); ++i) {
        const GunData* gun = MediumManager::Instance().FindGun(menu::kSignInGuns[i]);
        if (gun && _rewardList[i]) _rewardList[i]->Init(*gun, static_cast<int>(i), i == 0);
    }
}

void UISignInPanel::ShowPreviews(bool shown) const {
    for (const Ref<SignInItem>& cell : _rewardList) {
        if (!cell) continue;
        shown ? cell->ShowPreview() : cell->HidePreview();
    }
}

void UISignInPanel::FreshRewardList() {
    for (size_t i = 0; i < _rewardList.size(); ++i) {
        if (_rewardList[i]) _rewardList[i]->FreshItem(static_cast<int>(i));
    }
}

// The new-gun panel shows its own model where the first day's stands.
void UISignInPanel::OnPause() { ShowPreviews(false); }

void UISignInPanel::OnResume() { ShowPreviews(true); }

void UISignInPanel::OnExit() {
    Listen(false);
    HideAway();
}

void UISignInPanel::ClosePanel() {
    UIBase::ClosePanel();
    AudioManager::Instance().PlaySound(AudioType::click);
    ShowPreviews(false);
}

}  // namespace qm
