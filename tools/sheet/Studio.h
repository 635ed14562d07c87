// A lit floor and a camera, which takes labelled pictures through the game's renderer.
#pragma once

#include "engine/render/Camera.h"

namespace qm::sheet {

class Studio {
public:
    /// Starts the renderer, with the scenery of the template of that name.
    explicit Studio(const std::string& scenery);

    /// How far from the middle of `bounds` a camera with these angles must stand to see all of it.
    float DistanceFor(const Bounds& bounds, Vec3 angles) const;
    void LayFloorUnder(const Bounds& bounds);
    void Orbit(Vec3 target, Vec3 angles, float distance);
    /// At the origin, looking along z from the height of an eye.
    void StandAtOrigin(float fieldOfView);

    Bitmap Shoot(std::string_view title, std::string_view note);
    /// Without labels or floor.
    Bitmap Shoot();

private:
    Ref<Object> root;
    Ref<Object> floor;
    Ref<Camera> camera;
};

}  // namespace qm::sheet
