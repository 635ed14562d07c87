/*
 * Carries a thrown skill from the moment its item is enabled in the player's hands until the
 * grenade takes effect. OnEnable of ItemScript starts the Throw routine, which waits for the
 * hands, works out the power, makes the grenade and asks WeaponManager for the last gun again.
 * GrenadeScript goes on from the fields that the thrower filled in: Start launches it, one routine
 * makes it solid, and another burns the fuse, makes the visual effect and calls Explode. Ranges
 * and durations come from the skill table, and so does damage unless a bot threw the grenade.
 */
#include "game/combat/ThrownItems.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/Buffs.h"
#include "game/combat/CameraControl.h"
#include "game/combat/GunScript.h"
#include "game/combat/HealthManager.h"
#include "game/combat/SkillBar.h"
#include "game/combat/WeaponManager.h"
#include "game/data/MediumManager.h"
#include "game/enemies/MonsterAgent.h"
#include "game/framework/AudioManager.h"

namespace qm {

QM_COMPONENT(ItemScript);
QM_COMPONENT(GrenadeScript);

namespace {

// Indexed by GrenadeType, so the order must follow the enum: Smoke, its fourth value, gives
// "Prefabs/Missile/Smoke".
constexpr std::string_view kGrenadeNames[] = {"Frag", "Fire", "Freeze", "Smoke"};

std::string TemplatePath(GrenadeType type) {
    return "Prefabs/Missile/" + std::string(kGrenadeNames[static_cast<size_t>(type)]);
}

// Without a main camera the vector comes back unrotated, as if it were already in world axes.
Vec3 CameraToWorld(Vec3 local) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Owner().Rotation() * local : local;
}

SkillPropValue ValuesIn(const std::vector<SkillData>& skills, SkillTypeEnum kind) {
    const auto row = std::ranges::find(skills, kind, &SkillData::SkillTypeEnum);
    return row == skills.end() ? SkillPropValue{} : MediumManager::Instance().GetSkillPropValueByID(row->ID);
}

// False when there is no battle object, so grenades still act in a scene without one.
bool BattleOver() { return InitGameManager::instance && InitGameManager::instance->IsGameFinished; }

}  // namespace

SkillPropValue KindSkillValues(SkillTypeEnum kind) { return ValuesIn(MediumManager::Instance().GetSkillDatas(), kind); }

void ItemScript::Describe(Fields<ItemScript>& fields) {
    fields.Include<WeaponScript>();
    fields.Add("GrenadeSpawn", &ItemScript::GrenadeSpawn);
    fields.Add("layer", &ItemScript::layer);
    fields.Add("direction", &ItemScript::direction);
    fields.Add("grenadeType", &ItemScript::grenadeType);
    fields.Add("_targetLayers", &ItemScript::_targetLayers);
}

void ItemScript::Start() {
    const Ref<InitGameManager>& battle = InitGameManager::instance;
    if (!battle || !battle->FPSController) return;
    if (const Ref<CameraControl> control = battle->FPSController->Get<CameraControl>()) _arms = control->arms;
}

// The two routines run side by side: isEquiping clears after the length of the take-up clip,
// whether or not Throw has got past its own wait.
void ItemScript::OnEnable() {
    isEquiping = true;
    StartRoutine(EndTakeUp());
    StartRoutine(Throw());
}

void ItemScript::TakeDown() {
    if (animator) animator->Play("TakeDown", 0, 0.f);
}

Routine ItemScript::EndTakeUp() {
    co_await Seconds(GunScript::GetClipLength(animator, "TakeUp"));
    isEquiping = false;
}

// Euler angles can give a look 50 degrees up as 310, so the difference from kLevelPitch is first
// brought into the range above -180 up to 180. For 310 that is 260, then -100, a share of 1 and a
// power of 25. A level 0 gives -50, a share of 0.5 and a power of 13.5.
float ItemScript::ThrowPower(float armsPitch) {
    float above = armsPitch - kLevelPitch;
    while (above > 180) above -= 360;
    while (above <= -180) above += 360;
    return Lerp(2.f, 25.f, std::clamp(std::abs(above) / 100, 0.f, 1.f));
}

