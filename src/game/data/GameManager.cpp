/*
 * Applies the stored picture settings on waking and starts listening for tip events. Money and
 * gold changes share one path: test the balance, fly the coins, write the player data, then
 * broadcast the refresh. A refused spend broadcasts tip events instead, which reach this object's
 * own listeners and open panels. Those panels take their values from static members set just
 * before the push. Losing focus stamps the time, and regaining it may end the battle.
 */
#include "game/data/GameManager.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
#include "game/data/GameDefines.h"
#include "game/data/SaveData.h"
#include "game/framework/AssetManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/TipPanels.h"
#include "game/framework/TransformExtensions.h"
#include "game/framework/UIManager.h"
#include "game/menu/AddMoneyTween.h"
#include "game/menu/UIMainPanel.h"

namespace qm {

QM_COMPONENT(GameManager);

namespace {

constexpr float kLeastMatchTime = 0.3f;
constexpr float kMostMatchTime = 1.0f;

// The callback is built afresh for adding and again for removing, so both go through one helper
// and name the same method and object.
CallBack<std::string> TipsListener(GameManager& manager) {
    return CallBack<std::string>::Of<&GameManager::ShowTips>(manager);
}
CallBack<int> PowerTipsListener(GameManager& manager) {
    return CallBack<int>::Of<&GameManager::ShowPowerTips>(manager);
}
CallBack<Vec3, Vec2, Ref<Object>> NotEnoughListener(GameManager& manager) {
    return CallBack<Vec3, Vec2, Ref<Object>>::Of<&GameManager::ShowNotEnoughTips>(manager);
}

}  // namespace

void GameManager::Describe(Fields<GameManager>& fields) { fields.Add("IsTeachLevel", &GameManager::IsTeachLevel); }

void GameManager::Awake() {
    MonoSingleton::Awake();
    Log::SetEnabled(false);
    IsShowADFocusLeave = false;
    ThisTimePlayCount = 0;
    MatchTime = Random.Range(kLeastMatchTime, kMostMatchTime);
    // Must come before `ApplyPicture`, which reads and fills the settings through this pointer.
    save = &SaveData::Instance();
    ApplyPicture();
    addMoneyTween = AssetManager::LoadAssetsFormResource<Template>("Prefabs/Item/AddMoneyTweenItem");
    addGoldTween = AssetManager::LoadAssetsFormResource<Template>("Prefabs/Item/AddGoldTweenItem");
    EventCenter::AddListener(EventTypeEnum::ShowTips, TipsListener(*this));
    EventCenter::AddListener(EventTypeEnum::ShowPowerTips, PowerTipsListener(*this));
    EventCenter::AddListener(EventTypeEnum::ShowNotEnoughTips, NotEnoughListener(*this));
    RankAddPoint = 0;
    IsUnlessZombie = false;
}

void GameManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    // The listeners refer to this object, so they have to go with it, or a later broadcast would
    // call into a destroyed manager.
    EventCenter::RemoveListener(EventTypeEnum::ShowTips, TipsListener(*this));
    EventCenter::RemoveListener(EventTypeEnum::ShowPowerTips, PowerTipsListener(*this));
    EventCenter::RemoveListener(EventTypeEnum::ShowNotEnoughTips, NotEnoughListener(*this));
}

// Both sides are scaled and cut to whole pixels: step 0 of 1366 x 768 gives 1092.8 x 614.4, so
// 1092 x 614. Step 2 is the full size, and any other number gives none.
std::optional<IVec2> GameManager::PictureSize(int prictureMass, IVec2 fullSize) {
    const auto scaled = [fullSize](float share) {
        return IVec2(static_cast<int>(static_cast<float>(fullSize.x) * share),
                     static_cast<int>(static_cast<float>(fullSize.y) * share));
    };
    switch (prictureMass) {
        case 0:
            return scaled(0.8f);
        case 1:
            return scaled(0.9f);
        case 2:
            return fullSize;
        default:
            return std::nullopt;
    }
}

// Whether the window fills the screen is the player's choice, so only the share of it that is drawn changes.
void GameManager::ApplyPicture() {
    // A save from before settings were kept gets them here if the start-up update has not run yet.
    if (!save->SystemData) save->SystemData.emplace();
    SystemData& settings = *save->SystemData;
    Renderer& renderer = SystemOf<Renderer>();
    renderer.SetQuality(settings.IntPricture);
    // A width of 0 means that no size is stored yet. The screen's size is then kept in the
    // settings, and later runs scale from that stored size, not from an already reduced one.
    if (settings.Width == 0) {
        settings.Width = App::Current().screenSize.x;
        settings.Height = App::Current().screenSize.y;
    }
    const IVec2 fullSize(settings.Width, settings.Height);
    // The share comes from the truncated width, such as 1092 / 1366. A step without a size leaves
    // the renderer's share as it is, and a width of 0 is kept out of the division.
    if (const std::optional<IVec2> size = PictureSize(settings.PrictureMass, fullSize); size && fullSize.x > 0) {
        renderer.SetRenderShare(static_cast<float>(size->x) / static_cast<float>(fullSize.x));
    }
}

