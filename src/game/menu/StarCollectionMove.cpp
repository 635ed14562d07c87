/*
 * Flies stars to the experience pips and reports each one through a callback. Both PlayStarTween
 * forms call Begin, which raises the flying flag and the mask, then start one delayed routine per
 * star; each routine ends in Landed, and the last landing lowers both again. The routines share
 * _starCount, _callBack and _starParent, so one flight should end before the next begins. Awake
 * must have stored the start positions before the form that takes a count is used.
 */
#include "game/menu/StarCollectionMove.h"

#include "engine/scene/Tween.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameObjectPool.h"
#include "game/menu/MenuRules.h"

namespace qm {

QM_COMPONENT(StarCollectionMove);

namespace {

constexpr float kMenuDuration = 0.5f;
constexpr float kMenuSpacing = 0.3f;
constexpr float kRankDuration = 0.25f;
constexpr float kRankSpacing = 0.15f;
constexpr float kGrowSeconds = 0.1f;
constexpr float kLandedScale = 0.1f;
constexpr float kFlashSeconds = 1;
constexpr int kRankStars = 10;

Vec3 PipPosition(Object& pips, int pip) {
    // A pip number beyond the row falls back to the position of the row itself.
    return pip < pips.ChildCount() ? pips.Child(pip).Position() : pips.Position();
}

}  // namespace

void StarCollectionMove::Describe(Fields<StarCollectionMove>& fields) {
    fields.Add("_starLightEffect", &StarCollectionMove::_starLightEffect);
    fields.Add("_mask", &StarCollectionMove::_mask);
}

void StarCollectionMove::Awake() {
    _starCount = 0;
    for (const Ref<Object>& star : Owner().Children()) _starInitPos.push_back(star->Position());
}

void StarCollectionMove::OnDestroy() {
    // Stars that never landed are reported with true, landed ones with false, so the caller hears
    // once per star: if two of five have landed, three calls follow here.
    const FinishedCallBack callBack = _callBack;
    for (; _starCount > 0; --_starCount) {
        if (callBack) callBack(true);
    }
}

void StarCollectionMove::Begin(int count, FinishedCallBack callBack) {
    MediumManager::Instance().IsStarFlying = true;
    if (_mask) _mask->SetActive(true);
    _starCount = count;
    _callBack = std::move(callBack);
}

void StarCollectionMove::PlayStarTween(int starCount, Object& expImgParent, FinishedCallBack callBack) {
    const int exp = SaveData::Instance().PlayerData.value().PlayerExp;
    // No more stars fly than there are children, so the callback may run fewer times than
    // starCount.
    const int flying = std::min(starCount, Owner().ChildCount());
    _starParent = nullptr;
    // Leaves before Begin, because with no star in the air no landing would lower the mask and the
    // flag.
    if (flying <= 0) return;
    Begin(flying, std::move(callBack));
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Object& star = Owner().Child(i);
        star.SetActive(i < flying);
        if (i >= flying) continue;
        star.SetPosition(_starInitPos.at(i));
        // Starts are staggered: star 3 waits 0.9 seconds, grows for 0.1 and flies for 0.5, landing
        // after about 1.5.
        StartRoutine(StarTweenToPos(i, PipPosition(expImgParent, menu::StarTargetPip(i, exp)), kMenuDuration,
                                    kMenuSpacing * static_cast<float>(i)));
    }
}

void StarCollectionMove::PlayStarTween(Object& initStarParent, Object& expImgParent, FinishedCallBack callBack) {
    const int exp = SaveData::Instance().PlayerData.value().PlayerExp;
    const int flying = std::min({kRankStars, initStarParent.ChildCount(), Owner().ChildCount()});
    if (flying <= 0) return;
    Begin(flying, std::move(callBack));
    // The routines read this after their delay to put out the light of the star they left from, so
    // initStarParent has to outlive the flight.
    _starParent = &initStarParent;
    for (int i = 0; i < flying; ++i) {
        Object& star = Owner().Child(i);
        star.SetPosition(initStarParent.Child(i).Position());
        star.SetActive(true);
        StartRoutine(StarTweenToPos(i, PipPosition(expImgParent, menu::StarTargetPip(i, exp)), kRankDuration,
                                    kRankSpacing * static_cast<float>(i)));
    }
}

Routine StarCollectionMove::StarTweenToPos(int index, Vec3 position, float duration, float delay) {
    Object& star = Owner().Child(index);
    // Kept at no size, so an active star stays unseen while it waits its turn.
    star.SetLocalScale(0);
    co_await Seconds(delay);
    if (_starParent && index < _starParent->ChildCount()) {
        if (const Ref<Object> lit = _starParent->Child(index).Find("Light")) lit->SetActive(false);
    }
    AudioManager::Instance().PlaySound(AudioType::citiao);
    co_await TweenScale(&star, 1, kGrowSeconds);
    // Not awaited, so the star shrinks while it moves, and both end together. The growth above is
    // awaited to keep two scale tweens off the same star.
    TweenScale(&star, kLandedScale, duration);
    co_await TweenPosition(&star, position, duration).SetEase(Ease::InSine);
    Landed(star);
}

void StarCollectionMove::Landed(Object& star) {
    star.SetActive(false);
    if (_starLightEffect) {
        Object& flash = GameObjectPool::Instance().CreateObject(_starLightEffect, Owner());
        flash.SetPosition(star.Position());
        flash.SetActive(true);
        GameObjectPool::Instance().CloseGameObjectDelay(&flash, kFlashSeconds);
    }
    if (_callBack) _callBack(false);
    // Only the last star gets past this, and its callback has already run while the mask and the
    // flag were still up.
    if (--_starCount > 0) return;
    if (_mask) _mask->SetActive(false);
    MediumManager::Instance().IsStarFlying = false;
}

}  // namespace qm
