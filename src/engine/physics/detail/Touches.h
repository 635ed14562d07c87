// Turns the pairs that touch in each fixed step into the enter, stay and exit hooks.
#pragma once

#include <set>

#include "engine/physics/detail/Space.h"

namespace qm::physics {

struct Contact {
    Vec3 point;
    // Both as the first of the pair sees them.
    Vec3 normal;
    Vec3 relativeVelocity;
};

struct Touch {
    /// Without a contact, one of them is a trigger.
    Touch(Collider& one, Collider& other, std::optional<Contact> contact = {});
    bool operator<(const Touch& other) const { return key < other.key; }

    Ref<Collider> first;
    Ref<Collider> second;
    std::optional<Contact> contact;
    /// The two serials, lower first, and whether there is a contact.
    std::tuple<uint64_t, uint64_t, bool> key;
};

/// Adds what is inside each trigger. Scenery is not news to a trigger that stands still.
void FindTriggerTouches(Space& space, std::set<Touch>& touches);

class Touches {
public:
    void Report(const std::set<Touch>& touches);
    /// Ends the touches of colliders that are no longer live, while they can still be named.
    void EndDead();

private:
    std::set<Touch> current;
};

}  // namespace qm::physics
