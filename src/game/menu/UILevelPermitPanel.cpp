/*
 * Shows the levels of a pass as recycled rows and pays a row's two rewards when their buttons are
 * clicked. The panel binds a new row object through Init, then passes it to Fresh for whichever
 * level it has to show. Fresh picks the locked or the unlocked look and leaves both reward cards
 * in the row, where the click handlers find them. Claims go into the save's two flag lists,
 * indexed by level minus one. Free gold takes another path: the row leaves the amount, the level
 * and its buttons in the medium manager and starts a video.
 */
#include "game/menu/UILevelPermitPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/armory/PaintItem.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/data/SaveMigration.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/menu/GetRewardCommon.h"
#include "game/menu/PanelKit.h"
#include "game/menu/PermitRules.h"
#include "game/menu/UIGetRewardPanel.h"

namespace qm {

QM_COMPONENT(LevelPermit);
QM_COMPONENT(UILevelPermitPanel);

namespace {

constexpr int kFlyingCoins = 2;
constexpr int kGoldVideo = 2;  // the reward code of the pass's gold video
// White at 70/255, about 0.27 opacity: the lock picture keeps its own colours and merely fades.
// The tint stays on the image when the row is reused, so ShowUnlocked has to put full white back.
const Color kLockTint{1, 1, 1, 70.f / 255.f};

std::vector<bool>& Claims(bool high) { return Made(high ? Save().IsGetHighReward : Save().IsGetFreeReward); }
std::vector<RewardCardItem>& Rewards(bool high) {
    return Made(high ? Save().HighLevelRewards : Save().FreeLevelRewards);
}

Asset<Sprite> Other(const std::string& name) { return Hub().GetUISprite(SpriteAtlasEnum::OtherAtlas, name); }

}  // namespace

void LevelPermit::Describe(Fields<LevelPermit>& fields) {
    fields.Add("_freeReward", &LevelPermit::_freeReward);
    fields.Add("_highReward", &LevelPermit::_highReward);
    fields.Add("_freeButtonOpen", &LevelPermit::_freeButtonOpen);
    fields.Add("_freeButtonClose", &LevelPermit::_freeButtonClose);
    fields.Add("_highButtonOpen", &LevelPermit::_highButtonOpen);
    fields.Add("_highButtonClose", &LevelPermit::_highButtonClose);
    fields.Add("_freeClaimed", &LevelPermit::_freeClaimed);
    fields.Add("_highClaimed", &LevelPermit::_highClaimed);
    fields.Add("_levelUP", &LevelPermit::_levelUP);
    fields.Add("_levelDown", &LevelPermit::_levelDown);
    fields.Add("_exp", &LevelPermit::_exp);
    fields.Add("_tattoItem", &LevelPermit::_tattoItem);
    fields.Add("_freeCountText", &LevelPermit::_freeCountText);
    fields.Add("_highCountText", &LevelPermit::_highCountText);
    fields.Add("_freeCardImg", &LevelPermit::_freeCardImg);
    fields.Add("_highCardImg", &LevelPermit::_highCardImg);
    fields.Add("_adIcon", &LevelPermit::_adIcon);
    fields.Add("iconSize", &LevelPermit::iconSize);
    fields.Add("gunIconHeight", &LevelPermit::gunIconHeight);
}

void LevelPermit::Init() {
    // OnGetItemByIndex tests this flag, so a recycled row does not have its handlers added again.
    bound = true;
    // Read before the first Fresh replaces the picture, since afterwards the template's own would
    // be gone. SetIcon falls back on this one picture for both tracks.
    if (_freeReward) templateIcon = _freeReward->GetSprite();
    if (_freeButtonOpen)
        UIEventListener::GET(*_freeButtonOpen).OnClick.Add(this, [this](Object&) { FreeButtonClick(); });
    if (_highButtonOpen)
        UIEventListener::GET(*_highButtonOpen).OnClick.Add(this, [this](Object&) { HighButtonClick(); });
}

// Gathers one track's parts so that the drawing methods can serve both tracks with the same code.
// The order must follow the fields of Track: open and closed have the same type, so swapping them
// would still compile.
LevelPermit::Track LevelPermit::Free() const {
    return {_freeReward, _freeButtonOpen, _freeButtonClose, _freeClaimed, _freeCountText, _freeCardImg};
}

LevelPermit::Track LevelPermit::High() const {
    return {_highReward, _highButtonOpen, _highButtonClose, _highClaimed, _highCountText, _highCardImg};
}

// Every mark is set on both paths: the row object may have shown any other level just before.
void LevelPermit::Fresh(int index) {
    // Set before the locked test, because the click handlers and the panel's Fresh read the level
    // back from locked rows too.
    _levelID = index + 1;
    // Named by level, so that a script can find a row that the list has recycled.
    Owner().SetName("Level" + std::to_string(_levelID));
    SetText(_levelUP, "LV" + std::to_string(_levelID));
    SetText(_levelDown, "LV" + std::to_string(_levelID));
    // At player level 7, index 6 is level 7 and opens, while index 7 is level 8 and locks. The
    // locked path leaves before any reward is fetched, so _rewardF and _rewardH may still hold
    // another level's cards; the level test at the head of both click handlers keeps those from
    // being paid.
    if (_levelID > Save().PlayerData.value().PlayerLevel) {
        ShowLocked();
        return;
    }
    ShowUnlocked();
    _rewardF = permit::EnsureReward(Rewards(false), _levelID, false);
    _rewardH = permit::EnsureReward(Rewards(true), _levelID, true);
    ShowReward(Free(), _rewardF, false);
    ShowReward(High(), _rewardH, true);
}

void LevelPermit::ShowLocked() {
    for (const Track& track : {Free(), High()}) {
        ShowClosed(track, false, false);
        if (track.icon) {
            Show(&track.icon->Owner(), true);
            if (const Asset<Sprite> lock = Other("RewardLock")) {
                track.icon->SetSprite(lock);
                // A row that last showed a reward still has the size SetIcon gave it, so the lock
                // goes back to its sprite's own size.
                track.icon->SetNativeSize();
            }
            track.icon->SetColor(kLockTint);
        }
        Show(track.cardMark, false);
        SetText(track.count, "");
    }
    // The bar is all or nothing: empty for a level not yet reached, full in ShowUnlocked.
    if (_exp) _exp->SetFill(0);
    HidePreview();
    Show(_adIcon, false);
}

void LevelPermit::ShowUnlocked() {
    for (const bool high : {false, true}) {
        const Track track = high ? High() : Free();
        ShowClosed(track, true, IsRewardClaimed(Claims(high), _levelID - 1));
        if (track.icon) track.icon->SetColor(kWhite);
    }
    if (_exp) _exp->SetFill(1);
}

// The claimed mark stands whenever the level is reached, so that it shows with the closed state whoever shows that,
// the video's reward included.
void LevelPermit::ShowClosed(const Track& track, bool unlocked, bool claimed) {
    // Locked gives closed without the mark; reached but unclaimed gives open; claimed gives closed
    // with the mark.
    const bool open = unlocked && !claimed;
    Show(track.open, open);
    Show(track.closed, !open);
    Show(track.claimedMark, unlocked);
}

void LevelPermit::ShowReward(const Track& track, const RewardCardItem& card, bool high) {
    // Undoes a tattoo preview left by another level. It has to come before the switch, where
    // ShowTattoo may turn the preview on again.
    if (high) HidePreview();
    // The icon belongs to the free track. Fresh draws the high track second, so without the test
    // that call would overwrite what the free reward had set.
    if (!high) Show(_adIcon, card.Type == CardEnum::BULLION);
    if (track.icon) Show(&track.icon->Owner(), true);
    const bool isCard = card.Type == CardEnum::WEAPON || card.Type == CardEnum::SKILL;
    Show(track.cardMark, isCard);
    // Cards print Count, money and gold print Money, and the other kinds print an empty text,
    // which also wipes a number left by the row's last level.
    const bool counted = isCard || card.Type == CardEnum::MONEY || card.Type == CardEnum::BULLION;
    SetText(track.count, !counted ? "" : std::to_string(isCard ? card.Count : card.Money));
    // The tracks use different pictures for the same currency: money is Icon_Money1 on the free
    // track and Icon_Money2 on the high one.
    const std::string suffix = high ? "2" : "1";
    // The data that goes with the type is read without a test, so a WEAPON card must carry
    // GunData, a SKILL card SkillData, and so on.
    switch (card.Type) {
        case CardEnum::WEAPONEQUIP:
            SetIcon(track, Hub().GetUISprite(SpriteAtlasEnum::EquipIconAtlas, card.WeaponEquipData->Name), false);
            break;
        case CardEnum::EQUIP:
            SetIcon(track, Hub().GetUISprite(SpriteAtlasEnum::EquipIconAtlas, card.EquipData->Name), false);
            break;
        case CardEnum::WEAPON:
            SetIcon(track, Hub().GetGunSprite(card.GunData->GunName), true);
            break;
        case CardEnum::SKILL:
            SetIcon(track, Hub().GetUISprite(SpriteAtlasEnum::SkillAtlas, EnumName(card.SkillData->SkillTypeEnum)),
                    false);
            break;
        case CardEnum::MONEY:
            SetIcon(track, Other("Icon_Money" + suffix), false);
            break;
        case CardEnum::BULLION:
            SetIcon(track, Other("Icon_Gold" + suffix), false);
            break;
        case CardEnum::TATTO:
            // The free track has no tattoo form, and its icon would keep another level's picture.
            if (high) {
                ShowTattoo(card.TottaID);
            } else if (track.icon) {
                Show(&track.icon->Owner(), false);
            }
            break;
    }
}

void LevelPermit::ShowTattoo(int id) {
    // An id of -1 stands for a tattoo stored without one, and a random id is taken for this
    // showing. It is kept in the row before the test for the preview object, so that
    // HighButtonClick can pay it even where there is nothing to preview with.
    tID = id == -1 ? GetRewardCommon::Instance().GetARandomTattoCardID() : id;
    _tattoID = tID;
    _cardType = CardEnum::TATTO;
    if (!_tattoItem) return;
    // The preview takes the place of the flat icon; HidePreview reverses both switches.
    if (_highReward) Show(&_highReward->Owner(), false);
    _tattoItem->Owner().SetActive(true);
    _tattoItem->ShowTattoo(_tattoID, 0);
}

void LevelPermit::HidePreview() const {
    if (_tattoItem) _tattoItem->Owner().SetActive(false);
    if (_highReward) Show(&_highReward->Owner(), true);
}

// A picture that the atlases lack shows the template's, not the one of the level that the row showed before.
void LevelPermit::SetIcon(const Track& track, Asset<Sprite> sprite, bool isGun) const {
    if (!sprite) sprite = templateIcon;
    if (!track.icon || !sprite) return;
    // Taken now because the sprite is moved from on the next line.
    const Vec2 native = sprite->size;
    track.icon->SetSprite(std::move(sprite));
    const float side = isGun ? native.y : native.x;
    // Scales both sides by one factor, so the proportions hold. At the default 130, a 400 by 200
    // gun is fitted by height to 260 by 130, and a 200 by 100 icon by width to 130 by 65. A side
    // of zero is skipped, as it would be divided by.
    if (side > 0) Rect::Of(track.icon->Owner()).SetSize(native * ((isGun ? gunIconHeight : iconSize) / side));
}

void LevelPermit::FreeButtonClick() {
    // A row that has not been through Fresh has level 0 and pays nothing.
    if (_levelID < 1 || _levelID > Save().PlayerData.value().PlayerLevel) return;
    if (IsRewardClaimed(Claims(false), _levelID - 1)) return;
    if (_rewardF.Type == CardEnum::BULLION) {
        MediumManager& hub = Hub();
        // Gold is neither paid nor marked as claimed here. All these fields must be filled before
        // ShowVideo, which gets no arguments.
        hub.PermitGoldCount = _rewardF.Money;
        hub.PermitLevelIndex = _levelID;
        hub.PermitOpenBtn = _freeButtonOpen;
        hub.PermitCloseBtn = _freeButtonClose;
        hub.WhitchAds = kGoldVideo;
        hub.ShowVideo();
        return;
    }
    ShowClosed(Free(), true, true);
    // The flag is set before paying, so a further click stops at the test above.
    ClaimReward(Claims(false), _levelID - 1);
    Pay(_rewardF);
}

void LevelPermit::HighButtonClick() {
    if (_levelID < 1 || _levelID > Save().PlayerData.value().PlayerLevel) return;
    if (IsRewardClaimed(Claims(true), _levelID - 1)) return;
    ClaimReward(Claims(true), _levelID - 1);
    ShowClosed(High(), true, true);
    // A copy, so that the id filled in for payment does not change the row's own card.
    RewardCardItem card = _rewardH;
    // A tattoo stored without an id pays the one that the row showed.
    if (card.Type == CardEnum::TATTO) card.TottaID = _tattoID;
    Pay(card);
}

// The gold branch serves the high track, since FreeButtonClick returns before reaching here with
// gold. Other cards must be in the waiting list before ShowWaitingCards is called, as it takes no
// card itself.
void LevelPermit::Pay(const RewardCardItem& card) {
    GameManager& game = GameManager::Instance();
    if (card.Type == CardEnum::BULLION) {
        game.ChangePlayerGold(card.Money, kFlyingCoins, nullptr);
        return;
    }
    if (card.Type == CardEnum::MONEY) {
        game.ChangePlayerMoney(card.Money, kFlyingCoins);
        return;
    }
    Hub().RewardCardList.push_back(card);
    UIGetRewardPanel::ShowWaitingCards();
}

void LevelPermit::SelectStage() const {
    // With CurrentStage at 5, levels 1 to 5 can be selected and level 6 does nothing.
    if (Save().CurrentStage < _levelID) return;
    Hub().SelectStageID = _levelID;
    EventCenter::Broadcast(EventTypeEnum::FreshSelectStageList);
}

void UILevelPermitPanel::Describe(Fields<UILevelPermitPanel>& fields) {
    fields.Add("canvasGroup", &UILevelPermitPanel::canvasGroup);
    fields.Add("_rankReward_List", &UILevelPermitPanel::_rankReward_List);
    fields.Add("btn_Back", &UILevelPermitPanel::btn_Back);
    fields.Add("_closeButton", &UILevelPermitPanel::_closeButton);
    fields.Add("_panel", &UILevelPermitPanel::_panel);
    fields.Add("_seniorOpen", &UILevelPermitPanel::_seniorOpen);
}

void UILevelPermitPanel::Start() {
    Show(_seniorOpen, true);
    for (const Ref<Object>& button : {_closeButton, btn_Back}) {
        if (button) UIEventListener::GET(*button).OnClick.Add(this, [this](Object&) { ClosePanel(); });
    }
    Init();
}

void UILevelPermitPanel::Init() {
    if (!_rankReward_List) return;
    // The list calls back with a row object and an index whenever it needs a level drawn, so rows
    // are bound and filled there, not here.
    _rankReward_List->Show<LevelPermit>(this, permit::kLevels,
                                        [this](LevelPermit& row, int index) { OnGetItemByIndex(row, index); });
}

bool UILevelPermitPanel::OnGetItemByIndex(LevelPermit& row, int index) const {
    if (index < 0 || index >= permit::kLevels) return false;
    if (!row.IsBound()) row.Init();
    row.Fresh(index);
    return true;
}

void UILevelPermitPanel::Fresh() const {
    if (!_rankReward_List) return;
    for (const Ref<Object>& item : _rankReward_List->Items()) {
        // Fresh takes an index and stores index plus one, hence the minus one to redraw the same
        // level.
        if (const Ref<LevelPermit> row = item->Get<LevelPermit>()) row->Fresh(row->LevelID() - 1);
    }
}

void UILevelPermitPanel::OnEnter() {
    Owner().SetActive(true);
    ShowInPlace();
    if (const Ref<Rect> rect = Owner().Get<Rect>()) rect->SetAnchoredPosition({0, 0});
    if (canvasGroup) {
        canvasGroup->SetAlpha(1);
        canvasGroup->blocksHits = true;
    }
    GrowBody(_panel);
    ShowTattooLight(_tattoLight, true, LayerMask::Of({"3DWeapon"}));
    // With no rows yet there is nothing to redraw, and Init fills them when it shows the list. On
    // later entries this picks up a changed player level or new claims, and brings back the
    // previews that OnExit hid.
    if (_rankReward_List && !_rankReward_List->Items().empty()) Fresh();
}

void UILevelPermitPanel::OnExit() {
    ShowTattooLight(_tattoLight, false);
    if (_rankReward_List) {
        for (const Ref<Object>& item : _rankReward_List->Items()) {
            if (const Ref<LevelPermit> row = item->Get<LevelPermit>()) row->HidePreview();
        }
    }
    HideAway();
}

void UILevelPermitPanel::ClosePanel() {
    AudioManager::Instance().PlaySound(AudioType::click);
    UIBase::ClosePanel();
}

}  // namespace qm