std::optional<int> GameManager::ChangedBalance(int balance, int value) {
    // The sum is taken in 64 bits so that it cannot overflow. With a balance of 100, a change of
    // -100 gives 0 and one of -101 gives none; 2147483600 plus 100 stops at 2147483647.
    const int64_t after = int64_t{balance} + value;
    if (value < 0 && after < 0) return std::nullopt;
    return static_cast<int>(std::min<int64_t>(after, std::numeric_limits<int>::max()));
}

bool GameManager::ChangePlayerMoney(int value, int count) {
    // Without a main panel the icon is null, and a refused spend then shows its text tip but no
    // highlight.
    const Ref<UIMainPanel> menu = UIMainPanel::Instance;
    return ChangeBalance(save->PlayerData.value().PlayerMoney, value, count,
                         {addMoneyTween, GameDefines::TIPS_MONEYISNOTENOUGH, menu ? menu->image_Money : nullptr, 1},
                         nullptr);
}

bool GameManager::ChangePlayerGold(int value, int count, Ref<Object> posTran) {
    const Ref<UIMainPanel> menu = UIMainPanel::Instance;
    return ChangeBalance(save->PlayerData.value().PlayerGold, value, count,
                         {addGoldTween, GameDefines::TIPS_GOLDISNOTENOUGH, menu ? menu->image_Gold : nullptr, 2},
                         posTran);
}

// `balance` refers to the number inside the player data, so assigning it changes the save's copy
// directly. On a refusal it stays untouched and no refresh goes out, so a caller can rely on false
// meaning that nothing was paid.
bool GameManager::ChangeBalance(int& balance, int value, int count, const Purse& purse, Ref<Object> from) {
    const std::optional<int> after = ChangedBalance(balance, value);
    if (!after) {
        RefuseSpend(purse.tip, purse.icon);
        return false;
    }
    if (value >= 0) ShowGain(purse.fly, count, from);
    balance = *after;
    // Sent after the assignment, so that listeners that read the balance find the new one.
    EventCenter::Broadcast(EventTypeEnum::FreshPlayerMoney, purse.refresh);
    return true;
}

// The flies belong to the main menu; elsewhere the balance changes without them.
void GameManager::ShowGain(const Asset<Template>& fly, int count, Ref<Object> from) {
    if (!fly || !UIMainPanel::Instance || !UIMainPanel::Instance->EffectCanvasTransform) return;
    Object& item = GameObjectPool::Instance().CreateObject(fly, *UIMainPanel::Instance->EffectCanvasTransform);
    if (const Ref<AddMoneyTween> tween = item.Get<AddMoneyTween>()) tween->itemCount = count;
    TransformExtensions::InitTransformLocal(item);
    item.SetActive(true);
    // The later write wins: `from` overrides the pressed button. Both come after the local
    // transform is reset, so the reset cannot undo them; with neither, the item stays where the
    // reset left it.
    if (const Ref<Object> pressed = Ui::Selected()) item.SetPosition(pressed->Position());
    if (from) item.SetPosition(from->Position());
}

void GameManager::RefuseSpend(const std::string& tip, Ref<Object> icon) {
    EventCenter::Broadcast(EventTypeEnum::ShowTips, tip);
    // The text tip is already out by now; only the highlight needs the icon's parent, whose
    // position and size it takes. A parent without a `Rect` gives a size of 0.
    if (!icon || !icon->Parent()) return;
    const Ref<Object> frame = icon->Parent();
    const Ref<Rect> rect = frame->Get<Rect>();
    EventCenter::Broadcast(EventTypeEnum::ShowNotEnoughTips, frame->Position(), rect ? rect->Size() : Vec2(0), frame);
}

void GameManager::ShowTips(std::string id) {
    // The push carries no text, so the id must be in the static member first. A second tip
    // overwrites it.
    TipsPanel::tipsStr = std::move(id);
    UIManager::Instance().PushTips(UIPanelType::TipsPanel, nullptr, false);
}

void GameManager::ShowPowerTips(int delta) {
    PowerTipsPanel::tipsPower = delta;
    UIManager::Instance().PushTips(UIPanelType::PowerTipsPanel, nullptr, false);
}

void GameManager::ShowNotEnoughTips(Vec3 position, Vec2 size, Ref<Object> parent) {
    // Position and size go ahead through static members, as with the other tips; the parent is
    // handed to the push itself.
    LightTipsPanel::ShowPosition = position;
    LightTipsPanel::sizeDelta = size;
    UIManager::Instance().PushTips(UIPanelType::LightTipsPanel, parent, false);
}

void GameManager::OnAppFocus(bool focused) {
    if (!focused) {
        Log::Info("离开游戏 激活推送");
        // The start of the absence, which `FocusRegained` measures against.
        pauseTime = DateTime::Now();
        return;
    }
    FocusRegained();
}

void GameManager::FocusRegained() {
    // The cheap exits come first: an ad on screen, or a scene with build index 0 to 2, where there
    // is no battle to abandon. Zombie mode is exempt as well, however long the absence.
    if (IsShowADFocusLeave || Scene::BuildIndex() < kFirstBattleScene) return;
    if (save->GameEnum == static_cast<int>(GameEnum::ZOMBIE_MODE)) return;
    // The limit itself still counts as in time: after exactly 20 seconds the battle goes on, after
    // 20.5 it ends.
    if (!LeftTooLong(DateTime::Now().SecondsSince(pauseTime))) return;
    UIManager::Instance().LoadScene("界面");
    IsFinished = true;
}

}  // namespace qm
