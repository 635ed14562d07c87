/*
 * Instantiates the zombies below the component's own object when it starts, scatters them round
 * the spawn points and hands each one's behaviour tree the target.
 */
#include "proving/Horde.h"

#include "engine/ai/BehaviourTree.h"
#include "engine/core/Random.h"

namespace qm::proving {

QM_COMPONENT(Horde);

void Horde::Describe(Fields<Horde>& fields) {
    fields.Require("zombie", &Horde::zombie);
    fields.Require("spawns", &Horde::spawns);
    fields.Require("target", &Horde::target);
    fields.Add("count", &Horde::count);
    fields.Add("scatter", &Horde::scatter);
}

void Horde::Start() {
    const std::vector<Ref<Object>> points = spawns->Children();
    // Without spawn points nothing is raised, which also keeps the modulo below from dividing by
    // zero.
    for (int i = 0; i < count && !points.empty(); ++i) {
        const Vec2 shift = Random.InsideUnitCircle() * scatter;
        // The index wraps round: with 4 points, zombie 5 comes up at point 1.
        const Vec3 at = points[i % points.size()]->Position() + Vec3(shift.x, 0, shift.y);
        Object& member = Instantiate(zombie, {.parent = Owner(), .position = at});
        member.GetBelow<BehaviourTree>()->SetVariable("Target", target.Get());
        members.emplace_back(member);
    }
}

}  // namespace qm::proving
