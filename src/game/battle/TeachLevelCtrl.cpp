/*
 * Runs the training course as a chain of one-time steps. Update shows the first hint once the game
 * has started; TeachTargetCheck volumes then call Teach2Show to Teach4Show, each of which
 * broadcasts a hint and lowers one gate. Beside that chain, Update watches for the player's turn
 * down the range and for `_enemyList` running empty, which ends the battle. The flags IsFirst,
 * IsFinishSix and IsFinished keep these checks from firing twice.
 */
#include "game/battle/TeachLevelCtrl.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Tween.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/MiniMap.h"
#include "game/data/GameManager.h"
#include "game/data/SportPlayerInfo.h"
#include "game/enemies/MonsterAgent.h"
#include "game/framework/EventCenter.h"

namespace qm {

QM_COMPONENT(TeachLevelCtrl);
QM_COMPONENT(TeachTargetCheck);

namespace {

constexpr float kGateDown = -0.54f;  // local height of an open gate
constexpr float kGateSeconds = 0.25f;
constexpr float kTurnDegrees = 10;  // from the world's x axis, which runs down the range
constexpr float kEnemyHealth = 20;
constexpr Vec2 kLineScroll{-5, 0};  // texture repeats in a loop, which flows along the line
constexpr float kLineSeconds = 5;

// Hides first because TeachUICtrl leaves the other pictures alone when it shows one; without this,
// "left" and "right" would stand on the screen together.
void Hint(const std::string& hint) {
    EventCenter::Broadcast(EventTypeEnum::HideTeachTipsUI);
    EventCenter::Broadcast(EventTypeEnum::ShowTeachTipsUI, hint);
}

}  // namespace

void TeachLevelCtrl::Describe(Fields<TeachLevelCtrl>& fields) {
    fields.Add("_enemyList", &TeachLevelCtrl::_enemyList);
    fields.Add("_line3", &TeachLevelCtrl::_line3);
    fields.Add("_BoundUp1", &TeachLevelCtrl::_BoundUp1);
    fields.Add("_BoundUp2", &TeachLevelCtrl::_BoundUp2);
    fields.Add("_BoundUp3", &TeachLevelCtrl::_BoundUp3);
}

void TeachLevelCtrl::Awake() { Instance = this; }

void TeachLevelCtrl::OnDestroy() {
    // A newer course may already have taken this place, so a course clears the reference only if
    // it still holds it.
    if (Instance.Get() == this) Instance = nullptr;
}

void TeachLevelCtrl::Start() {
    IsFinishSix = IsFinished = false;
    IsFirst = true;
    if (!_line3) return;
    _line3->Owner().SetActive(true);
    const Ref<LineRenderer> line = _line3;
    const Asset<Material> material = line->OwnMaterial();
    // Five repeats in five seconds make one a second, and a whole number lets the loop start over
    // on the same picture without a jump.
    TweenProperty<Vec2>(
        line, [material] { return material->GetTextureOffset(); },
        [material](Vec2 offset) { material->SetTextureOffset(Material::kMainTexture, offset); }, kLineScroll,
        kLineSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(kForever);
}

void TeachLevelCtrl::Update() {
    if (GameManager::Instance().IsStart && IsFirst) {
        IsFirst = false;
        Teach1Show();
    }
    if (!IsFinishSix && FacesTheRange()) {
        Log::Info("左转完成");
        IsFinishSix = true;
        Hint("shoot");
    }
    // An enemy that went without dying is no longer one to wait for.
    std::erase_if(_enemyList, [](const Ref<Object>& enemy) { return !enemy; });
    // Comes after the sweep above, so the last enemy counts whether RemoveEnemy reported it or it
    // just vanished.
    if (!IsFinished && _enemyList.empty()) Finish();
}

void TeachLevelCtrl::Finish() {
    Log::Info("Finished");
    IsFinished = true;
    // The result screen comes up over the course, without its last hint.
    EventCenter::Broadcast(EventTypeEnum::HideTeachTipsUI);
    // A battle that something else has already ended, such as a GameOverTrigger, is left alone.
    if (InitGameManager* battle = InitGameManager::instance.Get(); battle && !battle->IsGameFinished) battle->Victory();
}

// A turn of 8 degrees off the axis passes and one of exactly 10 does not. Without a player the
// answer stays false.
bool TeachLevelCtrl::FacesTheRange() const { return _player && Angle(_player->Forward(), kRight) < kTurnDegrees; }

void TeachLevelCtrl::Teach1Show() { EventCenter::Broadcast(EventTypeEnum::ShowTeachTipsUI, std::string("up")); }
void TeachLevelCtrl::Teach2Show() { NextStep("left", _BoundUp1); }
void TeachLevelCtrl::Teach3Show() { NextStep("right", _BoundUp2); }
void TeachLevelCtrl::Teach4Show() { NextStep("right", _BoundUp3); }

void TeachLevelCtrl::NextStep(const std::string& hint, const Ref<Object>& gate) {
    Hint(hint);
    if (gate) TweenLocalY(gate, kGateDown, kGateSeconds);
}

void TeachLevelCtrl::ShowEnemy(int count) {
    // The lower bound comes before the conversion to an unsigned size, where -1 would turn into a
    // huge number and wake everyone. With 4 enemies, -1 wakes none and 9 wakes all 4.
    const auto woken = std::min<std::size_t>(std::max(count, 0), _enemyList.size());
    for (std::size_t i = 0; i < woken; ++i) {
        const Ref<Object> enemy = _enemyList[i];
        if (!enemy) continue;
        enemy->SetActive(true);
        auto record = std::make_shared<SportPlayerInfo>();
        record->Health = kEnemyHealth;
        if (const Ref<MonsterAgent> agent = enemy->Get<MonsterAgent>()) {
            agent->SetData(0, record);
            agent->teamMate = false;
        }
        if (MiniMapManager* radar = MiniMapManager::Instance()) radar->AddCell(enemy, false);
    }
}

void TeachLevelCtrl::RemoveEnemy(const Object& enemy) {
    std::erase_if(_enemyList, [&enemy](const Ref<Object>& listed) { return listed.Get() == &enemy; });
}

void TeachTargetCheck::Describe(Fields<TeachTargetCheck>& fields) {
    fields.Add("TargetIndex", &TeachTargetCheck::TargetIndex);
}

void TeachTargetCheck::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Player") || isTouch) return;
    TeachLevelCtrl* course = TeachLevelCtrl::Instance.Get();
    // Leaves `isTouch` unset, so an entry that finds no course does not use up the target.
    if (!course) return;
    isTouch = true;
    switch (TargetIndex) {
        case 0:
            course->Teach2Show();
            break;
        case 1:
            course->Teach3Show();
            break;
        case 2:
            course->Teach4Show();
            break;
        default:
            break;
    }
}

}  // namespace qm