Routine ItemScript::Throw() {
    isThrow = isAim = true;
    // The wait spans frames, so the condition tests the animator again; if it goes away meanwhile,
    // the throw carries on without it.
    if (animator) co_await Until([this] { return !animator || animator->IsInState("Movement"); });
    // Power is fixed here, before the pause, while the spawn point is read after it, so the
    // grenade leaves from where the hand has got to in the clip. Without arms the pitch counts as
    // 0, a level throw.
    power = ThrowPower(_arms ? EulerAngles(_arms->LocalRotation()).x : 0.f);
    Log::Info("{}", TemplatePath(grenadeType));
    if (animator) animator->Play("Throw", 0, 0.f);
    co_await Seconds(0.2f);
    const Vec3 at = GrenadeSpawn ? GrenadeSpawn->Position() : Owner().Position();
    const Quat turn = GrenadeSpawn ? GrenadeSpawn->Rotation() : Owner().Rotation();
    Object& thrown =
        Instantiate(Resources::Require<Template>(TemplatePath(grenadeType)), {.position = at, .rotation = turn});
    // These fields must be filled in before the grenade's Start, which turns direction and
    // dirPower into its velocity. The item's grenadeType only picks the template; the effect
    // follows the grenadeType set on the template itself.
    if (const Ref<GrenadeScript> grenade = thrown.Get<GrenadeScript>()) {
        grenade->direction = direction;
        grenade->dirPower = power;
        grenade->id = 1000;
        grenade->_isEnemy = false;
        grenade->_targetLayers = _targetLayers;
    }
    isThrow = isAim = false;
    co_await Seconds(0.1f);
    if (SkillManager::Instance) SkillManager::Instance->ResetCd();
    // Ignored while another change is running; that change then decides what the player holds
    // next.
    if (WeaponManager::Instance) WeaponManager::Instance->ChangeWeapon(WeaponManager::Instance->lastSelectWeapon);
}

Vec3 ItemScript::LaunchVelocity() const { return CameraToWorld(direction * power); }

// Free flight under the vertical part of gravity only, with no drag and no collisions;
// ShowGrenadeTrajectory adds the stop at the first contact.
Vec3 ItemScript::ComputePositionAtTimeAhead(Vec3 start, Vec3 velocity, float seconds) {
    return start + velocity * seconds + 0.5f * Vec3(0, Physics::Gravity().y, 0) * seconds * seconds;
}

// Gives either no points or exactly 50, which cover 0 to 2.45 seconds of flight. After the first
// contact the remaining entries repeat the landing point, so the count does not depend on where
// the throw ends. Until Throw has first set power, the velocity is zero and the path drops
// straight down from startPoint.
std::vector<Vec3> ItemScript::ShowGrenadeTrajectory(bool enable, Vec3 startPoint) const {
    constexpr int kPoints = 50;
    constexpr float kStep = 0.05f;  // seconds
    constexpr float kProbe = 0.2f;  // metres
    std::vector<Vec3> points;
    if (!enable) return points;
    std::optional<Vec3> landed;
    for (int i = 0; i < kPoints; ++i) {
        const Vec3 point = ComputePositionAtTimeAhead(startPoint, LaunchVelocity(), static_cast<float>(i) * kStep);
        if (!landed && Physics::CheckSphere(point, kProbe, layer)) landed = point;
        points.push_back(landed.value_or(point));
    }
    return points;
}

void GrenadeScript::Describe(Fields<GrenadeScript>& fields) {
    fields.Add("id", &GrenadeScript::id);
    fields.Add("grenadeTimer", &GrenadeScript::grenadeTimer);
    fields.Add("solidAfter", &GrenadeScript::solidAfter);
    fields.Add("explosion", &GrenadeScript::explosion);
    fields.Add("grenadeType", &GrenadeScript::grenadeType);
    fields.Add("_targetLayers", &GrenadeScript::_targetLayers);
    fields.Add("_floorLayers", &GrenadeScript::_floorLayers);
    fields.Add("_isEnemy", &GrenadeScript::_isEnemy);
    fields.Add("_damage", &GrenadeScript::_damage);
}

void GrenadeScript::Start() {
    // The rows are held from the start of the flight, but ValuesOf asks MediumManager for a row's
    // values only when the grenade goes off.
    _skillDatas = MediumManager::Instance().GetSkillDatas();
    if (const Ref<RigidBody> body = Get<RigidBody>()) {
        // direction is in the space of the main camera, which is the player's view, so a bot's
        // grenade takes no velocity from it.
        body->SetVelocity(_isEnemy ? Vec3(0) : CameraToWorld(direction * dirPower));
    }
    StartRoutine(TurnSolid());
    StartRoutine(Fuse());
}

// The grenade turns solid by itself, so that one whose thrower was put away at once still lands.
Routine GrenadeScript::TurnSolid() {
    co_await Seconds(solidAfter);
    if (const Ref<CapsuleCollider> capsule = Get<CapsuleCollider>()) capsule->SetTrigger(false);
}

