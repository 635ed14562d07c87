// Raises a horde at a map's spawn points and sends it after a target.
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace qm::proving {

/// The zombies come up by turns at the children of `spawns`, each scattered a little by the seeded random source, and
/// get `target` as their tree's `Target`.
class Horde : public Component {
public:
    static void Describe(Fields<Horde>& fields);

    const std::vector<Ref<Object>>& Members() const { return members; }

    Asset<Template> zombie;
    Ref<Object> spawns;
    Ref<Object> target;
    int count = 30;
    /// How far from its spawn point one may come up, in metres.
    float scatter = 2.5f;

private:
    void Start() override;

    std::vector<Ref<Object>> members;
};

}  // namespace qm::proving
