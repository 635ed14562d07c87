// A world with a floor, and short ways to put things on it.
#pragma once

#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

namespace qm::test {

class PhysicsTest : public WorldTest {
protected:
    static Object& Box(Vec3 center, Vec3 size) {
        Object& box = Make("BoxCollider: {}", {.position = center});
        box.SetLocalScale(size);
        return box;
    }
    static Object& At(Vec3 position, std::string_view yaml) { return Make(yaml, {.position = position}); }

    /// Its top is at height 0.
    Ref<Object> floor = Box({0, -0.5f, 0}, {200, 1, 200});
};

}  // namespace qm::test