Routine GrenadeScript::Fuse() {
    co_await Seconds(grenadeTimer);
    // Effects stand on their up axis: a blast stands upright, flames and smoke stand on the floor's slope.
    if (grenadeType == GrenadeType::Frag || grenadeType == GrenadeType::Freeze) {
        if (explosion) effect = &Instantiate(explosion, {.position = Owner().Position(), .rotation = kNoRotation});
    } else {
        std::optional<RayHit> floor;
        // A bomb still in the air when its fuse ends waits frame by frame until a floor lies
        // within kFloorReach below it. The ray starts from the current position each time, so the
        // bomb can go on falling or rolling meanwhile.
        while (!(floor = Physics::Raycast(Ray{Owner().Position(), -kUp}, kFloorReach, _floorLayers)))
            co_await NextFrame();
        if (explosion)
            effect =
                &Instantiate(explosion, {.position = floor->point, .rotation = FromToRotation(kUp, floor->normal)});
    }
    // The effect has to exist before this call, because Fire hangs its buff on it. Once the battle
    // is over the effect still appears, but sound, damage and freezing are left out.
    if (!BattleOver()) Explode();
    Owner().Destroy();
}

SkillPropValue GrenadeScript::ValuesOf(SkillTypeEnum kind) const { return ValuesIn(_skillDatas, kind); }

void GrenadeScript::Explode() {
    switch (grenadeType) {
        case GrenadeType::Frag:
            Frag(ValuesOf(SkillTypeEnum::Grenade));
            break;
        case GrenadeType::Fire:
            Fire(ValuesOf(SkillTypeEnum::FireBomb));
            break;
        case GrenadeType::Freeze:
            Freeze(ValuesOf(SkillTypeEnum::Freeze));
            break;
        case GrenadeType::Smoke:
            // The smoke itself is the effect that Fuse has already made, so only the sound is left
            // to do.
            AudioManager::Instance().PlaySound(AudioType::Smoke, Owner().Position(), 1);
            break;
    }
}

void GrenadeScript::Frag(const SkillPropValue& values) const {
    const Vec3 at = Owner().Position();
    const std::vector<Ref<Collider>> inside = Physics::OverlapSphere(at, values.range * values.range, _targetLayers);
    AudioManager::Instance().PlaySound(AudioType::Explosion, at, 1);
    // Only the damage depends on the thrower; the range comes from the skill table for bots too.
    const float damage = _isEnemy ? _damage : values.damage;
    for (const Ref<Collider>& collider : inside) {
        if (!collider) continue;
        // Health is looked up on the root because the collider may belong to a child object; roots
        // without a HealthManager, such as scenery, are passed over.
        const Ref<HealthManager> health = collider->Owner().Root().Get<HealthManager>();
        if (!health) continue;
        // The offset from the blast to the collider is passed unnormalised, so its length is their
        // distance.
        health->TakeDamage(id, at, collider->Owner().Position() - at, damage, collider.Get(), &Owner(), kHeadShotRatio);
    }
}

void GrenadeScript::Fire(const SkillPropValue& values) const {
    AudioManager::Instance().PlaySound(AudioType::Fire, Owner().Position(), 1);
    // For a bot, half of _damage is spread over the whole burn: with _damage 50 and a duration of
    // 5, each 0.2 second tick does 50 * 0.5 / 5 * 0.2 = 1. The table's damage is already the
    // amount per tick.
    const float tick = _isEnemy ? _damage * 0.5f / values.duration * kBurnInterval : values.damage;
    const Ref<CustomEntityLogic> flames = effect ? effect->Get<CustomEntityLogic>() : nullptr;
    // The buff lives on the flames and not on the grenade, which Fuse destroys right after this.
    // Without flames that can carry it, only the sound is left.
    if (!flames) return;
    flames->AddBuff(std::make_unique<FireBombBuff>(*flames, BuffKind::FireBombBuff, values.duration, tick,
                                                   kBurnInterval, _targetLayers, id));
}

void GrenadeScript::Freeze(const SkillPropValue& values) const {
    const Vec3 at = Owner().Position();
    AudioManager::Instance().PlaySound(AudioType::Freeze, at, 1);
    const Ref<WeaponManager>& player = WeaponManager::Instance;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(at, values.range * values.range, _targetLayers)) {
        if (!collider) continue;
        Object& root = collider->Owner().Root();
        // Bots are known by the MonsterAgent on their root. The player is known by comparing
        // roots, since the collider and the weapon manager may sit on different objects of the
        // same body.
        if (const Ref<MonsterAgent> agent = root.Get<MonsterAgent>()) {
            agent->MyFreeze(values.duration);
        } else if (player && &root == &player->Owner().Root()) {
            // Only the player's own colliders: a corpse or a wall in the sphere freezes nobody.
            player->Freeze(values.duration);
        }
    }
}

}  // namespace qm
