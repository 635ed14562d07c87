// Thrown skills: the item that the player holds for a throw, which throws one grenade and hands the gun back, and
// the grenade itself, which flies, waits for its fuse and then acts by its kind. Bots throw the same grenades.
#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "game/combat/WeaponScript.h"
#include "game/data/ArmoryData.h"
#include "game/data/DataModel.h"
#include "game/data/PropValues.h"

namespace qm {

class CapsuleCollider;
class RigidBody;

enum class GrenadeType { Frag, Fire, Freeze, Smoke };

/// The values at the owned level of the first skill of a kind; zeros when the table has none.
SkillPropValue KindSkillValues(SkillTypeEnum kind);

/// A grenade, smoke, freeze or fire bomb in the player's hands for one throw.
class ItemScript : public WeaponScript {
public:
    static void Describe(Fields<ItemScript>& fields);

    void TakeDown() override;
    /// From 2 for a look 50 degrees down to 25 for one 50 degrees up or more.
    static float ThrowPower(float armsPitch);
    /// Where a body launched from `start` with the throw's velocity is after `seconds`.
    static Vec3 ComputePositionAtTimeAhead(Vec3 start, Vec3 velocity, float seconds);
    /// Points of the throw's path, every 0.05 s, held at the first that touches `layer`.
    std::vector<Vec3> ShowGrenadeTrajectory(bool enable, Vec3 startPoint) const;

    bool isThrow = false;
    bool isAim = false;
    bool isEquiping = false;
    Ref<Object> GrenadeSpawn;
    LayerMask layer = kAllLayers;
    /// In the main camera's space.
    Vec3 direction{0, 0.3f, 1};
    GrenadeType grenadeType = GrenadeType::Frag;
    float power = 0;
    LayerMask _targetLayers;
    Ref<Object> _arms;

protected:
    void Start() override;
    void OnEnable() override;

private:
    Routine EndTakeUp();
    Routine Throw();
    Vec3 LaunchVelocity() const;

    static constexpr float kLevelPitch = 50;  // degrees below level that give the weakest throw
};

/// A thrown grenade: physics until its fuse has burnt, then its effect where it lies.
class GrenadeScript : public Component {
public:
    static void Describe(Fields<GrenadeScript>& fields);

    void Explode();

    int id = 0;
    /// Seconds.
    float grenadeTimer = 2;
    /// Seconds after it is made that it stops passing through things; a bot's grenade is solid at once.
    float solidAfter = 0.1f;
    Asset<Template> explosion;
    std::vector<SkillData> _skillDatas;
    Vec3 direction;
    float dirPower = 0;
    GrenadeType grenadeType = GrenadeType::Frag;
    Ref<Object> effect;
    LayerMask _targetLayers;
    LayerMask _floorLayers = kAllLayers;
    bool _isEnemy = false;
    float _damage = 0;

protected:
    void Start() override;

private:
    Routine Fuse();
    Routine TurnSolid();
    void Frag(const SkillPropValue& values) const;
    void Fire(const SkillPropValue& values) const;
    void Freeze(const SkillPropValue& values) const;
    SkillPropValue ValuesOf(SkillTypeEnum kind) const;

    static constexpr float kFloorReach = 1;  // metres below a fire or smoke bomb
    static constexpr float kHeadShotRatio = 3;
    static constexpr float kBurnInterval = 0.2f;  // seconds
};

}  // namespace qm
