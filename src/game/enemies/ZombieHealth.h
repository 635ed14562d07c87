// The health of every enemy, zombie or bot. Hits come through the damage interface; it applies head shots, drives
// the bar above the enemy, tells the trees, decides death and credits the kill.
#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "game/combat/HealthManager.h"

namespace qm {

struct SportPlayerInfo;
class Animator;
class HealthBillboardManager;
class MonsterAgent;
class NavAgent;

class ZombieHealth : public HealthManager {
public:
    static void Describe(Fields<ZombieHealth>& fields);

    void TakeDamage(int UID, Vec3 location, Vec3 direction, float damage, Collider* bodyPart, Object* origin,
                    float headShotRatio) override;
    void TakeDamage(int UID, float damage, Object* origin) override;
    /// The death: once only, whether the hit or the tree's death task asks first.
    void Kill();
    /// Never above the maximum, never once dead.
    void AddHealth(float addHealth);
    void HitEffectText(float damage, bool isHead, float scale);
    /// Credits a bot's death to the participant `UID`.
    void AddStageInfo(int UID);
    /// Credits a zombie's death to the player, unless it was summoned.
    void AddStageInfo();

    float Health() const { return health; }
    void SetHealth(float value) { health = value; }
    float MaxHealth() const { return maxHealth; }
    void SetMaxHealth(float value) { maxHealth = value; }
    bool IsShielded() const { return _isWuDi; }
    /// Called by the kill and by the agent's death; false for the second and later calls.
    bool IsKilled() const { return killed; }

    Asset<Template> healthHUD;
    /// Sprayed where a hit names a body part.
    Asset<Template> bloodSample;
    bool headshot = false;
    bool useRagdoll = false;
    bool _isEnemy = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LabelBar(const std::shared_ptr<SportPlayerInfo>& info);
    Routine SpawnShield();
    Routine Revive(std::shared_ptr<SportPlayerInfo> info, bool teamMate);
    void Damage(float damage, Object* origin);
    void UpdateBar();
    void PlayHitReaction(int layer, std::string_view state);
    Routine RemoveBody();

    float health = 0;
    float maxHealth = 0;
    bool _isWuDi = false;
    Ref<Object> hud;
    Ref<Object> healthBar;
    float originalBarScale = 1;
    Ref<Animator> anim;
    Ref<NavAgent> agent;
    Ref<MonsterAgent> _monsterAgent;
    Ref<HealthBillboardManager> healthUI;
    bool _isReadyToRunaway = true;
    /// This hit set the flight off.
    bool fledNow = false;
    float _chickenTimer = 0;
    bool killed = false;
    /// A death is counted once.
    bool credited = false;
};

}  // namespace qm
