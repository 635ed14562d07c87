/*
 * Drives the timed effects on an entity: healing, summoning, spreading fire and burning.
 * CustomEntityLogic owns the buffs, starts each through OnAdd and updates them every frame; a buff
 * whose time is up asks that owner to remove it. Removed buffs wait in `retired` until the update
 * pass ends, because one of them may still be running. A fire area deals no damage itself but
 * gives each victim a burn in the victim's own list, and renews it while the victim stays inside.
 */
#include "game/combat/Buffs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/battle/EnemyDemo.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/MiniMap.h"
#include "game/combat/HealthManager.h"
#include "game/data/BattleData.h"
#include "game/enemies/MonsterAgent.h"
#include "game/enemies/ZombieHealth.h"

namespace qm {

QM_COMPONENT(CustomEntityLogic);

namespace {

constexpr float kBurnSeconds = 5;
constexpr float kBurnInterval = 0.2f;
constexpr int kFlamesPerVictim = 3;
/// The enemies' models are drawn at this scale, so their flames are shrunk by it.
constexpr float kEnemyModelScale = 2.628573f;
constexpr std::string_view kFlame = "Prefabs/Particle/火焰";

// A scene without a battle manager counts as not over, so burns go on hurting there.
bool BattleIsOver() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    return battle && battle->IsGameFinished;
}

// The flame is a child at the parent's origin, so it moves with the bone or body it is put on.
void PlaceFlame(Object& parent, float scale) {
    Object& flame = Instantiate(Resources::Load<Template>(kFlame), {.parent = parent});
    flame.SetLocalPose({}, Quat(1, 0, 0, 0), Vec3(scale));
}

}  // namespace

// The kinds count from 1, so FreezeBuff is index 0; a value outside 1 to 5 gives an empty name.
// The strings are static because the returned view points into them.
std::string_view BuffKindName(BuffKind kind) {
    static const std::string names[] = {"FreezeBuff", "AddHpBuff", "SummonBuff", "FireBombBuff", "ReduceHpBuff"};
    const int index = static_cast<int>(kind) - 1;
    return index >= 0 && index < 5 ? names[index] : std::string_view();
}

BuffBase::BuffBase(CustomEntityLogic& owner, BuffKind kind, float duration, float interval, bool additivity)
    : m_CustomEntityLogic(&owner),
      m_BuffKind(kind),
      m_duration(duration),
      m_interval(interval),
      m_additivity(additivity) {}

// The interval timer starts full, so the first update acts at once instead of one interval later.
// Overrides call this first to set the timers.
void BuffBase::OnAdd() {
    timerDuration = 0;
    timerInterval = m_interval;
}

void BuffBase::OnUpdate() {
    if (timerInterval >= m_interval) {
        BuffLogic();
        timerInterval = 0;
    }
    timerInterval += Time::Delta();
    if (timerDuration >= m_duration) {
        m_CustomEntityLogic->RemoveBuff(*this);
        return;
    }
    timerDuration += Time::Delta();
}

void BuffBase::Reset() {
    Log::Info("{}的{}刷新", m_CustomEntityLogic->Owner().Name(), BuffKindName(m_BuffKind));
    timerDuration = 0;
}

void CustomEntityLogic::Describe(Fields<CustomEntityLogic>&) {}

// Stays null on an entity without a MonsterAgent; AddHpBuff then finds no health and heals
// nothing.
void CustomEntityLogic::Awake() { monsterAgent = Get<MonsterAgent>(); }

// Takes ownership. When a buff that does not add up meets one of its kind, the new one is dropped
// and the held one keeps its own values: a second burn with more damage or another uid only
// restarts the first one's time.
void CustomEntityLogic::AddBuff(std::unique_ptr<BuffBase> buff) {
    if (!buff->m_additivity) {
        const auto same =
            std::ranges::find_if(m_Buffs, [&](const auto& held) { return held->m_BuffKind == buff->m_BuffKind; });
        if (same != m_Buffs.end()) {
            (*same)->Reset();
            return;
        }
    }
    // Refers to the buff itself and not to its slot, so it stays valid even if OnAdd makes the
    // list grow.
    BuffBase& added = *m_Buffs.emplace_back(std::move(buff));
    added.OnAdd();
}

