/*
 * Shows one reward of a mission as locked, ready or received, and pays it on a click. Fresh must
 * run first: it sets the index, count, lock and mission that the other methods read. Whether a
 * reward was taken is not kept here but read from SaveData each time, so the click handler and the
 * display follow the same record.
 */
#include "game/stages/MissionRewardItem.h"

#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/UIEventListener.h"
#include "game/menu/GetRewardCommon.h"
#include "game/menu/UIGetRewardPanel.h"
#include "game/stages/StageRules.h"

namespace qm {

QM_COMPONENT(MissionRewardItem);

namespace {

constexpr float kLapSeconds = 3;
constexpr float kCorner = 48;  // half the side of the glows' square, in canvas units
constexpr float kGunCardShare = 0.8f;
constexpr float kFaded = 0.5f;

// Each corner is the one before turned by 90 degrees. From (48, 48) the path runs to (-48, 48),
// (-48, -48), (48, -48) and back to (48, 48), as i % 4 brings the last step to index 0. The start
// itself is left out because the glow is placed there beforehand.
std::vector<Vec3> Lap(Vec2 from) {
    const Vec2 corners[4] = {from, {-from.y, from.x}, -from, {from.y, -from.x}};
    std::vector<Vec3> path;
    for (int i = 1; i <= 4; ++i) path.emplace_back(corners[i % 4], 0);
    return path;
}

}  // namespace

void MissionRewardItem::Describe(Fields<MissionRewardItem>& fields) {
    fields.Add("_rewardImg", &MissionRewardItem::_rewardImg);
    fields.Add("_rewardCount", &MissionRewardItem::_rewardCount);
    fields.Add("_aroundEffect", &MissionRewardItem::_aroundEffect);
    fields.Add("_aroundEffect2", &MissionRewardItem::_aroundEffect2);
    fields.Add("_lockIcon", &MissionRewardItem::_lockIcon);
    fields.Add("_unlockIcon", &MissionRewardItem::_unlockIcon);
    fields.Add("_receivedIcon", &MissionRewardItem::_receivedIcon);
}

void MissionRewardItem::Start() {
    UIEventListener::GET(Owner()).OnClick.Add(this, [this](Object&) { GetMissionReward(); });
}

void MissionRewardItem::Fresh(int index, int count, bool isLock, int missionOrdinal) {
    _rewardIndex = index;
    _count = count;
    _isLock = isLock;
    ordinal = missionOrdinal;
    if (_rewardCount) _rewardCount->SetNumber(count);
    // A locked reward passes false twice, which ShowState shows as the lock icon.
    ShowState(!isLock && !Taken(), !isLock && Taken());
}

// Missions count from 1, so mission 1 is entry 0. A missing list, a list too short for the mission
// or too few flags all mean not taken.
bool MissionRewardItem::Taken() const {
    const auto& lists = SaveData::Instance().MissionReceivedCountList;
    if (!lists || static_cast<int>(lists->size()) < ordinal) return false;
    const std::vector<bool>& flags = (*lists)[static_cast<std::size_t>(ordinal - 1)];
    return static_cast<int>(flags.size()) > _rewardIndex && flags[static_cast<std::size_t>(_rewardIndex)];
}

void MissionRewardItem::MarkTaken() {
    std::vector<bool>& flags =
        stages::MissionEntry(Made(SaveData::Instance().MissionReceivedCountList), ordinal, std::vector<bool>(3, false));
    // Widens a short saved entry and keeps its flags: with index 2, {true} becomes {true, false,
    // false}.
    if (static_cast<int>(flags.size()) <= _rewardIndex) flags.resize(3, false);
    flags[static_cast<std::size_t>(_rewardIndex)] = true;
}

void MissionRewardItem::ShowState(bool ready, bool taken) {
    ready ? PlayAroundTween() : HideAroundEffect();
    if (_rewardImg) _rewardImg->SetAlpha(ready ? 1 : kFaded);
    Show(_lockIcon, !ready && !taken);
    Show(_unlockIcon, ready);
    Show(_receivedIcon, taken);
}

void MissionRewardItem::PlayAroundTween() {
    // The glows start at opposite corners and run at the same speed, so they stay half a lap
    // apart.
    const std::tuple<Ref<Object>, Vec2, Tween*> glows[] = {{_aroundEffect, {kCorner, kCorner}, &_aroundTween},
                                                           {_aroundEffect2, {-kCorner, -kCorner}, &_aroundTween2}};
    for (const auto& [glow, start, tween] : glows) {
        if (!glow) continue;
        glow->SetActive(true);
        // A living tween is resumed, so repeated calls to Fresh do not stack a second one on the
        // same glow.
        if (tween->IsAlive()) {
            tween->Play();
            continue;
        }
        glow->SetLocalPosition(Vec3(start, 0));
        *tween = TweenLocalPath(glow, Lap(start), kLapSeconds).SetEase(Ease::Linear).SetLoops(-1, LoopKind::Restart);
    }
}

void MissionRewardItem::HideAroundEffect() {
    Show(_aroundEffect, false);
    Show(_aroundEffect2, false);
}

void MissionRewardItem::GetMissionReward() {
    // The saved flag also stops a second click from paying again.
    if (_isLock || Taken()) return;
    MediumManager& hub = MediumManager::Instance();
    GameManager& state = GameManager::Instance();
    switch (_rewardIndex) {
        case 2:
            // The first argument is true for a draw of 0.8 or more: 0.85 gives true, 0.5 gives
            // false. The card joins the waiting list before the panel that shows the list is
            // opened.
            hub.RewardCardList.push_back(
                GetRewardCommon::Instance().GetAGunOrSkillCard(Random.Value() >= kGunCardShare, _count));
            UIGetRewardPanel::ShowWaitingCards();
            break;
        case 1:
            state.ChangePlayerGold(_count, 2, nullptr);
            AudioManager::Instance().PlaySound(AudioType::money);
            break;
        case 0:
            state.ChangePlayerMoney(_count, 2);
            AudioManager::Instance().PlaySound(AudioType::money);
            break;
        default:
            // Leaves before MarkTaken, so an index outside 0 to 2 never reaches the save data.
            throw std::out_of_range("reward index");
    }
    MarkTaken();
    ShowState(false, true);
}

}  // namespace qm
