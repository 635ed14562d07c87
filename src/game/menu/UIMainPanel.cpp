/*
 * Runs the menu's frame: the first entry opens a panel, settles stored experience and starts the
 * routine that pays owed level gifts and then flies the battle's stars. Tab clicks go through an
 * interstitial callback into OpenPanel, which swaps the panel on the UIManager stack, and
 * SetBtnClick, which moves the highlight. Prompts are routines that wait until the busy flags on
 * the shared MediumManager are down, so a panel that raises a flag holds back those waiting on it.
 * Player values come from SaveData, which OnEnter must fetch before any refresh method runs.
 */
#include "game/menu/UIMainPanel.h"

#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/menu/MenuRules.h"
#include "game/menu/PanelKit.h"
#include "game/menu/StarCollectionMove.h"
#include "game/menu/UIGetRewardPanel.h"

namespace qm {

QM_COMPONENT(UIMainPanel);

namespace {

constexpr float kPromptDelay = 0.25f;
constexpr float kFreeGunSecondDelay = 0.1f;
constexpr float kGiftDelay = 0.01f;
constexpr float kCloseSeconds = 0.1f;
constexpr const char* kEffectCanvas = "UICanvas/EffectPanel";

void Push(UIPanelType type) { UIManager::Instance().PushPanel(type); }

// Both labels and icons are coloured through their common Graphic base. A button without the named
// child, or a child without a graphic, is left as it is.
void Tint(Object& button, const char* child, Color color) {
    if (const Ref<Object> part = button.Find(child)) {
        if (const Ref<Graphic> graphic = part->Get<Graphic>()) graphic->SetColor(color);
    }
}

/// No reward display, level gift, star flight or reward panel holds the screen.
bool ScreenFree() {
    const MediumManager& hub = Hub();
    return !hub.isRewardShowOpen && !hub.isOpenLevelRewardPanel && !hub.IsStarFlying && !hub.isOpenRewardPanel;
}

// The argument picks which one of two flags is tested besides ScreenFree: true looks at the rate
// panel alone, false at the rank panel alone. A caller that needs both down has to test the other
// itself.
bool PromptsClear(bool rateToo) {
    const MediumManager& hub = Hub();
    return ScreenFree() && (rateToo ? !hub.isShowRatePanel : !hub.isShowRankPanel);
}

}  // namespace

// Lists the scene references and the three colours. The pip list, the selected tab, the sprite
// caches and the save pointer are run-time state, filled in from OnEnter onwards.
void UIMainPanel::Describe(Fields<UIMainPanel>& fields) {
    fields.Add("EffectCanvasTransform", &UIMainPanel::EffectCanvasTransform);
    fields.Require("image_Money", &UIMainPanel::image_Money);
    fields.Require("image_Gold", &UIMainPanel::image_Gold);
    fields.Add("ExpParent", &UIMainPanel::ExpParent);
    fields.Add("text_Money", &UIMainPanel::text_Money);
    fields.Add("text_Gold", &UIMainPanel::text_Gold);
    fields.Add("text_Name", &UIMainPanel::text_Name);
    fields.Add("text_Level", &UIMainPanel::text_Level);
    fields.Add("text_Rank", &UIMainPanel::text_Rank);
    fields.Add("image_Flag", &UIMainPanel::image_Flag);
    fields.Add("image_Avatar", &UIMainPanel::image_Avatar);
    fields.Add("btn_Edit", &UIMainPanel::btn_Edit);
    fields.Add("btn_Avatar", &UIMainPanel::btn_Avatar);
    fields.Add("btn_Setting", &UIMainPanel::btn_Setting);
    fields.Add("btn_Rank", &UIMainPanel::btn_Rank);
    fields.Add("btn_Stage", &UIMainPanel::btn_Stage);
    fields.Add("btn_Weapon", &UIMainPanel::btn_Weapon);
    fields.Add("btn_Match", &UIMainPanel::btn_Match);
    fields.Add("btn_Skill", &UIMainPanel::btn_Skill);
    fields.Add("btn_Equip", &UIMainPanel::btn_Equip);
    fields.Add("btn_Shop", &UIMainPanel::btn_Shop);
    fields.Add("_starCollectionMove", &UIMainPanel::_starCollectionMove);
    fields.Add("unSelectColor", &UIMainPanel::unSelectColor);
    fields.Add("pipOnColor", &UIMainPanel::pipOnColor);
    fields.Add("pipOffColor", &UIMainPanel::pipOffColor);
}

void UIMainPanel::Start() {
    if (!EffectCanvasTransform) EffectCanvasTransform = Scene::Find(kEffectCanvas);
    // Both lookups come before OnEnter because the star routine it starts uses this component, and
    // without one no stars fly.
    if (!_starCollectionMove) _starCollectionMove = Scene::FindComponent<StarCollectionMove>();
    OnEnter();
    Init();
}

void UIMainPanel::OnEnter() {
    ShowInPlace();
    // Unselect clears a button's colour but leaves its sprite, so the stage button still carries
    // the highlight sprite even when another tab is selected. SetBtnClick hands that sprite to
    // whichever button it lights.
    if (btn_Stage) {
        if (const Ref<Image> image = btn_Stage->Get<Image>()) sprite_Select = image->GetSprite();
    }
    // The null save pointer marks the first entry, so this block runs once per frame object and
    // later entries only refresh the top bar. The flags are cleared before FreshExp, whose routine
    // waits on one of them. Experience is settled before FreshLevel and FreshPlayerPower below, so
    // they show any level just gained.
    if (!save) {
        save = &SaveData::Instance();
        ClearBusyFlags();
        NowPanelType = UIPanelType::UIMainPanel;
        OpenFirstPanel();
        list_ExpImage.clear();
        if (ExpParent) {
            // A child without an Image still takes a place as an empty entry, which keeps each
            // index equal to the child's position. The code that paints pips therefore checks
            // every entry.
            for (const Ref<Object>& pip : ExpParent->Children()) list_ExpImage.push_back(pip->Get<Image>());
        }
        CheckStageOpen();
        FreshExp();
        LuckyWheelRule();
    }
    FreshMoneyText(0);
    FreshLevel();
    FreshName();
    FreshPlayerPower();
    SetAvatar(save->PlayerData.value().PlayerAvatar);
    SetFlag(save->PlayerData.value().PlayerFlag);
    AudioManager::Instance().ChangeBgm(AudioType::mainbgm);
}

void UIMainPanel::OnExit() {
    // The frame is hidden only when the tween completes; hiding it at once would cut off the
    // closing movement.
    TweenScaleY(&Owner(), 0, kCloseSeconds).OnComplete(this, [this] { HideAway(); });
}

// A change of scene skips the exit steps that clear these, so a flag left set by the last menu would hold every
// prompt of this one back.
void UIMainPanel::ClearBusyFlags() {
    MediumManager& hub = Hub();
    hub.isRewardShowOpen = false;
    hub.isOpenLevelRewardPanel = false;
    hub.IsStarFlying = false;
    hub.isOpenRewardPanel = false;
    hub.isShowRankPanel = false;
    hub.isShowRatePanel = false;
    // Whatever way led out of the training course, the menu is not part of it.
    GameManager::Instance().IsTeachLevel = false;
}

void UIMainPanel::Init() {
    BindPush(btn_Edit, UIPanelType::UIAvatarPanel);
    BindPush(btn_Avatar, UIPanelType::UIAvatarPanel);
    BindPush(btn_Setting, UIPanelType::UISettingPanel);
    // The flag goes up before the push, so a waiting rate prompt cannot open over the rank panel.
    BindPush(btn_Rank, UIPanelType::UIRankPanel, [] { Hub().isShowRankPanel = true; });
    BindTab(btn_Stage, UIPanelType::UIMainContentPanel, true);
    BindTab(btn_Weapon, UIPanelType::UIWeaponPanel, false);
    BindTab(btn_Match, UIPanelType::UIFightPanel, false);
    BindTab(btn_Skill, UIPanelType::UISkillPanel, false);
    BindTab(btn_Equip, UIPanelType::UIEquipPanel, true);
    BindTab(btn_Shop, UIPanelType::UIShopPanel, false);
    Listen(true);
    listening = true;
}

void UIMainPanel::OnDestroy() {
    // Instance is cleared only if it still points here, so a newer frame that has already
    // registered itself in Awake is not wiped out.
    if (Instance.Get() == this) Instance = nullptr;
    // An object destroyed before Init ran never subscribed, and so has nothing to remove.
    if (listening) Listen(false);
}

// Adds or removes the same set of handlers, so a new event put here is covered in both directions.
// The qm:: prefix is needed because this member hides the free function of the same name.
void UIMainPanel::Listen(bool on) {
    using M = UIMainPanel;
    qm::Listen(on, EventTypeEnum::FreshPlayerMoney, CallBack<int>::Of<&M::FreshMoneyText>(*this));
    qm::Listen(on, EventTypeEnum::SetPlayerAvatar, CallBack<int>::Of<&M::SetAvatar>(*this));
    qm::Listen(on, EventTypeEnum::SetPlayerFlag, CallBack<int>::Of<&M::SetFlag>(*this));
    qm::Listen(on, EventTypeEnum::FreshPlayerName, CallBack<>::Of<&M::FreshName>(*this));
    qm::Listen(on, EventTypeEnum::FreshPlayerPower, CallBack<>::Of<&M::FreshPlayerPower>(*this));
    qm::Listen(on, EventTypeEnum::OpenOtherPanel, CallBack<UIPanelType>::Of<&M::OpenOtherPanel>(*this));
    // The second handler for this event does not open the panel twice: whichever runs first sets
    // NowPanelType, and OpenPanel then returns early for the other.
    qm::Listen(on, EventTypeEnum::OpenOtherPanel, CallBack<UIPanelType>::Of<&M::OpenPanel>(*this));
    qm::Listen(on, EventTypeEnum::ShowRatePanel, CallBack<>::Of<&M::ShowRate>(*this));
    qm::Listen(on, EventTypeEnum::ShowFreeWeaponPanel, CallBack<>::Of<&M::ShowFreeWeapon>(*this));
}

void UIMainPanel::BindPush(const Ref<Object>& button, UIPanelType type, const std::function<void()>& before) {
    if (!button) return;
    UIEventListener::GET(*button).OnClick.Add(this, [type, before](Object&) {
        Click();
        if (before) before();
        Push(type);
    });
}

void UIMainPanel::BindTab(const Ref<Object>& button, UIPanelType type, bool light) {
    if (!button) return;
    UIEventListener::GET(*button).OnClick.Add(this, [this, button, type, light](Object&) {
        // The callback is kept in the hub and may run after this menu is gone, so it holds a Ref
        // and checks it rather than relying on the raw pointer. It must be stored before
        // ShowInterstitialInPanel is called.
        const Ref<UIMainPanel> self = this;
        Hub().InterstitialCallBack = [self, button, type, light] {
            if (!self) return;
            Click();
            self->OpenPanel(type);
            self->SetBtnClick(button);
            EventCenter::Broadcast(EventTypeEnum::MainSceneLightOpenOrClose, light);
        };
        Hub().ShowInterstitialInPanel();
    });
}

void UIMainPanel::OpenFirstPanel() {
    menu::FirstPanel first = menu::ChooseFirstPanel(State());
    // The stage button starts out as the highlighted one in the scene. It is dimmed by hand here
    // because NowSelectBtn is still empty, so SetBtnClick would have no previous button to dim.
    if (first.tab != menu::FirstPanel::Tab::Home && btn_Stage) Unselect(*btn_Stage);
    OpenPanel(first.type);
    if (first.tab == menu::FirstPanel::Tab::Tournament) SetBtnClick(btn_Match);
    // For the home tab the button is only recorded, not repainted, so that the next tab click
    // knows what to dim.
    if (first.tab == menu::FirstPanel::Tab::Home && btn_Stage) NowSelectBtn = btn_Stage;
}

void UIMainPanel::CheckStageOpen() {
    MediumManager& hub = Hub();
    if (!hub.IsStageFinishedOpCard) return;
    UIGetRewardPanel::ShowWaitingCards();
    hub.IsStageFinishedOpCard = false;
}

// With no battles played the wheel is marked as shown without opening. Otherwise it opens once,
// and the flag in the hub stops later menus from opening it again while it stays set.
void UIMainPanel::LuckyWheelRule() {
    MediumManager& hub = Hub();
    if (save->GamePlayTotal == 0) {
        hub.IsShowRotatePanel = true;
    } else if (!hub.IsShowRotatePanel) {
        hub.IsShowRotatePanel = true;
        Push(UIPanelType::UIRotatePanel);
    }
}

void UIMainPanel::OpenPanel(UIPanelType type) {
    if (type == NowPanelType) return;
    UIManager& stack = UIManager::Instance();
    const std::string top = stack.GetTopPanel();
    // The top entry is popped only if its name contains the current panel's type name, so a panel
    // pushed over the tab by other means is not removed by mistake. NowPanelType follows this
    // method alone; panels opened through Push do not change it.
    if (!top.empty() && top.find(EnumName(NowPanelType)) != std::string::npos) stack.PopPanel(top);
    stack.PushPanel(type);
    NowPanelType = type;
}

void UIMainPanel::Unselect(Object& button) const {
    if (const Ref<Image> image = button.Get<Image>()) image->SetColor(kClear);
    Tint(button, "Text", unSelectColor);
    Tint(button, "Icon", unSelectColor);
    ShowChild(&button, "ScanLight", false);
}

void UIMainPanel::SetBtnClick(Ref<Object> button) {
    // This also covers a null button when no tab is selected. Clicking the current tab therefore
    // repaints nothing.
    if (button.Get() == NowSelectBtn.Get()) return;
    if (NowSelectBtn) Unselect(*NowSelectBtn);
    NowSelectBtn = button;
    if (!button) return;
    if (const Ref<Image> image = button->Get<Image>()) {
        image->SetColor(kWhite);
        image->SetSprite(sprite_Select);
    }
    Tint(*button, "Text", kWhite);
    Tint(*button, "Icon", kWhite);
    ShowChild(button, "ScanLight", true);
}

void UIMainPanel::OpenOtherPanel(UIPanelType type) {
    Click();
    OpenPanel(type);
    // With no tab selected, NowSelectBtn becomes empty, so the next click on any tab lights it
    // again, including the one that was lit before.
    SetBtnClick(nullptr);
    EventCenter::Broadcast(EventTypeEnum::MainSceneLightOpenOrClose, false);
}

void UIMainPanel::OpenHome() {
    OpenPanel(UIPanelType::UIMainContentPanel);
    SetBtnClick(btn_Stage);
    EventCenter::Broadcast(EventTypeEnum::MainSceneLightOpenOrClose, true);
}

// A lobby stands in the home tab's place on the stack, so popping it would leave the frame with nothing in it.
void UIMainPanel::BackHome(UIBase& lobby) {
    if (const Ref<UIMainPanel> menu = Instance) {
        menu->OpenHome();
    } else {
        lobby.ClosePanel();
    }
}

// 1 refreshes the money alone, 2 the gold alone, and other values, such as the 0 passed by
// OnEnter, refresh both.
void UIMainPanel::FreshMoneyText(int which) {
    const PlayerData& player = save->PlayerData.value();
    if (which != 2 && text_Money) text_Money->SetNumber(player.PlayerMoney);
    if (which != 1 && text_Gold) text_Gold->SetNumber(player.PlayerGold);
}

Ref<Object> UIMainPanel::MoneyCounter() const { return text_Money ? &text_Money->Owner() : nullptr; }

Ref<Object> UIMainPanel::GoldCounter() const { return text_Gold ? &text_Gold->Owner() : nullptr; }

void UIMainPanel::FreshLevel() {
    if (text_Level) text_Level->SetText(Format("LV{}", save->PlayerData.value().PlayerLevel));
}

void UIMainPanel::FreshName() {
    if (text_Name) text_Name->SetText(save->PlayerData.value().PlayerName);
}

void UIMainPanel::FreshPlayerPower() {
    const MediumManager& hub = Hub();
    PlayerData& player = save->PlayerData.value();
    const int power = menu::PowerOf(hub.GetPlayerFinalPropValue(), hub.GetPlayerPropMaxValue(),
                                    save->SaveGunDataDic.value_or(OrderedMap<int, SaveGunData>{}), player.RankPower);
    player.PlayerPower = power;
    // A stored power of 0 means there is nothing to compare with, so no tip is shown. Going from
    // 1200 to 1350 broadcasts 150, and a drop broadcasts a negative number.
    if (save->LastPower != 0 && save->LastPower != power) {
        EventCenter::Broadcast(EventTypeEnum::ShowPowerTips, power - save->LastPower);
    }
    save->LastPower = power;
    if (text_Rank) text_Rank->SetNumber(power);
}

void UIMainPanel::SetAvatar(int id) {
    // The reference is to the cache entry itself, so a loaded sprite is kept for next time. If
    // loading fails the entry stays empty, the old picture remains, and the next call tries again.
    Asset<Sprite>& sprite = AvatarDic[id];
    if (!sprite) sprite = Hub().GetUISprite(SpriteAtlasEnum::AvatarAtlas, std::to_string(id));
    if (image_Avatar && sprite) image_Avatar->SetSprite(sprite);
}

void UIMainPanel::SetFlag(int id) {
    Asset<Sprite>& sprite = FlagDic[id];
    if (!sprite) sprite = Hub().GetUISprite(SpriteAtlasEnum::CountryAtlas, std::to_string(id));
    if (image_Flag && sprite) image_Flag->SetSprite(sprite);
}

void UIMainPanel::ShowRate() {
    if (menu::TakeRateTurn(*save)) StartRoutine(ShowRatePanel());
}

Routine UIMainPanel::ShowRatePanel() {
    co_await Seconds(kPromptDelay);
    co_await Until([] { return PromptsClear(false); });
    Hub().isShowRatePanel = true;
    Push(UIPanelType::UIRatePanel);
}

void UIMainPanel::ShowFreeWeapon() {
    GameManager& state = State();
    // Needs at least one battle in total and one since the last offer, and no match still under
    // way.
    if (save->GamePlayTotal <= 0 || state.ThisTimePlayCount <= 0 || (state.IsMatching && !state.IsFinished)) return;
    StartRoutine(ShowFreeWeaponPanel());
    // Using up the count stops a repeated event from starting a second routine while the first is
    // still waiting.
    state.ThisTimePlayCount = 0;
}

Routine UIMainPanel::ShowFreeWeaponPanel() {
    co_await Seconds(kPromptDelay);
    co_await Until([] { return PromptsClear(true); });
    // The rate prompt may be released by the same change of flags. This short pause gives it time
    // to raise its own flag, which the second wait then respects; that wait also covers the rank
    // panel, which the first did not test.
    co_await Seconds(kFreeGunSecondDelay);
    co_await Until([] { return !Hub().isShowRatePanel && !Hub().isShowRankPanel; });
    // After the very first battle the small wheel takes the place of the gun offer. The counter is
    // saved, so this happens once.
    if (save->GamePlayTotal == 1 && save->ShowSuperRotateCount == 0) {
        Push(UIPanelType::UIRotateMiniPanel);
        save->ShowSuperRotateCount += 1;
        co_return;
    }
    const std::vector<GunData> candidates =
        menu::FreeGunCandidates(Hub().GetGunDatas(), save->SaveGunDataDic.value_or(OrderedMap<int, SaveGunData>{}));
    const std::optional<GunData> gun =
        menu::PickFreeGun(candidates, Random.Range(0, static_cast<int>(candidates.size())), save->ShowFreeWeaponID);
    if (!gun) co_return;
    // The chosen ID is stored because the next pick takes it as an input. The hub fields are
    // filled before the push, so they are ready when the panel opens.
    save->ShowFreeWeaponID = gun->ID;
    Hub().isFreeRewardWeapon = true;
    Hub().WeaponStoreSelectGunData = *gun;
    Push(UIPanelType::UIWeaponRewardPanel);
}

void UIMainPanel::FreshExp() {
    PlayerData& player = save->PlayerData.value();
    // Levels gained from stored experience are added to the gifts still owed, not written over
    // them, so gifts left by stars that were cut short are kept.
    save->UnRecievedLevelGiftCount += menu::SettleStoredExp(player);
    PaintPips();
    StartRoutine(CheckStarAdd());
}

void UIMainPanel::PaintPips() {
    const int exp = save->PlayerData.value().PlayerExp;
    // The experience is a count of lit pips: with 3, indexes 0 to 2 get the on colour and the rest
    // the off colour.
    for (int i = 0; i < static_cast<int>(list_ExpImage.size()); ++i) {
        if (list_ExpImage[i]) list_ExpImage[i]->SetColor(i < exp ? pipOnColor : pipOffColor);
    }
}

void UIMainPanel::LightPip(int pip) {
    if (pip < static_cast<int>(list_ExpImage.size()) && list_ExpImage[pip]) list_ExpImage[pip]->SetColor(pipOnColor);
}

// Gifts come first and stars second, each waiting for the reward display to close, so a level
// gained by a star does not open its panel over the owed gifts.
Routine UIMainPanel::CheckStarAdd() {
    MediumManager& hub = Hub();
    co_await Until([&hub] { return !hub.isRewardShowOpen; });
    if (save->UnRecievedLevelGiftCount != 0) {
        // The routine raises the flag itself, so the wait below holds until the gift panel is done
        // with. The owed count is copied to the hub before it is zeroed.
        hub.isRewardShowOpen = true;
        hub.AddedLevelCount = save->UnRecievedLevelGiftCount;
        AudioManager::Instance().PlaySound(AudioType::newWeapon);
        Push(UIPanelType::UILevelRewardPanel);
        save->UnRecievedLevelGiftCount = 0;
    }
    co_await Until([&hub] { return !hub.isRewardShowOpen; });
    co_await Seconds(kGiftDelay);
    GameManager& state = State();
    if (state.StarCount > 0 && _starCollectionMove && ExpParent) {
        const Ref<UIMainPanel> self = this;
        // The callback may outlive this frame. If the Ref is empty by then, the point still goes
        // to the save and is not lost.
        _starCollectionMove->PlayStarTween(state.StarCount, *ExpParent, [self](bool cut) {
            if (self) {
                self->StarCollectCallBack(cut);
            } else {
                UIMainPanel::LandStarInSave();
            }
        });
        // Zeroed once the flight has been handed the count, so the same stars are not flown again
        // on the next menu.
        state.StarCount = 0;
    }
    if (save->GamePlayTotal == 0) StartRoutine(ShowStartMask());
}

Routine UIMainPanel::ShowStartMask() {
    co_await Seconds(kPromptDelay);
    // ScreenFree includes the star flight, so the mask does not appear while stars are still
    // moving.
    co_await Until(ScreenFree);
    EventCenter::Broadcast(EventTypeEnum::ShowStartBtnMask);
}

// A star cut short by the end of the scene reaches the save alone: the pips and panels are going with the scene.
void UIMainPanel::LandStarInSave() {
    SaveData& data = SaveData::Instance();
    // No panel can open here, so a level gained is recorded as an owed gift, which CheckStarAdd
    // opens in a later menu.
    if (menu::AddExpPoint(data.PlayerData.value()).levelledUp) data.UnRecievedLevelGiftCount += 1;
}

void UIMainPanel::StarCollectCallBack(bool isOnDestroy) {
    if (isOnDestroy) {
        LandStarInSave();
        return;
    }
    const menu::ExpStep step = menu::AddExpPoint(save->PlayerData.value());
    // One pip is enough for an ordinary point. On a level-up the experience has changed as a
    // whole, so LevelGained repaints the full row from the save.
    LightPip(step.litPip);
    if (!step.levelledUp) return;
    LevelGained();
    OpenNewWeaponCard();
}

// Adds a point just as a landed star does, but a level-up here only refreshes the display and
// opens no reward panel.
void UIMainPanel::PlayerExpAddByRankMatch() {
    const menu::ExpStep step = menu::AddExpPoint(save->PlayerData.value());
    LightPip(step.litPip);
    if (step.levelledUp) LevelGained();
}

void UIMainPanel::LevelGained() {
    FreshLevel();
    PaintPips();
    FreshPlayerPower();
}

void UIMainPanel::OpenNewWeaponCard() {
    MediumManager& hub = Hub();
    // Each star adds a single point and reports its own level-up, so the panel is told of one
    // level at a time.
    hub.AddedLevelCount = 1;
    AudioManager::Instance().PlaySound(AudioType::newWeapon);
    hub.isOpenLevelRewardPanel = true;
    Push(UIPanelType::UILevelRewardPanel);
}

}  // namespace qm
