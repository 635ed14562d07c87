/*
 * Names the obstacle's fields for the component system and registers it with the navigation system
 * while it is switched on, which is where its presence as a post or hole is worked out.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/detail/NavSystem.h"

namespace qm {

QM_COMPONENT(NavObstacle);

void NavObstacle::Describe(Fields<NavObstacle>& fields) {
    fields.Add("shape", &NavObstacle::shape);
    fields.Add("center", &NavObstacle::center);
    fields.Add("size", &NavObstacle::size);
    fields.Add("radius", &NavObstacle::radius);
    fields.Add("height", &NavObstacle::height);
    fields.Add("carve", &NavObstacle::carve);
    fields.Add("carveDelay", &NavObstacle::carveDelay);
}

void NavObstacle::OnEnable() { SystemOf<navigation::NavSystem>().Add(*this); }
void NavObstacle::OnDisable() { SystemOf<navigation::NavSystem>().Remove(*this); }

}  // namespace qm
