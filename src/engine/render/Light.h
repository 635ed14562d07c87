// A source of light.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

/// A directional one shines along its object's forward axis. For each layer the one that casts shadows, or else the
/// first, is the sun, and up to two more fill in.
class Light : public Component {
public:
    enum class Kind { Directional, Point };

    static void Describe(Fields<Light>& fields);

    Kind kind = Kind::Directional;
    Color color = kWhite;
    float intensity = 1;
    /// Where a point light has faded to nothing, in metres.
    float range = 10;
    /// What it shines on.
    LayerMask layers = kAllLayers;
    /// For one directional light of a scene: static geometry casts its shadows.
    bool shadows = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qm
