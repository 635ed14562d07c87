// The sky, the light that comes from all around, and the fog.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class Camera;

/// The defaults are a clear afternoon.
struct Atmosphere {
    static void Describe(Fields<Atmosphere>& fields);

    Color zenith = Color::FromBytes(58, 128, 214);
    /// Also the colour of the fog.
    Color horizon = Color::FromBytes(214, 224, 228);
    Color cloudColor = kWhite;
    /// The share of the sky that they cover.
    float clouds = 0.4f;
    /// How brightly stars shine; 0 by day.
    float stars = 0;

    /// What falls on a surface that faces up, and on one that faces down.
    Color skyLight = Color::FromBytes(172, 188, 228);
    Color groundLight = Color::FromBytes(176, 158, 146);

    /// In metres.
    float fogStart = 15;
    float fogEnd = 220;
    /// How much of a thing the fog hides from `fogEnd` on.
    float fogOpacity = 1;

    /// The middle of the square, in x and z, in which shadows are cast. The smaller it is, the sharper they are.
    Vec2 shadowCenter;
    float shadowSize = 120;
    /// Static geometry darkens where it meets the ground at this height.
    float groundHeight = 0;
    float contactShade = 0.5f;
};

/// On a camera's object it serves that camera alone, and anywhere else all other cameras.
class Environment : public Component, public Atmosphere {
public:
    static void Describe(Fields<Environment>& fields) { fields.Include<Atmosphere>(); }

    /// The scene's: of several the latest, and without any the defaults.
    static const Atmosphere& Current();
    static const Atmosphere& For(const Camera& camera);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qm
