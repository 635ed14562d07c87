/*
 * Switches a prize slot between its three looks, each of which first ends the blinking hint
 * through StopHint. ShowLock puts back the sprite that Awake saved, while ShowReceived leaves the
 * current sprite in place.
 */
#include "game/modes/FightRewardItem.h"

#include "engine/ui/UiTweens.h"
#include "game/data/MediumManager.h"

namespace qm {

QM_COMPONENT(FightRewardItem);

namespace {
constexpr float kHintSeconds = 1;
}

void FightRewardItem::Describe(Fields<FightRewardItem>& fields) {
    fields.Add("_rewardImg", &FightRewardItem::_rewardImg);
    fields.Add("_received", &FightRewardItem::_received);
    fields.Add("_tip", &FightRewardItem::_tip);
}

void FightRewardItem::Awake() {
    // Saved before ShowReward can replace it.
    if (_rewardImg) _defaultSprite = _rewardImg->GetSprite();
}

void FightRewardItem::ShowReward(const EquipData& equip) {
    if (_rewardImg)
        _rewardImg->SetSprite(MediumManager::Instance().GetUISprite(SpriteAtlasEnum::EquipIconAtlas, equip.Name));
    Show(_received, false);
    // StopHint also hides the tip, so it has to run before the tip is switched on below.
    StopHint();
    if (!_tip) return;
    _tip->Owner().SetActive(true);
    hint = TweenAlpha(_tip, 0, kHintSeconds).SetLoops(-1, LoopKind::Yoyo);
}

void FightRewardItem::ShowLock() {
    StopHint();
    Show(_received, false);
    if (_rewardImg) _rewardImg->SetSprite(_defaultSprite);
}

void FightRewardItem::ShowReceived() {
    StopHint();
    Show(_received, true);
}

void FightRewardItem::StopHint() {
    hint.Kill();
    if (!_tip) return;
    // The blink may stop at any alpha; the next one must start from full.
    _tip->SetAlpha(1);
    _tip->Owner().SetActive(false);
}

}  // namespace qm
