/*
 * Makes up the first-charge gift once, shows it and hands it out. InitSet picks the gun and the
 * pieces on the first OnEnter and keeps them in _newGunData and _newEquipDataDic, so a reopened
 * panel shows the same gift. Get grants an unowned gun directly, queues cards for the gun and the
 * pieces in the hub's RewardCardList, and opens the reward panel, which grants what the cards
 * hold. Awake has to come before OnEnter, because it ties the showcase to the panel's view.
 */
#include "game/menu/UIFirstChargePanel.h"

#include <set>

#include "game/data/MediumManager.h"
#include "game/data/RewardCardItem.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/menu/GetRewardCommon.h"
#include "game/menu/PanelKit.h"
#include "game/menu/UIGetRewardPanel.h"

namespace qm {

QM_COMPONENT(ChargeItem);
QM_COMPONENT(UIFirstChargePanel);

namespace {

constexpr size_t kHandedPieces = 3;

bool Owned(int gunId) {
    // A save without a gun dictionary counts as owning no gun.
    const auto& guns = SaveData::Instance().SaveGunDataDic;
    return guns && guns->Contains(gunId);
}

}  // namespace

void ChargeItem::Describe(Fields<ChargeItem>& fields) {
    fields.Add("_rewardImg", &ChargeItem::_rewardImg);
    fields.Add("_rewardCount", &ChargeItem::_rewardCount);
}

void ChargeItem::Init(const EquipData& equip, int count) {
    if (_rewardImg)
        _rewardImg->SetSprite(MediumManager::Instance().GetUISprite(SpriteAtlasEnum::EquipIconAtlas, equip.Name));
    if (_rewardCount) _rewardCount->SetText(std::to_string(count));
}

void UIFirstChargePanel::Describe(Fields<UIFirstChargePanel>& fields) {
    fields.Add("btn_Back", &UIFirstChargePanel::btn_Back);
    fields.Add("btn_Get", &UIFirstChargePanel::btn_Get);
    fields.Add("_panel", &UIFirstChargePanel::_panel);
    fields.Add("_equipParent", &UIFirstChargePanel::_equipParent);
    fields.Add("_weaponView", &UIFirstChargePanel::_weaponView);
    fields.Add("_weaponImg", &UIFirstChargePanel::_weaponImg);
    fields.Add("_weaponName", &UIFirstChargePanel::_weaponName);
}

const GunData* UIFirstChargePanel::GiftGun() {
    const std::vector<GunData>& guns = MediumManager::Instance().GetGunDatas();
    if (guns.empty()) return nullptr;
    const auto unowned = std::ranges::find_if(guns, [](const GunData& gun) { return !Owned(gun.ID); });
    return unowned == guns.end() ? &guns.front() : &*unowned;
}

void UIFirstChargePanel::Awake() {
    showcase = GunShowcase(_weaponView, _weaponImg ? _weaponImg->Find("Picture") : nullptr);
}

void UIFirstChargePanel::Start() {
    if (btn_Back) UIEventListener::GET(*btn_Back).OnClick.Add(this, [this](Object&) { ClosePanel(); });
    if (btn_Get) UIEventListener::GET(*btn_Get).OnClick.Add(this, [this](Object&) { Get(); });
}

void UIFirstChargePanel::OnEnter() {
    ShowInPlace();
    GrowBody(_panel);
    showcase.Unhide();
    if (!built) InitSet();
}

// The pieces are of different slots; the draw stops when the table has no slot left that the gift lacks.
void UIFirstChargePanel::InitSet() {
    built = true;
    if (const GunData* gun = GiftGun()) {
        // The row is copied and its ownership noted now, because GiftGun may name another gun once
        // the save changes.
        _newGunData = *gun;
        onlyACard = Owned(gun->ID);
        showcase.Show(*gun);
        if (_weaponName) _weaponName->SetText(gun->ShowName);
    }
    std::set<EquipEnum> slots;
    for (const EquipData& row : MediumManager::Instance().GetEquipDatas()) slots.insert(row.EquipEnum);
    if (!_equipParent) return;
    for (int i = 0; i < _equipParent->ChildCount(); ++i) {
        const Ref<ChargeItem> cell = _equipParent->Child(i).Get<ChargeItem>();
        if (!cell) continue;
        // The draw below repeats until it meets a new slot, so without this break it could run
        // forever. With two slots in the table and three cells, the third cell stops at 2 >= 2; an
        // empty table stops at the first cell with 0 >= 0.
        if (_newEquipDataDic.size() >= slots.size()) break;
        EquipData piece;
        do {
            piece = GetRewardCommon::Instance().GetAEquipData(nullptr, false, 0);
        } while (_newEquipDataDic.Contains(piece.EquipEnum));
        cell->Init(piece, 1);
        _newEquipDataDic[piece.EquipEnum] = piece;
    }
}

void UIFirstChargePanel::Get() {
    SaveData::Instance().IsFirstChargeDone = true;
    MediumManager& hub = MediumManager::Instance();
    // The gun enters the save before its card is queued, since the reward panel logs cards of
    // things not owned as skipped.
    if (_newGunData) {
        // With every gun owned the gift is one more card of the first, not a card and a grant besides.
        if (!onlyACard) hub.AddGunDataInSaveGunDataDic(*_newGunData);
        RewardCardItem card;
        card.Init(CardEnum::WEAPON, *_newGunData, 1);
        hub.RewardCardList.push_back(card);
    }
    size_t handed = 0;
    for (const auto& [slot, piece] : _newEquipDataDic) {
        // The cap holds however many cells InitSet filled: handed is 0, 1 and 2 for the pieces
        // that go out, and 3 ends the loop. A gift with two pieces queues just those two.
        if (handed++ == kHandedPieces) break;
        RewardCardItem card;
        card.Init(CardEnum::EQUIP, piece);
        hub.RewardCardList.push_back(card);
    }
    // The cards are queued by now. The reward panel takes its batch from that list when it opens,
    // so ShowWaitingCards has to come after the pushes.
    ClosePanel();
    EventCenter::Broadcast(EventTypeEnum::HideFirstChargeBtn);
    AudioManager::Instance().PlaySound(AudioType::newWeapon);
    UIGetRewardPanel::ShowWaitingCards();
}

void UIFirstChargePanel::ClosePanel() {
    UIBase::ClosePanel();
    showcase.Hide();
    AudioManager::Instance().PlaySound(AudioType::click);
}

void UIFirstChargePanel::OnExit() { HideAway(); }

}  // namespace qm
