/*
 * Draws a random starting point and direction for the chosen shape, built around `kForward` and
 * then turned onto the axis where the shape needs it.
 */
#include "engine/particles/Emitter.h"

namespace qm {

void Emitter::Describe(Fields<Emitter>& fields) {
    fields.Add("shape", &Emitter::shape);
    fields.Add("radius", &Emitter::radius);
    fields.Add("angle", &Emitter::angle);
    fields.Add("box", &Emitter::box);
    fields.Add("axis", &Emitter::axis);
    fields.Add("fromEdge", &Emitter::fromEdge);
}

Ray Emitter::Draw(RandomSource& random) const {
    const Quat toAxis = FromToRotation(kForward, axis);
    if (shape == Shape::Box) {
        const Vec3 corner{random.Value(), random.Value(), random.Value()};
        return {(corner - 0.5f) * box, toAxis * kForward};
    }
    if (shape == Shape::Cone || shape == Shape::Circle) {
        const Vec3 inside(random.InsideUnitCircle(), 0);
        const Vec3 outward = Normalized(inside);
        const Vec3 point = fromEdge ? outward : inside;
        // With an angle of 20, a point halfway to the rim tilts by 10 degrees, and one at the
        // centre flies straight along the axis.
        const float tilt = Radians(shape == Shape::Circle ? 90 : angle * length(point));
        return {toAxis * point * radius, toAxis * (outward * std::sin(tilt) + kForward * std::cos(tilt))};
    }
    Vec3 direction = random.OnUnitSphere();
    if (shape == Shape::Hemisphere && dot(direction, axis) < 0) direction = -direction;
    // The cube root spreads the points evenly through the volume; a plain random distance would
    // crowd them around the centre.
    return {direction * radius * (fromEdge ? 1 : std::cbrt(random.Value())), direction};
}

}  // namespace qm