// Finds the buff by address and ignores one that is no longer held, so a buff that was taken off
// during its own BuffLogic may still ask for removal when its time is up.
void CustomEntityLogic::RemoveBuff(BuffBase& buff) {
    const auto held = std::ranges::find_if(m_Buffs, [&](const auto& each) { return each.get() == &buff; });
    if (held == m_Buffs.end()) return;
    // Kept alive until its own update, which may be the caller, has returned.
    retired.push_back(std::move(*held));
    m_Buffs.erase(held);
    buff.OnRemove();
}

// OnRemove runs inside a loop over the list, so an override must not add or remove buffs.
void CustomEntityLogic::RemoveAllBuff() {
    for (const auto& buff : m_Buffs) buff->OnRemove();
    for (auto& buff : m_Buffs) retired.push_back(std::move(buff));
    m_Buffs.clear();
}

void CustomEntityLogic::ReFreshBuff() {
    // Backwards and by index, so that a buff may take itself, or everything, off during its update; one that is
    // gone is not updated again.
    for (size_t i = m_Buffs.size(); i-- > 0;) {
        // The list may have shrunk: if the last of three buffs clears everything at index 2,
        // indices 1 and 0 are skipped.
        if (i >= m_Buffs.size()) continue;
        m_Buffs[i]->OnUpdate();
    }
    // Freed only here, when no buff's update is running any more.
    retired.clear();
}

// The amount is fixed when the buff is added; a later change of maximum health does not alter it.
// Without a zombie's health the buff just runs out.
void AddHpBuff::OnAdd() {
    BuffBase::OnAdd();
    const Ref<MonsterAgent> agent = m_CustomEntityLogic->monsterAgent;
    _zombieHealth = agent ? agent->Mhealth() : nullptr;
    if (_zombieHealth) _addHealthPerInterval = _zombieHealth->MaxHealth() * _healthPercent * 0.01f / m_interval + 1;
}

void AddHpBuff::BuffLogic() {
    if (_zombieHealth) _zombieHealth->AddHealth(_addHealthPerInterval);
}

Vec2 SummonBuff::RingOffset(float minDistance, float maxDistance) {
    const float u = Random.Value();
    // Drawing the square of the radius evenly gives each patch of the ring the same chance. For a
    // ring from 1 to 3, u = 0.5 gives the root of 5, about 2.24 and not 2, since the outer part
    // has more area.
    const float r = std::sqrt(minDistance * minDistance + u * (maxDistance * maxDistance - minDistance * minDistance));
    const float angle = Random.Range(0.f, 2 * std::numbers::pi_v<float>);
    return {r * std::cos(angle), r * std::sin(angle)};
}

// Needs `summon` to be set. The mode data is a pointer into the spawner, so it holds only while
// the spawner lives. The agent's size is read from the template's root, and the defaults stay
// where a field is not given.
void SummonBuff::OnAdd() {
    BuffBase::OnAdd();
    if (const Ref<EnemyDemo> spawner = EnemyDemo::instance) _zombieModeData = &spawner->zombieModeData;
    for (const Template::Node::Part& part : summon->Root().parts) {
        if (part.type != &ComponentType::Of<NavAgent>()) continue;
        agentHeight = part.fields.Get("height", agentHeight);
        agentRadius = part.fields.Get("radius", agentRadius);
    }
}

namespace {

/// A capsule is the spheres along its axis; spheres half a radius apart leave no gap that a body could fill.
bool CapsuleTouches(Vec3 bottom, float height, float radius, LayerMask mask) {
    // The lower limit keeps the loop moving when the radius is zero.
    const float step = std::max(radius * 0.5f, 0.05f);
    for (float y = 0; y <= height; y += step)
        if (Physics::CheckSphere(bottom + Vec3(0, y, 0), radius, mask)) return true;
    // The steps may stop short of the top: a height of 1.1 in steps of 0.2 ends at 1.0.
    return Physics::CheckSphere(bottom + Vec3(0, height, 0), radius, mask);
}

}  // namespace

