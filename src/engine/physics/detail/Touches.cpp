/*
 * Finds what overlaps each trigger and turns the touches of a step into hooks. A Touch puts its
 * pair in a fixed order, so the same pair has the same key in each step, and Report compares the
 * new set with the last one to tell enter, stay and exit apart. EndDead sends the exits of
 * colliders that went dead in between. Hooks may switch colliders off, so liveness is checked
 * again as the telling goes on.
 */
#include "engine/physics/detail/Touches.h"

#include <algorithm>

#include "engine/physics/CharacterMover.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Gap.h"

namespace qm::physics {
namespace {

// Indexes both arrays of hooks below, so their order must match.
enum Stage { kEnter, kStay, kExit };

constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                     &Component::OnCollisionExit};

Contact Reversed(const Contact& contact) { return {contact.point, -contact.normal, -contact.relativeVelocity}; }

bool IsMobile(const Proxy& proxy) {
    return proxy.hasMoved || proxy.collider.Body() || dynamic_cast<const CharacterMover*>(&proxy.collider);
}

bool AreOneThing(const Collider& a, const Collider& b) {
    // The first test of the body keeps two colliders without one from passing as parts of the same
    // thing.
    return &a.Owner() == &b.Owner() || (a.Body() && a.Body() == b.Body());
}

bool IsLive(const Touch& touch) {
    return touch.first && touch.second && touch.first->IsLive() && touch.second->IsLive();
}

void Tell(const Object& object, Collider& other, const std::optional<Contact>& contact, Stage stage) {
    for (int i = 0, count = object.ComponentCount(); i < count; ++i) {
        Component& component = object.ComponentAt(i);
        // Asked anew for each component, as an earlier hook may have switched this one off.
        if (!component.IsLive()) continue;
        if (contact) {
            const Collision collision{other, contact->point, contact->normal, contact->relativeVelocity};
            component.Guard("A collision hook", [&] { (component.*kCollisionHooks[stage])(collision); });
        } else {
            component.Guard("A trigger hook", [&] { (component.*kTriggerHooks[stage])(other); });
        }
    }
}

void TellSide(const Collider& own, Collider& other, const std::optional<Contact>& contact, Stage stage) {
    const Ref<RigidBody> body = own.Body();
    Tell(own.Owner(), other, contact, stage);
    // The body's object hears of touches on its child colliders too, but not twice when it owns
    // the collider itself.
    if (body && &body->Owner() != &own.Owner()) Tell(body->Owner(), other, contact, stage);
}

void TellBoth(const Touch& touch, Stage stage) {
    if (!touch.first || !touch.second) return;
    TellSide(*touch.first, *touch.second, touch.contact, stage);
    TellSide(*touch.second, *touch.first, touch.contact ? std::optional(Reversed(*touch.contact)) : std::nullopt,
             stage);
}

}  // namespace

Touch::Touch(Collider& one, Collider& other, std::optional<Contact> how) : first(one), second(other), contact(how) {
    // With serials 7 and 3 the pair is swapped, the normal and velocity are turned round, and the
    // key starts with 3, 7.
    if (Proxy::Of(one).serial > Proxy::Of(other).serial) {
        std::swap(first, second);
        if (contact) contact = Reversed(*contact);
    }
    key = {Proxy::Of(*first).serial, Proxy::Of(*second).serial, contact.has_value()};
}

void FindTriggerTouches(Space& space, std::set<Touch>& touches) {
    for (Proxy* trigger : space.All()) {
        Collider& own = trigger->collider;
        // All gives proxies as they were, so the shape is read only after Refreshed. A surface
        // finds nothing as a trigger itself, though a convex trigger can still find it.
        if (!own.IsTrigger() || own.IsHitBox() || !trigger->Refreshed().shape || !trigger->shape->Convex()) continue;
        const bool isMobile = IsMobile(*trigger);
        for (const Proxy* other : space.Near(trigger->bounds, {.triggers = true})) {
            if (other == trigger || !(isMobile || IsMobile(*other))) continue;
            if (!own.CanCollideWith(other->collider) || AreOneThing(own, other->collider)) continue;
            // Two triggers may find each other, but both finds make the same key and the set keeps
            // one.
            if (Overlaps(*trigger->shape->Convex(), trigger->pose, trigger->bounds, *other))
                touches.emplace(own, other->collider);
        }
    }
}

void Touches::Report(const std::set<Touch>& touches) {
    const std::set<Touch> before = std::exchange(current, {});
    for (const Touch& touch : before) {
        if (!touches.contains(touch)) TellBoth(touch, kExit);
    }
    for (const Touch& touch : touches) {
        // An earlier hook may have switched one of them off: then it neither enters nor, later, leaves.
        const bool isKnown = before.contains(touch);
        const bool isLive = IsLive(touch);
        // A known touch that died stays in `current`, so that EndDead can still send its exit. One
        // that is new and dead is left out and gets no hook.
        if (isKnown || isLive) current.insert(touch);
        if (isLive) TellBoth(touch, isKnown ? kStay : kEnter);
    }
}

void Touches::EndDead() {
    std::vector<Touch> ended;
    std::ranges::remove_copy_if(current, std::back_inserter(ended), IsLive);
    // All are erased before the first hook runs, so a hook that leads back here cannot end a touch
    // twice.
    for (const Touch& touch : ended) current.erase(touch);
    for (const Touch& touch : ended) TellBoth(touch, kExit);
}

}  // namespace qm::physics
