// A roadside prop that a car breaks: hit hard enough, it drops its own collider and every piece of it comes loose,
// until the pieces settle where they lie and are scenery again.
#pragma once

#include "engine/physics/Collider.h"

namespace qm {

/// Its own solid box collider stands for the whole; each piece below it that shows a mesh becomes a body of its own.
/// A trigger box of its own, a little larger, lets it break in the step before a fast car would strike it: the solid
/// collider would stop the car dead in that step, though it is about to give way.
class DamageItem : public Component {
public:
    static void Describe(Fields<DamageItem>& fields);

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override { BreakIfStruck(other); }
    void OnTriggerStay(Collider& other) override { BreakIfStruck(other); }

    /// Metres a second, at which a car breaks it.
    float damageVelocity = 30;
    /// Seconds for which the pieces are loose.
    float releaseTime = 10;
    /// Its own object and all below it, as they were when it came up.
    std::vector<Ref<Object>> childs;
    /// Lets the car's body pass through the loose pieces; its wheels always do.
    bool ignoreCarCollision = true;

protected:
    void Awake() override;

private:
    /// When a car that is fast enough would meet the solid collider within the next step.
    void BreakIfStruck(Collider& other);
    Ref<BoxCollider> Solid() const;
    void Break(Collider& car);
    void Loosen(Object& piece, Collider& car);
    Routine Release();
    std::vector<Ref<Object>> Pieces() const;

    RoutineHandle release;
    static constexpr float kPieceMass = 100;  // kilograms
};

}  // namespace qm
