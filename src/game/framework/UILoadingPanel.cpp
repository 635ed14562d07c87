/*
 * Runs the wait between two scenes. Start clears out the old scene's leftovers and picks a path:
 * loading atlases, preparing a battle, or going straight on. The paths meet in LoadTarget, which
 * starts the scene load but holds back its activation. Meanwhile Update moves the bar, by itself
 * while `async` is null and by the load's progress afterwards. Once the bar is full, it asks
 * MayAppear, which checks the counters and flags set by the routines and cards, and then lets the
 * scene in.
 */
#include "game/framework/UILoadingPanel.h"

#include "engine/core/Random.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/App.h"
#include "engine/ui/UiTweens.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/enemies/InGameObjLoadManager.h"
#include "game/framework/AssetManager.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/mTextAdd.h"

namespace qm {

QM_COMPONENT(LoadingItem);
QM_COMPONENT(UILoadingPanel);

namespace {

constexpr std::string_view kStartScene = "Start";
constexpr std::string_view kMenuScene = "界面";
/// A card that fills by itself takes one of the curves from linear to circular.
constexpr int kFirstCardEase = static_cast<int>(Ease::Linear);
// Init draws a number between these two, so the order of the Ease values decides which curves can
// come up.
constexpr int kLastCardEase = static_cast<int>(Ease::InOutCirc);

Asset<Sprite> Avatar(int number) {
    return MediumManager::Instance().GetUISprite(SpriteAtlasEnum::AvatarAtlas, std::to_string(number));
}

/// 1 for the first template, 2 for the next two, then 10 each.
int CopiesToWarm(size_t index) { return index == 0 ? 1 : index <= 2 ? 2 : 10; }

}  // namespace

void LoadingItem::Describe(Fields<LoadingItem>& fields) {
    fields.Add("avatarImg", &LoadingItem::avatarImg);
    fields.Add("loadingImg", &LoadingItem::loadingImg);
    fields.Add("nameTxt", &LoadingItem::nameTxt);
}

// The player's card returns early and keeps `isFinished` at its initial true, so it does not hold
// up the scene; its ring is moved by UILoadingPanel::Update.
void LoadingItem::Init(const SportPlayerInfo& info, bool isPlayer) {
    SetLoadingfillAmount(0);
    if (isPlayer) {
        const PlayerData& player = *SaveData::Instance().PlayerData;
        if (avatarImg) avatarImg->SetSprite(Avatar(player.PlayerAvatar));
        if (nameTxt) nameTxt->SetText(player.PlayerName);
        return;
    }
    isFinished = false;
    if (avatarImg) avatarImg->SetSprite(Avatar(info.Avatar));
    if (nameTxt) nameTxt->SetText(info.Name);
    // Without a ring there is no tween to report the end, and MayAppear would wait for this card
    // forever.
    if (!loadingImg) {
        isFinished = true;
        return;
    }
    const float seconds = Random.Range(1.f, 3.f);
    const auto ease = static_cast<Ease>(Random.Range(kFirstCardEase, kLastCardEase + 1));
    TweenFill(loadingImg, 1, seconds).SetEase(ease).OnComplete(this, [this] { isFinished = true; });
}

void LoadingItem::SetLoadingfillAmount(float amount) {
    if (loadingImg) loadingImg->SetFill(amount);
}

void UILoadingPanel::Describe(Fields<UILoadingPanel>& fields) {
    fields.Add("text_Percent", &UILoadingPanel::text_Percent);
    fields.Add("text_Tips", &UILoadingPanel::text_Tips);
    fields.Add("processBar", &UILoadingPanel::processBar);
    fields.Add("matchPanel", &UILoadingPanel::matchPanel);
    fields.Add("leftRect", &UILoadingPanel::leftRect);
    fields.Add("rightRect", &UILoadingPanel::rightRect);
    fields.Add("bg", &UILoadingPanel::bg);
    fields.Add("LoadObjects", &UILoadingPanel::LoadObjects);
}

void UILoadingPanel::Start() {
    App::Current().targetFrameRate = 50;
    if (processBar) processBar->SetValue(0);
    nowProcess = 0;
    isMatchLoading = false;
    isLoadingGameObjects = false;
    // The pool is emptied before unused resources are released, so that its objects no longer keep
    // theirs in use.
    GameObjectPool::Instance().RemoveAll();
    // The scene before is gone by now, so what only it used can go, and its memory back to the system; before the swap
    // its objects still held it, and it stayed through the next scene.
    Resources::ReleaseUnused();
    TexturePage::LetGoOfUndrawn();
    ReturnFreeMemory();
    // In the first scene the labels woke before the texts were loaded.
    for (const Ref<mTextAdd>& label : Owner().GetAllBelow<mTextAdd>()) label->SetValue();
    // The lists must be filled before the cards are shown below. A slot without a LoadingItem
    // leaves a null entry, which later loops skip.
    for (const auto& [side, cards] :
         {std::pair{leftRect, &leftLoadingItems}, std::pair{rightRect, &rightLoadingItems}}) {
        if (!side) continue;
        for (const Ref<Object>& slot : side->Children()) cards->push_back(slot->Get<LoadingItem>());
    }

    const GameManager& game = GameManager::Instance();
    if (Scene::Name() == kStartScene) {
        // Set on this path only; on the others both counts stay 0, so their comparison in
        // MayAppear holds from the start.
        totalCount = static_cast<int>(EnumValues<SpriteAtlasEnum>().size());
        StartRoutine(LoadAtlases());
    } else if (game.LoadingSceneName != kMenuScene) {
        StartRoutine(PrepareBattle());
        if (game.IsRankMatching) {
            ShowRankCards();
        } else if (SaveData::Instance().GameEnum == static_cast<int>(GameEnum::MATCH_MODE)) {
            ShowFightCards();
        }
    } else {
        StartRoutine(LoadTarget());
    }
    CoverWithBackground();
}

void UILoadingPanel::ShowRankCards() {
    const GameManager& game = GameManager::Instance();
    if (matchPanel) matchPanel->SetActive(true);
    isMatchLoading = true;
    // An index of 0 shows three cards a side, an index of 2 shows five.
    const int shown = SaveData::Instance().MatchPlayerCountIndex + 3;
    for (const auto& [cards, roster, hasPlayer] : {std::tuple{&leftLoadingItems, &game.OneSportPlayerList, true},
                                                   std::tuple{&rightLoadingItems, &game.TwoSportPlayerList, false}}) {
        for (size_t i = 0; i < cards->size(); ++i) {
            const Ref<LoadingItem>& card = (*cards)[i];
            if (!card) continue;
            // Only the first card on the left is the player's. A card without a roster entry is
            // not initialised and so counts as finished.
            if (i < roster->size() && (*roster)[i]) card->Init(*(*roster)[i], hasPlayer && i == 0);
            card->Owner().SetActive(static_cast<int>(i) < shown);
        }
    }
    if (!leftLoadingItems.empty()) playerItem = leftLoadingItems.front();
}

void UILoadingPanel::ShowFightCards() {
    if (matchPanel) matchPanel->SetActive(true);
    isMatchLoading = true;
    for (auto* cards : {&leftLoadingItems, &rightLoadingItems}) {
        // One against one: the cards after the first are hidden on both sides.
        for (size_t i = 1; i < cards->size(); ++i) {
            if ((*cards)[i]) (*cards)[i]->Owner().SetActive(false);
        }
    }
    if (!leftLoadingItems.empty() && leftLoadingItems.front()) {
        playerItem = leftLoadingItems.front();
        // The info may be blank, since Init takes the player's face and name from the save.
        playerItem->Init(SportPlayerInfo(), true);
    }
    const std::shared_ptr<SportPlayerInfo>& opponent = GameManager::Instance().FightPlayerInfo;
    if (!rightLoadingItems.empty() && rightLoadingItems.front() && opponent)
        rightLoadingItems.front()->Init(*opponent, false);
}

void UILoadingPanel::CoverWithBackground() {
    if (!bg) return;
    const int number = Random.Range(1, 11);
    const Asset<Sprite> picture =
        MediumManager::Instance().GetUISprite(SpriteAtlasEnum::ModeAtlas, Format("Stage{}", number));
    if (!picture) return;
    bg->SetSprite(picture);
    // The native size comes first, so that the scaling below keeps the picture's own proportions.
    bg->SetNativeSize();
    const Ref<Rect> rect = bg->Owner().Get<Rect>();
    const Ref<Object> parent = bg->Owner().Parent();
    // A width or height of zero would make the divisions below meaningless.
    if (!rect || !parent || !parent->Get<Rect>() || rect->Width() <= 0 || rect->Height() <= 0) return;
    const Vec2 room = parent->Get<Rect>()->Size();
    // The larger ratio covers the parent and lets the rest stick out: 1000 by 500 in a room of
    // 1200 by 900 gives ratios 1.2 and 1.8, so the picture becomes 1800 by 900.
    rect->SetSize(rect->Size() * std::max(room.x / rect->Width(), room.y / rect->Height()));
}

// One a frame, from the second on, so that the first picture waits for none of them.
Routine UILoadingPanel::LoadAtlases() {
    for (const SpriteAtlasEnum atlas : EnumValues<SpriteAtlasEnum>()) {
        co_await NextFrame();
        const std::string name = EnumName(atlas);
        // A developer's scene opened before this one may have registered some already.
        if (!MediumManager::Instance().HasSpriteAtlas(name)) {
            MediumManager::Instance().AddSpriteAtlas(
                name, AssetManager::LoadAssetsFormResource<SpriteAtlas>("Prefabs/UI/" + name));
        }
        // Counts atlases that were already registered too; otherwise the count would stay below
        // `totalCount` and the scene would never appear.
        ++loadedCount;
    }
    co_await Until([] { return MediumManager::Instance().IsLoadFinished; });
    StartRoutine(LoadTarget());
}

Routine UILoadingPanel::PrepareBattle() {
    // Keeps MayAppear false until the pool and the enemies are ready.
    isLoadingGameObjects = true;
    InGameObjLoadManager& preloader = InGameObjLoadManager::Instance();
    // Cleared before the call, since a true left from an earlier battle would let the wait below
    // pass at once.
    preloader._isLoadFinished = false;
    preloader.LoadInGameEnemyObjs();
    co_await NextFrame();
    GameObjectPool& pool = GameObjectPool::Instance();
    for (size_t i = 0; i < LoadObjects.size(); ++i) {
        std::vector<Ref<Object>> copies;
        for (int copy = 0; copy < CopiesToWarm(i); ++copy)
            copies.emplace_back(pool.CreateObject(LoadObjects[i], pool.Owner()));
        // Given back only after the whole set is made: a closed object is free, so the next
        // CreateObject would return it again and the group would hold one copy instead of, say,
        // ten.
        for (const Ref<Object>& copy : copies) pool.CloseGameObjectImmediately(copy);
        co_await Seconds(0.1f);
    }
    co_await NextFrame();
    co_await Until([] { return InGameObjLoadManager::Instance()._isLoadFinished; });
    isLoadingGameObjects = false;
    StartRoutine(LoadTarget());
}

Routine UILoadingPanel::LoadTarget() {
    const GameManager& game = GameManager::Instance();
    // The start scene leads to the menu whatever GameManager holds; elsewhere an empty name falls
    // back on the scene index.
    if (Scene::Name() == kStartScene) {
        async = Scene::LoadAsync(kMenuScene);
    } else if (game.LoadingSceneName.empty()) {
        async = Scene::LoadAsync(game.LoadingSceneIndex);
    } else {
        async = Scene::LoadAsync(game.LoadingSceneName);
    }
    // Without this the scene could come in before the bar is full; Update sets it back to true.
    async->allowActivation = false;
    const Asset<SceneLoad> load = async;
    co_await Until([load] { return load->isDone; });
    co_await NextFrame();
}

void UILoadingPanel::Update() {
    if (!async) {
        // No load to measure yet, so the bar creeps by 0.005 an update, 200 updates from empty to
        // full.
        const float bar = std::min((processBar ? processBar->Value() : value) + 0.005f, 1.f);
        if (processBar) processBar->SetValue(bar);
        // Kept so that the bar goes on from here once the load starts.
        value = bar;
        ShowPercent(bar);
        return;
    }
    // Progress of 0.9 counts as complete; below that it is cut to whole percents, so 0.456 gives
    // 45.
    const float target = async->progress >= 0.9f ? 100.f : std::trunc(async->progress * 100);
    float base = value;
    if (nowProcess < 95) {
        // Moves a share of the way: at 0.02 seconds a frame the share is 0.08, so from 0 towards
        // 100 the first step is 8. The share is capped at 1 to keep a long frame from
        // overshooting.
        if (target > nowProcess) nowProcess = Lerp(nowProcess, target, std::min(Time::Delta() * 4, 1.f));
        // Reached when a long frame, of about a quarter second or more, jumps straight to 100. It
        // is cut back to 95, so that the last stretch is still played by the other branch, in
        // smaller steps.
        if (nowProcess >= 100) {
            beishu = 0.4f;
            nowProcess = 95;
            value = 0;
        }
        base = value;
    } else {
        // From 95 on, a random creep closes the gap: at most 0.1 an update, or 0.04 after the cut
        // above.
        value += Random.Range(0.005f, beishu * 0.1f);
        base = value;
    }
    // The load fills what `base` leaves open: a base of 0.2 with `nowProcess` at 50 gives 0.2 +
    // 0.8 * 0.5 = 0.6.
    const float bar = std::min(base + (1 - base) * nowProcess / 100, 1.f);
    if (processBar) processBar->SetValue(bar);
    if (isMatchLoading && playerItem) playerItem->SetLoadingfillAmount(bar);
    // Assigned rather than computed, so the comparison with 100 below is exact. It stays at 100,
    // and later updates ask MayAppear again until it agrees.
    if (bar >= 1) nowProcess = 100;
    ShowPercent(bar);
    if (nowProcess == 100 && MayAppear()) async->allowActivation = true;
}

bool UILoadingPanel::MayAppear() const {
    if (isMatchLoading) {
        for (const auto* cards : {&leftLoadingItems, &rightLoadingItems}) {
            for (const Ref<LoadingItem>& card : *cards) {
                if (card && !card->isFinished) return false;
            }
        }
    }
    return loadedCount == totalCount && MediumManager::Instance().IsLoadFinished && !isLoadingGameObjects &&
           SystemOf<Renderer>().AreShadersWarm();
}

void UILoadingPanel::ShowPercent(float fraction) {
    if (text_Percent) text_Percent->SetText(Format("{:.2f}%", fraction * 100));
}

void UILoadingPanel::SetLoadingPercentage(float percent) {
    // Takes 0 to 100, while ShowPercent and the bar take 0 to 1. The next Update writes both
    // again.
    ShowPercent(percent / 100);
    if (processBar) processBar->SetValue(percent / 100);
}

// Loads "new7" directly, without the bar or MayAppear.
void UILoadingPanel::LoadSceneImmidently() { Scene::Load(Format("new{}", 7)); }

void UILoadingPanel::ShowProgressBar(int /*id*/) { Log::Error("Coroutine 'LoadingScene' couldn't be started!"); }

Routine UILoadingPanel::LoadAssets() {
    const Asset<SceneLoad> load = async;
    // With no load under way the routine ends at once.
    if (load) co_await Until([load] { return load->isDone; });
}

}  // namespace qm
