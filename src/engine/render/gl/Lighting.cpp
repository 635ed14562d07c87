/*
 * Chooses the lights for a view once, then packs those that reach a given thing into fixed arrays
 * of uniforms, two vectors a light. The constructor filters and orders the candidates, and the two
 * queries rely on that order when the slots run out. It keeps bare pointers to the lights, so a
 * `Lighting` must not outlive them.
 */
#include "engine/render/gl/Lighting.h"

#include <algorithm>

#include "engine/render/Stage.h"

namespace qm::gl {
namespace {

Vec4 Output(const Light& light) { return {Linear(light.color) * light.intensity, 0}; }

bool ReachesInto(const Light& light, const View& view) {
    const Vec3 position = light.Owner().Position();
    return light.range > 0 && view.Sees({position - light.range, position + light.range});
}

}  // namespace

const Light* ShadowCaster() {
    for (const Light* light : SystemOf<Stage>().lights.All()) {
        if (light->shadows && light->kind == Light::Kind::Directional) return light;
    }
    return nullptr;
}

Lighting::Lighting(const View& view) {
    const Light* caster = ShadowCaster();
    for (const Light* light : SystemOf<Stage>().lights.All()) {
        if (light->intensity <= 0) continue;
        if (light->kind == Light::Kind::Directional) {
            // The caster goes first, so that it takes the first slots and becomes `sun` wherever
            // its layers match.
            directional.insert(light == caster ? directional.begin() : directional.end(), light);
        } else if (ReachesInto(*light, view)) {
            points.push_back(light);
        }
    }
    std::ranges::sort(points, {},
                      [&](const Light* light) { return distance(view.position, light->Owner().Position()); });
}

Lighting::Directional Lighting::DirectionalOn(LayerMask layers) const {
    Directional result;
    size_t next = 0;
    for (const Light* light : directional) {
        // Six vectors hold three lights; further ones are dropped.
        if ((light->layers.bits & layers.bits) == 0 || next == result.uniforms.size()) continue;
        if (!result.sun) result.sun = light;
        result.uniforms[next++] = {-light->Owner().Forward(), 0};
        result.uniforms[next++] = Output(*light);
    }
    return result;
}

Lighting::Points Lighting::PointsOn(Layer layer, const Bounds& bounds) const {
    Points result{};
    size_t next = 0;
    for (const Light* light : points) {
        const Vec3 position = light->Owner().Position();
        // The clamp finds the point of the box nearest the light. With a box from 0 to 10 along x
        // and a light at 13, that point is 10, so a range of 4 reaches it and a range of 3 does
        // not.
        const bool reaches = distance(glm::clamp(position, bounds.min, bounds.max), position) < light->range;
        if (!reaches || !light->layers.Has(layer) || next == result.size()) continue;
        // The range is above zero here, since `ReachesInto` turned away the others.
        result[next++] = {position, 1 / (light->range * light->range)};
        result[next++] = Output(*light);
    }
    return result;
}

}  // namespace qm::gl