// Tests up to 11 random places and takes the twelfth untested, so a crowded spot delays no summon.
// The floor is left out of the mask, or it could count as an obstacle everywhere.
Vec2 SummonBuff::FreeOffset(Vec3 around) const {
    const LayerMask mask = ~LayerMask::Of({"Floor"});
    for (int attempt = 1; attempt < kTries; ++attempt) {
        const Vec2 offset = RingOffset(_minDistance, _maxDistance);
        if (!CapsuleTouches({around.x + offset.x, 0, around.z + offset.y}, agentHeight, agentRadius, mask))
            return offset;
    }
    return RingOffset(_minDistance, _maxDistance);
}

void SummonBuff::BuffLogic() {
    const Vec3 p = m_CustomEntityLogic->Owner().Position();
    const Vec2 offset = FreeOffset(p);
    // The offset is flat: its y is added to the world's z, and the zombie appears at the owner's
    // height.
    Object& zombie =
        Instantiate(summon, {.position = Vec3(p.x + offset.x, p.y, p.z + offset.y), .rotation = Quat(1, 0, 0, 0)});
    if (const Ref<MonsterAgent> summoned = zombie.Get<MonsterAgent>()) {
        summoned->SetData(_zombieModeData ? _zombieModeData->HpRadio : 1.f,
                          _zombieModeData ? _zombieModeData->DmgRadio : 1.f);
        summoned->IsSummer = true;
    }
    if (const Ref<MiniMapManager> map = Scene::FindComponent<MiniMapManager>()) map->AddCell(zombie, false);
}

// Looks for health and buffs on the root, since the collider may sit on a child. A victim with
// several colliders is met several times, but the burn does not add up, so the extra calls only
// restart it.
void FireBombBuff::BuffLogic() {
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(m_CustomEntityLogic->Owner().Position(), kRadius, _targetLayers)) {
        Object& root = collider->Owner().Root();
        const Ref<HealthManager> health = root.Get<HealthManager>();
        const Ref<CustomEntityLogic> buffs = root.Get<CustomEntityLogic>();
        if (!health || health->dead || !buffs) continue;
        buffs->AddBuff(std::make_unique<ReduceHpBuff>(*buffs, BuffKind::ReduceHpBuff, kBurnSeconds, kBurnInterval,
                                                      _damage, false, _uid));
    }
}

// The health is fetched before the flames are lit, because LightFlames may hang the flame on its
// object.
void ReduceHpBuff::OnAdd() {
    BuffBase::OnAdd();
    _Health = m_CustomEntityLogic->Get<HealthManager>();
    LightFlames();
}

// A victim without ZombieHealth gets one flame on its body. A zombie or bot gets up to three, on
// random bones of the skin with the most bones; the first such skin wins a tie.
void ReduceHpBuff::LightFlames() {
    Object& owner = m_CustomEntityLogic->Owner();
    const Ref<ZombieHealth> zombie = owner.Get<ZombieHealth>();
    if (!zombie) {
        PlaceFlame(_Health ? _Health->Owner() : owner, 1);
        return;
    }
    for (const Ref<SkinnedMeshRenderer>& skin : owner.GetAllBelow<SkinnedMeshRenderer>(Search::IncludeInactive))
        if (!_skin || skin->bones.size() > _skin->bones.size()) _skin = skin;
    if (!_skin) return;
    // A copy, so that the random thinning does not take bones from the renderer.
    std::vector<Ref<Object>> bones = _skin->bones;
    while (bones.size() > kFlamesPerVictim)
        bones.erase(bones.begin() + Random.Range(0, static_cast<int>(bones.size())));
    const float scale = zombie->_isEnemy ? 1 / kEnemyModelScale : 1.f;
    for (const Ref<Object>& bone : bones)
        if (bone) PlaceFlame(*bone, scale);
}

// Once the battle is over the burn does no more damage, though its time still runs down.
void ReduceHpBuff::BuffLogic() {
    if (BattleIsOver() || !_Health) return;
    _Health->TakeDamage(UID, _damage, &_Health->Owner());
}

}  // namespace qm
