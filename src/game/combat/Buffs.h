// Timed effects on one entity: each acts once per interval while its duration lasts and then takes itself off. The
// entity's buff list owns them and updates them once a frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace qm {

class CustomEntityLogic;
class HealthManager;
class MonsterAgent;
class SkinnedMeshRenderer;
class ZombieHealth;
class ZombieModeData;

enum class BuffKind { FreezeBuff = 1, AddHpBuff, SummonBuff, FireBombBuff, ReduceHpBuff };

std::string_view BuffKindName(BuffKind kind);

class BuffBase {
public:
    BuffBase(CustomEntityLogic& owner, BuffKind kind, float duration, float interval, bool additivity);
    virtual ~BuffBase() = default;
    BuffBase(const BuffBase&) = delete;
    BuffBase& operator=(const BuffBase&) = delete;

    virtual void OnAdd();
    virtual void OnUpdate();
    virtual void BuffLogic() {}
    virtual void OnRemove() {}
    /// Restarts the duration; the interval runs on.
    virtual void Reset();

    CustomEntityLogic* m_CustomEntityLogic;
    BuffKind m_BuffKind;
    /// Seconds.
    float m_duration;
    float m_interval;
    bool m_additivity;
    float timerDuration = 0;
    float timerInterval = 0;
};

/// The buff list of the player's body, a zombie, a bot or a fire bomb's flames.
class CustomEntityLogic : public Component {
public:
    static void Describe(Fields<CustomEntityLogic>& fields);

    /// A second buff of a kind that does not add up only restarts the first one.
    void AddBuff(std::unique_ptr<BuffBase> buff);
    void RemoveBuff(BuffBase& buff);
    void RemoveAllBuff();
    void ReFreshBuff();

    std::vector<std::unique_ptr<BuffBase>> m_Buffs;
    Ref<MonsterAgent> monsterAgent;

private:
    void Awake() override;
    void Update() override { ReFreshBuff(); }

    /// Buffs taken off during this frame's update, which may still be running.
    std::vector<std::unique_ptr<BuffBase>> retired;
};

class FreezeBuff : public BuffBase {
public:
    FreezeBuff(CustomEntityLogic& owner, BuffKind kind, float duration, float interval)
        : BuffBase(owner, kind, duration, interval, true) {}
};

/// Heals a zombie or bot by a share of its maximum health each interval.
class AddHpBuff : public BuffBase {
public:
    AddHpBuff(CustomEntityLogic& owner, BuffKind kind, float duration, float interval, float healthPercent)
        : BuffBase(owner, kind, duration, interval, true), _healthPercent(healthPercent) {}
    void OnAdd() override;
    void BuffLogic() override;

    float _healthPercent;
    Ref<ZombieHealth> _zombieHealth;
    float _addHealthPerInterval = 0;
};

/// Summons one zombie in a ring around its owner each interval.
class SummonBuff : public BuffBase {
public:
    SummonBuff(CustomEntityLogic& owner, BuffKind kind, float duration, float interval, Asset<Template> summon,
               float minDistance, float maxDistance)
        : BuffBase(owner, kind, duration, interval, true),
          summon(std::move(summon)),
          _minDistance(minDistance),
          _maxDistance(maxDistance) {}
    void OnAdd() override;
    void BuffLogic() override;
    /// Uniform over the ring's area.
    static Vec2 RingOffset(float minDistance, float maxDistance);

    Asset<Template> summon;
    float _minDistance;
    float _maxDistance;
    const ZombieModeData* _zombieModeData = nullptr;
    /// Of the template's navigation agent, in metres: the room that a summoned zombie needs.
    float agentHeight = 2;
    float agentRadius = 0.4f;

private:
    Vec2 FreeOffset(Vec3 around) const;
    static constexpr int kTries = 12;
};

/// A burning area: whatever can be hurt and stands in it burns for 5 seconds after it last did.
class FireBombBuff : public BuffBase {
public:
    FireBombBuff(CustomEntityLogic& owner, BuffKind kind, float duration, float damage, float interval,
                 LayerMask targetLayers, int uid)
        : BuffBase(owner, kind, duration, interval, true), _targetLayers(targetLayers), _uid(uid), _damage(damage) {}
    void BuffLogic() override;

    LayerMask _targetLayers;
    int _uid;
    float _damage;

private:
    static constexpr float kRadius = 2;
};

/// Burning damage on one victim, with flames on its bones.
class ReduceHpBuff : public BuffBase {
public:
    ReduceHpBuff(CustomEntityLogic& owner, BuffKind kind, float duration, float interval, float damage, bool additivity,
                 int uid)
        : BuffBase(owner, kind, duration, interval, additivity), UID(uid), _damage(damage) {}
    void OnAdd() override;
    void BuffLogic() override;

    int UID;
    float _damage;
    Ref<HealthManager> _Health;
    Ref<SkinnedMeshRenderer> _skin;

private:
    void LightFlames();
};

}  // namespace qm
