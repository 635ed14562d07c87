/*
 * Runs the weapon tab: the gun cards, the statistics and stars of the main weapon, its upgrade and
 * the turning of its 3D picture. Cards and gun list are matched by index, so a newly sorted list
 * has to be followed by a refill of the cards. SelectGun takes the main weapon from the player's
 * data and brings name, price, level, statistics and model into line with it; it runs on opening,
 * on start and on an event. The first opening comes before Start, which makes the cards and rows
 * and begins the listening that lasts until the panel is destroyed.
 */
#include "game/armory/UIWeaponPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "game/armory/ArmoryRules.h"
#include "game/data/GameDefines.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/menu/PanelKit.h"

namespace qm {

QM_COMPONENT(UIWeaponPanel);

namespace {

// How long the list takes to glide to the main weapon's card.
constexpr float kScrollSeconds = 0.5f;
// Negative, so a drag to the right turns the model by a negative angle: 40 pixels give -20
// degrees.
constexpr float kDragDegreesPerPixel = -0.5f;

}  // namespace

void UIWeaponPanel::Describe(Fields<UIWeaponPanel>& fields) {
    fields.Add("btn_Upgrade", &UIWeaponPanel::btn_Upgrade);
    fields.Add("btn_Painting", &UIWeaponPanel::btn_Painting);
    fields.Add("btn_ClosePaint", &UIWeaponPanel::btn_ClosePaint);
    fields.Add("text_Level", &UIWeaponPanel::text_Level);
    fields.Add("text_Name", &UIWeaponPanel::text_Name);
    fields.Add("text_Money", &UIWeaponPanel::text_Money);
    fields.Add("StarPool", &UIWeaponPanel::StarPool);
    fields.Add("PropItem", &UIWeaponPanel::propItemTemplate);
    fields.Add("PropItemPool", &UIWeaponPanel::PropItemPool);
    fields.Add("PaintingPage", &UIWeaponPanel::PaintingPage);
    fields.Add("XSlider", &UIWeaponPanel::XSlider);
    fields.Add("YSlider", &UIWeaponPanel::YSlider);
    fields.Add("paintListView", &UIWeaponPanel::paintListView);
    fields.Add("WeaponParent", &UIWeaponPanel::WeaponParent);
    fields.Add("weaponItem", &UIWeaponPanel::weaponItem);
    fields.Add("previewStage", &UIWeaponPanel::previewStage);
    fields.Add("Weapon3DImage", &UIWeaponPanel::Weapon3DImage);
    fields.Add("_weaponGradeUPEffect", &UIWeaponPanel::_weaponGradeUPEffect);
    fields.Add("EquipButtons", &UIWeaponPanel::EquipButtons);
    fields.Add("EquipImages", &UIWeaponPanel::EquipImages);
    fields.Add("WeaponEquipPage", &UIWeaponPanel::WeaponEquipPage);
    fields.Add("_weaponEquipLoopGirdView", &UIWeaponPanel::_weaponEquipLoopGirdView);
    fields.Add("text_SellWeq", &UIWeaponPanel::text_SellWeq);
    fields.Add("btn_Sell", &UIWeaponPanel::btn_Sell);
    fields.Add("btn_Equip", &UIWeaponPanel::btn_Equip);
    fields.Add("btn_CloseWeq", &UIWeaponPanel::btn_CloseWeq);
}

// Before the first frame, so the first entry finds no cards or rows yet; it refreshes whatever there is.
void UIWeaponPanel::OnEnter() {
    ShowInPlace();
    SetBgEffect(&Owner(), 1, 0, true);
    if (Rect* rect = Owner().Get<Rect>().Get()) rect->SetAnchoredPosition(Vec2(0));
    shown = true;
    // The list is sorted anew before the cards are filled, since a gun may have been gained since
    // the last opening.
    FreshGunDatas();
    WeaponItemsInit();
    MediumManager::Instance().FreshPlayerSpaceWeaponEquipList();
    for (const Ref<WeaponItem>& card : weaponItems)
        if (card->IsOwned()) card->FreshCardInfo();
    // On the first opening there are no cards yet, and Start makes the selection once it has made
    // them.
    if (!weaponItems.empty()) SelectGun();
    // The check for a running routine keeps two of them from working through the icons at once.
    if (started && !backlog.IsRunning()) backlog = StartRoutine(MakeMissingIcons());
    if (paintListView && paintListView->Count() > 0) {
        // The number of saved tattoos may have grown while the panel was closed, so the count is
        // set before the rows are refreshed.
        paintListView->SetCount(static_cast<int>(Made(SaveData::Instance().SaveTattoDataList).size()));
        paintListView->Refresh();
    }
}

void UIWeaponPanel::OnExit() {
    shown = false;
    // Ends a drag still in progress, or Update would find it unfinished at the next opening and
    // switch the camera on.
    isDrag = false;
    if (Last_ShowWeapon && Last_ShowWeapon->Picture()) Last_ShowWeapon->CloseCamera();
    TweenScaleY(&Owner(), 0, 0).OnComplete(this, [this] { HideAway(); });
}

void UIWeaponPanel::Start() {
    if (previewStage) {
        Weapon3DParent = &Instantiate(previewStage);
        Weapon3DParent->SetName("Weapon3DParent");
    }
    BindControls();
    BindPartControls();
    // MakeCards takes the number of cards from this list, and SelectGun further down searches
    // those cards, which fixes the order of these steps.
    FreshGunDatas();
    MakeCards();
    MakeStatRows();
    SelectGun();
    SetUpPaintList();
    Listen(true);
    // From here on OnEnter may restart the icon routine itself.
    started = true;
    backlog = StartRoutine(MakeMissingIcons());
}

// A closed panel's routines end: the gun being photographed goes, and the backlog goes on at the next opening.
void UIWeaponPanel::OnDisable() {
    if (backlogPreview) backlogPreview->Destroy();
}

void UIWeaponPanel::OnDestroy() {
    // The callbacks are bound to this object, so they must be gone before it is.
    Listen(false);
    // Start instantiated this stage, so the panel has to remove it as well.
    if (Weapon3DParent) Weapon3DParent->Destroy();
}

void UIWeaponPanel::BindControls() {
    OnClick(btn_Painting, *this, [this] { SetPaintPage(true); });
    OnClick(btn_ClosePaint, *this, [this] { SetPaintPage(false); });
    OnClick(btn_Upgrade, *this, [this] { WeaponUpgradeBtnClick(); });
    for (const Ref<Slider>& slider : {XSlider, YSlider}) {
        if (!slider) continue;
        // Settled once at binding, so that one handler body can serve both sliders.
        const bool isX = slider == XSlider;
        slider->changed.Add(this, [this, isX](float value) {
            if (isX) {
                SetSliderValueX(value);
            } else {
                SetSliderValueY(value);
            }
        });
        // The slider's value is passed on while it moves, but the icon is refreshed when the mouse
        // button is released.
        UIEventListener::GET(slider->Owner()).OnMouseUp.Add(this, [this](Object&) {
            AudioManager::Instance().PlaySound(AudioType::equip);
            FreshWeaponIcon();
        });
    }
}

void UIWeaponPanel::MakeCards() {
    weaponItems.clear();
    if (!weaponItem || !WeaponParent) return;
    // The template becomes the first card, so five guns need four copies.
    weaponItems.push_back(weaponItem);
    for (size_t i = 1; i < gunDatas.size(); ++i)
        weaponItems.push_back(Duplicate(weaponItem->Owner(), {.parent = WeaponParent}).Get<WeaponItem>());
    WeaponItemsInit();
}

void UIWeaponPanel::MakeStatRows() {
    propItems.clear();
    if (!propItemTemplate || !PropItemPool) return;
    propItems.push_back(propItemTemplate);
    // Four rows with the template, to match the four statistics that FreshMainWeaponPropItems
    // lists.
    for (int i = 1; i < 4; ++i)
        propItems.push_back(Duplicate(propItemTemplate->Owner(), {.parent = PropItemPool}).Get<qm::PropItem>());
    FreshMainWeaponPropItems();
}

void UIWeaponPanel::Listen(bool on) {
    // The member function hides the free function of the same name, hence the qm prefix. Both
    // directions go through these same lines, so what was added is also what gets removed.
    qm::Listen(on, EventTypeEnum::SetSelectObjTexture,
               CallBack<std::string, int>::Of<&UIWeaponPanel::SetSelectObjTexture>(*this));
    qm::Listen(on, EventTypeEnum::FreshAllShowPaint, CallBack<>::Of<&UIWeaponPanel::FreshNowShowPaint>(*this));
    qm::Listen(on, EventTypeEnum::SelectMyWeapon, CallBack<>::Of<&UIWeaponPanel::SelectGun>(*this));
    qm::Listen(on, EventTypeEnum::OpenWeaponLight, CallBack<>::Of<&UIWeaponPanel::OpenWeaponLight>(*this));
    qm::Listen(on, EventTypeEnum::FreshMainWeaponIcon, CallBack<>::Of<&UIWeaponPanel::FreshWeaponIcon>(*this));
    qm::Listen(on, EventTypeEnum::ClearOtherWeaponTatto,
               CallBack<int>::Of<&UIWeaponPanel::ClearOtherWeaponTatto>(*this));
    qm::Listen(on, EventTypeEnum::FreshWeqSellMoney, CallBack<>::Of<&UIWeaponPanel::FreshWeqSellMoney>(*this));
}

void UIWeaponPanel::FreshGunDatas() {
    // The order is worked out from the gun table and the owned guns, so it can change when a gun
    // is gained. WeaponItemsInit must follow, or card i would still show the gun that used to
    // stand there.
    gunDatas = armory::GunOrder(MediumManager::Instance().GetGunDatas(), Made(SaveData::Instance().SaveGunDataDic));
}

// Refills the existing cards in the current order instead of making new ones, so a card may show a
// different gun afterwards. The main weapon's card is also marked as selected and scrolled to.
void UIWeaponPanel::WeaponItemsInit() {
    MediumManager& hub = MediumManager::Instance();
    const int main = Player().MainWeapon;
    // Before Start there are guns but no cards, and the smaller count makes this loop do nothing.
    const size_t count = std::min(gunDatas.size(), weaponItems.size());
    for (size_t i = 0; i < count; ++i) {
        WeaponItem& card = *weaponItems[i];
        // Named after its gun, so that a script can tell the cards apart.
        card.Owner().SetName(gunDatas[i].GunName);
        card.Init(gunDatas[i]);
        if (card.GunID != main) continue;
        hub.SelectWeaponItem = &card;
        card.SetSelectActive(true);
        StartRoutine(MoveToSelectGunPosY(static_cast<int>(i)));
    }
}

void UIWeaponPanel::FreshWeaponItemList() {
    FreshGunDatas();
    WeaponItemsInit();
}

// Null when the gun is not owned. Otherwise it points at the saved record itself, so writing
// through it changes the save.
SaveGunData* UIWeaponPanel::ShownGun() { return Made(SaveData::Instance().SaveGunDataDic).Find(GunID); }

void UIWeaponPanel::SelectGun() {
    MediumManager::Instance().FreshPlayerSpaceWeaponEquipList();
    // Set before the price is refreshed, because ShownGun looks the record up by this id.
    GunID = Player().MainWeapon;
    const GunData* row = MediumManager::Instance().FindGun(GunID);
    RefreshUpgradePrice();
    if (text_Name && row) text_Name->SetText(row->ShowName);
    FollowTattoo(false);
    // Cleared first, so that without a matching card it stays null and the upgrade button does
    // nothing.
    _selectWeaponItem = nullptr;
    for (const Ref<WeaponItem>& card : weaponItems)
        if (card->GunID == GunID) {
            _selectWeaponItem = card;
            break;
        }
    FreshMainWeaponPropItems();
    for (int k = 0; k < static_cast<int>(EquipImages.size()); ++k) FreshImage(k);
    FreshEquipBtnLight();
    // A gun missing from the table has no model to show, so the rest is left as it was.
    if (!row) return;
    Show3DWeapon(GunID);
    const SaveGunData* gun = ShownGun();
    // A gun without a saved record counts as level 0, here as in the price.
    if (text_Level) text_Level->SetText(std::to_string(gun ? gun->GunLevel : 0));
    ShowGunTattoo();
}

void UIWeaponPanel::RefreshUpgradePrice() {
    const SaveGunData* gun = ShownGun();
    if (text_Money) text_Money->SetText(std::to_string(armory::UpgradePrice(gun ? gun->GunLevel : 0)));
}

void UIWeaponPanel::FreshMainWeaponPropItems() {
    const PropEnum rows[] = {PropEnum::Firepower, PropEnum::Ammunition, PropEnum::CriticalStrike, PropEnum::Accuracy};
    // Both limits apply, so this is harmless before the rows have been made.
    for (size_t i = 0; i < propItems.size() && i < std::size(rows); ++i) propItems[i]->Init(rows[i]);
    const GunData* row = MediumManager::Instance().FindGun(Player().MainWeapon);
    const int stars = row ? row->Star : 0;
    Log::Info("当前枪的星级：{}", stars);
    if (!StarPool) return;
    // With 3 stars and five children, children 0 to 2 are switched on and 3 and 4 off. A gun
    // missing from the table shows none.
    for (int k = 0; k < StarPool->ChildCount(); ++k) StarPool->Child(k).SetActive(k < stars);
}

Routine UIWeaponPanel::MoveToSelectGunPosY(int i) {
    // The heights below are read after this wait, not at the call, when MakeCards may have only
    // just added the cards.
    co_await Seconds(0.01f);
    if (!WeaponParent) co_return;
    const Ref<ScrollView> scroll = WeaponParent->GetAbove<ScrollView>();
    const Ref<GridLayout> grid = WeaponParent->Get<GridLayout>();
    if (!scroll || !grid) co_return;
    const Ref<Object> window = WeaponParent->Parent();
    // The last argument is the distance from one row to the next: a cell 200 high with a spacing
    // of 10 gives 210.
    const float target =
        armory::CardScrollTarget(i, static_cast<int>(weaponItems.size()), Rect::Of(*WeaponParent).Height(),
                                 window ? Rect::Of(*window).Height() : 0, grid->cell.y + grid->spacing.y);
    Log::Info("自动移动到对应的位置：{} 序号为：{}", target, i);
    const auto from = static_cast<float>(scroll->Offset());
    TweenNumber(scroll, from, target, kScrollSeconds, [scroll](float offset) { scroll->ScrollTo(offset); });
}

// Jumps to the start of the list without a glide, again after a short wait.
Routine UIWeaponPanel::ResetContentPos() {
    co_await Seconds(0.02f);
    if (const Ref<ScrollView> scroll = WeaponParent ? WeaponParent->GetAbove<ScrollView>() : nullptr)
        scroll->ScrollTo(0);
}

// A refusal is told with its tip, and a lack of cards points at the card bar.
bool UIWeaponPanel::RefuseUpgrade(const SaveGunData& gun) const {
    // True means refused, with the player already told. The selected card is used below without a
    // test, so the caller has to make sure there is one.
    switch (armory::CheckUpgrade(gun)) {
        case armory::UpgradeRefusal::TopLevel:
            Play(AudioType::wrong);
            EventCenter::Broadcast(EventTypeEnum::ShowTips, std::string("1160"));
            Log::Info("已满级");
            return true;
        case armory::UpgradeRefusal::FewCards:
            Play(AudioType::wrong);
            EventCenter::Broadcast(EventTypeEnum::ShowTips, std::string("1161"));
            if (_selectWeaponItem->slider_Card) {
                EventCenter::Broadcast(EventTypeEnum::ShowNotEnoughTips, _selectWeaponItem->GetCardBGPos(),
                                       _selectWeaponItem->getCardBGSizeDetla(),
                                       Ref<Object>(&_selectWeaponItem->slider_Card->Owner()));
            }
            Log::Info("碎片数量不足");
            return true;
        case armory::UpgradeRefusal::None:
            break;
    }
    return false;
}

void UIWeaponPanel::WeaponUpgradeBtnClick() {
    AudioManager& audio = AudioManager::Instance();
    SaveGunData* gun = ShownGun();
    // The order of the tests matters, as RefuseUpgrade needs both the record and the selected
    // card.
    if (!gun || !_selectWeaponItem || RefuseUpgrade(*gun)) return;
    // Money is the last hurdle, so a refusal here leaves cards and level untouched.
    if (!GameManager::Instance().ChangePlayerMoney(-armory::UpgradePrice(gun->GunLevel), 2)) {
        audio.PlaySound(AudioType::wrong);
        Log::Info("钱不够");
        return;
    }
    audio.PlaySound(AudioType::gradeup);
    if (_weaponGradeUPEffect) {
        _weaponGradeUPEffect->SetActive(false);
        _weaponGradeUPEffect->SetActive(true);
    }
    // The need is read from the old level and must be taken off before the level rises. Going from
    // level 3 to 4 costs the cards needed at 3.
    gun->GunCardNum -= armory::CardsNeeded(gun->GunLevel);
    gun->GunLevel += 1;
    if (text_Level) text_Level->SetText(std::to_string(gun->GunLevel));
    RefreshUpgradePrice();
    _selectWeaponItem->FreshCardInfo();
    FreshMainWeaponPropItems();
    // Sent last, so that listeners reading the save find the new level.
    EventCenter::Broadcast(EventTypeEnum::FreshPlayerPower);
}

void UIWeaponPanel::OnPointerDown(const Pointer& pointer) {
    // A press elsewhere on the screen starts no drag, and OnDrag then ignores the movement.
    if (!Weapon3DImage || pointer.hit != Ref<Object>(&Weapon3DImage->Owner())) return;
    isDrag = true;
    enterpos = pointer.position;
}

void UIWeaponPanel::OnPointerUp(const Pointer&) {
    // Reads and clears the flag in one step, so a release that ends no drag leaves the camera
    // alone.
    if (std::exchange(isDrag, false) && Last_ShowWeapon) Last_ShowWeapon->CloseCamera();
}

void UIWeaponPanel::OnDrag(const Pointer& pointer) {
    if (!isDrag || !Last_ShowWeapon) return;
    if (const Ref<Object> model = Last_ShowWeapon->Model())
        model->Rotate({0, (pointer.position.x - enterpos.x) * kDragDegreesPerPixel, 0});
    // The starting point moves along, so each call turns by the latest movement alone. Going from
    // 100 to 110 and on to 130 turns by -5 and then -10 degrees, together the -15 due for 30
    // pixels.
    enterpos = pointer.position;
}

void UIWeaponPanel::Update() {
    if (Input::WasPressed(Key::B)) GrantRandomGun();
    // The picture holds what the camera last drew, so the camera draws only while the player turns the gun.
    if (shown && isDrag && Last_ShowWeapon) Last_ShowWeapon->OpenCamera();
}

// Picks among the cards whose gun is not owned and does nothing when there are none left. Owning
// one more gun can change the order, so list and cards are both refreshed afterwards.
void UIWeaponPanel::GrantRandomGun() {
    std::vector<Ref<WeaponItem>> unowned;
    for (const Ref<WeaponItem>& card : weaponItems)
        if (!card->IsOwned()) unowned.push_back(card);
    if (unowned.empty()) return;
    Random.Pick(unowned)->GetGun();
    FreshGunDatas();
    WeaponItemsInit();
}

}  // namespace qm
