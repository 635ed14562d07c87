// Picks the lights that fall on a thing, in the form that the shaders take.
#pragma once

#include <array>

#include "engine/render/Light.h"
#include "engine/render/View.h"

namespace qm::gl {

inline constexpr int kMostPointLights = 4;

/// The live directional light that casts shadows; null when there is none.
const Light* ShadowCaster();

class Lighting {
public:
    struct Directional {
        /// Null when none shines on these layers.
        const Light* sun = nullptr;
        /// For each, the way towards it and its linear colour.
        std::array<Vec4, 6> uniforms{};
    };
    /// For each, its position with 1 / range², and its linear colour.
    using Points = std::array<Vec4, 2 * kMostPointLights>;

    /// Keeps the lights that matter to this view.
    explicit Lighting(const View& view);

    Directional DirectionalOn(LayerMask layers) const;
    /// Those nearest the camera win. All zero when none reaches it.
    Points PointsOn(Layer layer, const Bounds& bounds) const;

private:
    std::vector<const Light*> directional;
    std::vector<const Light*> points;
};

/// By the same square law as the shaders use.
inline Vec3 Linear(Color color) { return Vec3(color.ToVector() * color.ToVector()); }

}  // namespace qm::gl
