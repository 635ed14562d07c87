/*
 * Runs rewards one batch at a time as a chain of routines. Init picks the form from the hub's
 * flags, resets the batch and starts waitToClose, while WaitToOpenItem, at once or after the box
 * animation, opens the cells. CardOpen settles what a card is, adds it to the tally and leaves it
 * in cards for the delayed reveal. Once openNum reaches ItemNum, waitToClose grants the tally,
 * waits for a click or a timeout and flies the cards off. It then calls Init for another batch or
 * pops the panel.
 */
#include "game/menu/UIGetRewardPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTweens.h"
#include "game/armory/PaintItem.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/menu/GetRewardCommon.h"
#include "game/menu/PanelKit.h"

namespace qm {

QM_COMPONENT(UIGetRewardPanel);

namespace {

constexpr float kShowSeconds = 0.04f;
constexpr float kDimAlpha = 120.f / 255.f;
constexpr float kPopSeconds = 0.25f;
constexpr float kRevealStep = 0.15f;  // seconds between two cards' reveals
constexpr float kFlashSeconds = 0.5f;
constexpr float kFlyStep = 0.06f;
constexpr float kFlySeconds = 0.25f;
constexpr float kShrinkSeconds = 0.85f;
constexpr float kSkillShare = 0.3f;
constexpr float kSkillLift = 0.35f;

}  // namespace

void UIGetRewardPanel::Describe(Fields<UIGetRewardPanel>& fields) {
    fields.Add("Content", &UIGetRewardPanel::Content);
    fields.Add("BoxItem", &UIGetRewardPanel::BoxItem);
    fields.Add("btn_Box", &UIGetRewardPanel::btn_Box);
    fields.Add("btn_Close", &UIGetRewardPanel::btn_Close);
    fields.Add("WeaponObjPos", &UIGetRewardPanel::WeaponObjPos);
    fields.Add("SkillObjPos", &UIGetRewardPanel::SkillObjPos);
    fields.Add("EquipObjPos", &UIGetRewardPanel::EquipObjPos);
    fields.Add("bgImage", &UIGetRewardPanel::bgImage);
    fields.Add("OpenBoxPar", &UIGetRewardPanel::OpenBoxPar);
    fields.Add("AfterOpenCardPar", &UIGetRewardPanel::AfterOpenCardPar);
    fields.Add("BluePar", &UIGetRewardPanel::BluePar);
}

void UIGetRewardPanel::ShowWaitingCards() {
    MediumManager& hub = Hub();
    // Init tests isJustOpenCard before isRewardShowOpen, so a flag left set would show a single
    // card in place of the list.
    hub.isJustOpenCard = false;
    hub.isRewardShowOpen = true;
    UIManager::Instance().PushPanel(UIPanelType::UIGetRewardPanel);
}

void UIGetRewardPanel::Start() {
    if (btn_Close) UIEventListener::GET(*btn_Close).OnClick.Add(this, [this](Object&) { GetClick(); });
    ownsStarOneSkill =
        std::ranges::any_of(Hub().GetAlreadyHasSkillDatas(), [](const SkillData& s) { return s.Star == 1; });
}

void UIGetRewardPanel::OnEnter() {
    MediumManager& hub = Hub();
    hub.isOpenRewardPanel = true;
    // An exit still shrinking the panel would end in HideAway and hide the panel that has just
    // been opened again.
    exitTween.Kill();
    ShowInPlace();
    SetBgEffect(&Owner(), 1, kShowSeconds, true);
    if (bgImage) {
        bgImage->SetAlpha(0);
        TweenAlpha(bgImage, kDimAlpha, kShowSeconds);
    }
    // BuyManyBox counts the boxes that follow the current one. waitToClose lowers it after each
    // batch and goes on while it is not negative, so 2 gives three boxes and 0 gives one.
    if (hub.BuyManyBox < 0) hub.BuyManyBox = 0;
    if (itemPoolList.empty()) BuildPool();
    Init();
}

// Only hits are blocked here and the routines are not stopped, which is why waitToClose checks
// that this panel is on top before it pops it.
void UIGetRewardPanel::OnPause() { Owner().GetOrAdd<CanvasGroup>().blocksHits = false; }

void UIGetRewardPanel::OnResume() { Owner().GetOrAdd<CanvasGroup>().blocksHits = true; }

void UIGetRewardPanel::OnExit() {
    ShowTattooLight(_tattoLight, false);
    exitTween = TweenScaleY(&Owner(), 0, kShowSeconds).Unscaled().OnComplete(this, [this] { HideAway(); });
    MediumManager& hub = Hub();
    // Entries not yet shown are dropped as well. With isRewardShowOpen cleared, the next opening
    // is not taken for a list.
    hub.RewardCardList.clear();
    hub.isRewardShowOpen = false;
    hub.isOpenRewardPanel = false;
}

void UIGetRewardPanel::BuildPool() {
    if (!Content || Content->ChildCount() == 0) return;
    Object& first = Content->Child(0);
    itemPoolList.push_back(first.Get<CardItem>());
    // The template's own cell is the pool's first entry, so kPool - 1 copies complete it.
    for (int i = 1; i < kPool; ++i) itemPoolList.push_back(Duplicate(first, {.parent = Content}).Get<CardItem>());
}

void UIGetRewardPanel::Init() {
    // waitToClose grants the whole tally, so anything left over from the batch before would be
    // granted a second time.
    tally = {};
    cards.assign(kPool, RewardCardItem{});
    listTaken = 0;
    MediumManager& hub = Hub();
    if (hub.isJustOpenCard) {
        form = Form::Single;
        ItemNum = 1;
        CardNum = hub.CardCount;
    } else if (hub.isRewardShowOpen) {
        form = Form::List;
        // A batch takes at most kPool entries from the front. A list of kPool + 2 gives a full
        // batch and then, once waitToClose has removed those, a batch of 2.
        listTaken = std::min<int>(kPool, static_cast<int>(hub.RewardCardList.size()));
        ItemNum = listTaken;
    } else {
        form = Form::Box;
        BoxLevel = hub.BoxLevel;
        const rewards::BoxContents box = rewards::BoxOf(BoxLevel, Random);
        ItemNum = box.cards;
        CardNum = box.perCard;
    }
    if (form == Form::Box) {
        ShowTattooLight(_tattoLight, true);
        if (BoxItem && !BoxItem->IsActiveSelf()) StartRoutine(OpenBox());
    } else {
        ShowTattooLight(_tattoLight, false);
        qm::Show(BoxItem, false);
    }
    qm::Show(Content, false);
    for (const Ref<CardItem>& cell : itemPoolList)
        if (cell) cell->Owner().SetActive(false);
    ClickBool.fill(false);
    openNum = 0;
    // For a box, OpenBox starts WaitToOpenItem when its animation is over; starting it here too
    // would open the cells early.
    if (form != Form::Box) StartRoutine(WaitToOpenItem());
    StartRoutine(waitToClose());
}

Routine UIGetRewardPanel::OpenBox() {
    BoxItem->SetActive(true);
    if (btn_Box) {
        btn_Box->SetLocalScale(0);
        PunchPosition(btn_Box, {10, 10, 0}, 1, 40, 1).SetEase(Ease::Linear);
        TweenScale(btn_Box, 1, kPopSeconds).SetEase(Ease::OutBack);
        if (const Ref<Image> picture = btn_Box->Get<Image>()) {
            if (const Asset<Sprite> sprite = Hub().GetUISprite(SpriteAtlasEnum::OtherAtlas, Format("Box{}", BoxLevel)))
                picture->SetSprite(sprite);
        }
    }
    co_await Seconds(0.7f);
    AudioManager::Instance().PlaySound(AudioType::jiangli);
    // The box has to be inactive again, because Init starts OpenBox for the next one only if it
    // finds it so.
    BoxItem->SetActive(false);
    if (OpenBoxPar) {
        OpenBoxPar->SetActive(true);
        OpenBoxPar->SetLocalScale(0.4f);
        TweenScale(OpenBoxPar, 1.6f, 0.4f).OnComplete(this, [this] { qm::Show(OpenBoxPar, false); });
    }
    StartRoutine(WaitToOpenItem());
}

Routine UIGetRewardPanel::WaitToOpenItem() {
    co_await Seconds(0.01f);
    qm::Show(Content, true);
    if (Content)
        if (const Ref<GridLayout> grid = Content->Get<GridLayout>()) {
            // A short row stands in the middle: the grid is as wide as the cards it holds.
            if (maxColumns == 0) maxColumns = std::max(grid->columns, 1);
            // maxColumns holds the template's width because columns is overwritten here. With a
            // template of 5, three cards give 3 columns and a later batch of eight gives 5 again;
            // clamping to the current value would leave it at 3.
            grid->columns = std::clamp(ItemNum, 1, maxColumns);
            grid->SetEnabled(true);
        }
    if (form == Form::Box) co_await Seconds(0.2f);
    for (int i = 0; i < std::min(ItemNum, static_cast<int>(itemPoolList.size())); ++i) {
        if (!itemPoolList[static_cast<std::size_t>(i)]) continue;
        Object& cell = itemPoolList[static_cast<std::size_t>(i)]->Owner();
        cell.SetActive(true);
        cell.SetLocalScale(0);
        StartRoutine(waitToOpen(i));
    }
}

Routine UIGetRewardPanel::waitToOpen(int index) {
    co_await Seconds(0.02f);
    if (ClickBool[static_cast<std::size_t>(index)]) co_return;
    // The mark lets a cell open once per batch, so its card is tallied once. There is no co_await
    // between here and the tally in CardOpen, so waitToClose cannot see the final openNum before
    // the last card has been added.
    ClickBool[static_cast<std::size_t>(index)] = true;
    ++openNum;
    CardOpen(index);
}

void UIGetRewardPanel::CardOpen(int index) {
    RewardCardItem card;
    switch (form) {
        case Form::Single:
            card = SingleCard();
            break;
        case Form::List:
            // The cell's index is also the entry's index, because the batch leaves the front of
            // the list only after its cards have opened. CardNum follows the entry's count, except
            // for a tattoo.
            card = Hub().RewardCardList.at(static_cast<std::size_t>(index));
            if (card.Type != CardEnum::TATTO) CardNum = card.Count;
            break;
        case Form::Box:
            card = BoxCard(index);
            break;
    }
    if (card.Type == CardEnum::TATTO) ShowTattooLight(_tattoLight, true);
    tally.Add(card);
    cards[static_cast<std::size_t>(index)] = card;
    StartRoutine(waitToChangeBg(index));
}

// The card that the hub's single-card fields describe.
RewardCardItem UIGetRewardPanel::SingleCard() const {
    const MediumManager& hub = Hub();
    RewardCardItem card;
    // The hub must have filled the field that belongs to OpenCardType, as value() throws on an
    // empty one. Only the weapon and skill cards carry CardNum.
    switch (hub.OpenCardType) {
        case CardEnum::TATTO:
            card.Init(CardEnum::TATTO, hub.OpenTattoID);
            break;
        case CardEnum::EQUIP:
            card.Init(CardEnum::EQUIP, hub.OpenEquipData.value());
            break;
        case CardEnum::WEAPON:
            card.Init(CardEnum::WEAPON, hub.OpenGunData.value(), CardNum);
            break;
        case CardEnum::SKILL:
            card.Init(CardEnum::SKILL, hub.OpenSkillData.value(), CardNum);
            break;
        case CardEnum::WEAPONEQUIP:
            card.Init(CardEnum::WEAPONEQUIP, hub.OpenWeaponEquipData.value());
            break;
        default:
            throw std::out_of_range("the reward panel takes no money or gold cards");
    }
    return card;
}

RewardCardItem UIGetRewardPanel::BoxCard(int index) {
    const GetRewardCommon& maker = GetRewardCommon::Instance();
    float draw = Random.Value();
    Log::Info("开箱随机值：{}", draw);
    if (BoxLevel <= 2) {
        // Until a star-one skill is owned, a draw under 0.3 is lifted out of the skill share: 0.1
        // becomes 0.45, and even 0 becomes 0.35. The box's first card, index 0, passes false
        // whatever the draw.
        if (draw < kSkillShare && !ownsStarOneSkill) draw += kSkillLift;
        return maker.GetAGunOrSkillCard(index > 0 && draw < kSkillShare, CardNum);
    }
    RewardCardItem card;
    // Level 4 asks the maker for high equipment with an increase of 2, level 3 for neither.
    const bool high = BoxLevel == 4;
    const int increase = high ? 2 : 0;
    switch (rewards::BoxItemKind(BoxLevel, draw)) {
        case CardEnum::WEAPONEQUIP:
            card.Init(CardEnum::WEAPONEQUIP, maker.GetAWeaponEquipData(nullptr, high, increase));
            break;
        case CardEnum::EQUIP:
            card.Init(CardEnum::EQUIP, maker.GetAEquipData(nullptr, high, increase));
            break;
        default:
            card.Init(CardEnum::TATTO, maker.GetARandomTattoCardID());
    }
    return card;
}

Routine UIGetRewardPanel::waitToChangeBg(int index) {
    // The cards open together but are revealed in turn: index 0 without delay, index 3 after 0.45
    // seconds. The card is read from cards because the hub's list may have dropped it by then.
    co_await Seconds(static_cast<float>(index) * kRevealStep);
    const Ref<CardItem> cell = itemPoolList[static_cast<std::size_t>(index)];
    if (!cell) co_return;
    const RewardCardItem& card = cards[static_cast<std::size_t>(index)];
    cell->Owner().SetName(EnumName(card.Type));
    cell->Show(card);
    AudioManager::Instance().PlaySound(AudioType::jiangli);
    co_await Seconds(0.06f);
    if (BluePar) {
        Object& flash = GameObjectPool::Instance().CreateObject(BluePar, cell->Owner());
        flash.SetActive(true);
        flash.SetLocalPosition(kZero);
        flash.SetLocalScale(0.5f);
        TweenScale(&flash, 1.5f, kFlashSeconds);
        GameObjectPool::Instance().CloseGameObjectDelay(&flash, kFlashSeconds);
    }
    Ref<Object>& glow = afterParPool[static_cast<std::size_t>(index)];
    // The glow is made once for each cell and kept in afterParPool; FlyOff only switches it off,
    // so later batches use it again.
    if (!glow && AfterOpenCardPar) {
        glow = &Instantiate(AfterOpenCardPar, {.parent = &cell->Owner()});
        glow->SetSiblingIndex(0);
    }
    if (glow) {
        glow->SetLocalPosition(kZero);
        glow->SetActive(true);
        TweenLocalAngles(glow, {0, 0, -360}, 6).Relative().SetEase(Ease::Linear).SetLoops(-1);
    }
    co_await Seconds(0.02f);
}

Routine UIGetRewardPanel::waitToClose() {
    co_await Until([this] { return openNum >= ItemNum; });
    // The rewards go into the save here, before the wait for a click and the flight, so neither
    // affects what is granted.
    const int skipped = rewards::Grant(tally, SaveData::Instance());
    if (skipped > 0) Log::Warning("奖励中有{}张未拥有的卡，已跳过", skipped);
    MediumManager& hub = Hub();
    if (form == Form::List)
        hub.RewardCardList.erase(
            hub.RewardCardList.begin(),
            hub.RewardCardList.begin() + std::min<std::ptrdiff_t>(listTaken, std::ssize(hub.RewardCardList)));
    // With the layout off, FlyOff can move the cells without the grid placing them. WaitToOpenItem
    // turns it on again for the next batch.
    if (Content)
        if (const Ref<GridLayout> grid = Content->Get<GridLayout>()) grid->SetEnabled(false);
    co_await Seconds(1);
    StartRoutine(waitToGetClick());
    CanClick = true;
    co_await Until([this] { return CanClose; });
    CanClick = false;
    co_await FlyOff();
    --hub.BuyManyBox;
    // FlyOff returns 0.06 seconds after the last card sets off, while that card goes on shrinking
    // for 0.85 seconds. This second lets it finish before Init uses the cells again.
    co_await Seconds(1);
    if (form == Form::List && !hub.RewardCardList.empty()) {
        Init();
        co_return;
    }
    if (hub.BuyManyBox >= 0) {
        Init();
        co_return;
    }
    // A panel pushed over this one, such as a level gift, is closed first.
    co_await Until([this] { return UIManager::Instance().GetTopPanel() == Owner().Name(); });
    UIManager::Instance().PopPanel(Owner().Name());
}

Routine UIGetRewardPanel::waitToGetClick() {
    // CanClose is still true from the batch before, and waitToClose would run straight through its
    // wait. The timer then lets the panel go on without a click, after 3 seconds for a box and 0.2
    // otherwise.
    CanClose = false;
    co_await Seconds(form == Form::Box ? 3.f : 0.2f);
    CanClose = true;
}

void UIGetRewardPanel::GetClick() {
    // A click counts only while waitToClose is waiting for it; one made during the reveal is
    // ignored and not saved up.
    if (CanClick && !CanClose) CanClose = true;
}

Routine UIGetRewardPanel::FlyOff() {
    for (int i = 0; i < std::min(ItemNum, static_cast<int>(itemPoolList.size())); ++i) {
        const Ref<CardItem> cell = itemPoolList[static_cast<std::size_t>(i)];
        if (!cell) continue;
        const CardEnum kind = cards[static_cast<std::size_t>(i)].Type;
        // Tattoo and weapon equipment cards have no anchor of their own and fly to the weapon's.
        const Ref<Object> anchor = kind == CardEnum::SKILL   ? SkillObjPos
                                   : kind == CardEnum::EQUIP ? EquipObjPos
                                                             : WeaponObjPos;
        TweenScale(&cell->Owner(), 0, kShrinkSeconds).SetEase(Ease::OutQuart);
        if (afterParPool[static_cast<std::size_t>(i)]) afterParPool[static_cast<std::size_t>(i)]->SetActive(false);
        if (anchor) {
            TweenPosition(&cell->Owner(), anchor->Position(), kFlySeconds).OnComplete(this, [anchor] {
                // The anchor is tested again because the flight ends 0.25 seconds after the first
                // test. Its first child is the star that flashes as the card lands.
                if (!anchor || anchor->ChildCount() == 0) return;
                Object& star = anchor->Child(0);
                star.SetActive(true);
                star.SetLocalScale(0.3f);
                TweenScale(&star, 1.2f, 0.3f).OnComplete(&star, [&star] { star.SetActive(false); });
                AudioManager::Instance().PlaySound(AudioType::rewardInBag);
            });
        }
        co_await Seconds(kFlyStep);
    }
}

}  // namespace qm
