// What the enemy's body knows of its one attack component: the set-up gives damage, repeat delay and reach, and the
// agent asks whether it is ready before it fires it at the current target.
#pragma once

#include <memory>

#include "engine/scene/Object.h"

namespace qm {

struct SportPlayerInfo;

class IAttackAgent {
public:
    virtual ~IAttackAgent() = default;

    /// `m_Span` in seconds; `pInfo` is a bot's participant record, or null.
    virtual void SetAttackData(float m_Damage, float m_Span, float m_Range,
                               const std::shared_ptr<SportPlayerInfo>& pInfo) = 0;
    virtual float AttackDistance() const = 0;
    virtual bool CanAttack() const = 0;
    /// Degrees.
    virtual float AttackAngle() const = 0;
    virtual void Attack(Object* target) = 0;
};

}  // namespace qm
