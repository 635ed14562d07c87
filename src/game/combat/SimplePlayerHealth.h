// The player's health: hits come off the battle's `PlayerHp` after defence, with hurt sounds, the low-health alarm,
// the hurt markers and a red flash; three seconds of invincibility at every spawn and revive; the needle heal; and at
// death the kill is credited and the battle either revives the player or is lost.
#pragma once

#include "engine/scene/Template.h"
#include "game/combat/HealthManager.h"

namespace qm {

class AudioSource;
class BattleDataModel;
class HurtHUD;
class Image;
enum class SkillTypeEnum;

class SimplePlayerHealth : public HealthManager {
public:
    static void Describe(Fields<SimplePlayerHealth>& fields);

    void TakeDamage(int UID, Vec3 location, Vec3 direction, float damage, Collider* bodyPart, Object* origin,
                    float headShotRatio) override;
    void TakeDamage(int UID, float damage, Object* origin) override;
    void HideHurtObjs();

    Ref<Object> canvas;
    Asset<Template> hurtPrefab;
    Ref<Image> screenDamage;
    float decayFactor = 0.8f;
    BattleDataModel* battleData = nullptr;
    Ref<HurtHUD> hurtUI;
    bool _isLowHealth = false;
    Ref<AudioSource> _lowHealthSource;
    bool _isWuDi = false;
    bool isFirst = true;
    /// Of the red flash, 0 to 0.8.
    float alpha = 0;
    float _chickenTimer = 0;

    /// The participant id of the shrinking circle, which hurts without a sound.
    static constexpr int kCircleUid = 1234;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void OnUseSkill(SkillTypeEnum skill);
    Routine Invincible();
    Routine NeedleHeal();
    void PlayHurtSound(int UID);
    void FollowLowHealth(float hp);
    void Die(int UID);
    /// The killer's name; empty when nobody is credited.
    std::string CreditKill(int UID);
    void FadeFlash(float delta);
    void CheckCircle(float delta);
};

/// How the behaviour trees' attack tasks hurt the player: a plain hit from participant 1.
class BDIDamage : public Component {
public:
    static void Describe(Fields<BDIDamage>& fields);

    void Damage(float amount, Object* origin);
    bool IsAlive() const { return currentHealth > 0; }
    void ResetHealth();

    float startHealth = 100;
    float currentHealth = 0;

private:
    void Awake() override { currentHealth = startHealth; }
};

/// A volume that kills whatever can be hurt and enters it.
class Suicide : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qm
