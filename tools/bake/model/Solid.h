// The bare geometry of one shape in its own space: boxes, extrusions, lathes, lofts, spheres, tubes and plates.
#pragma once

#include <span>

#include "engine/core/Codec.h"

namespace qm::bake {

struct Solid {
    struct Point {
        Vec3 position{};
        /// The bones that a loft's section names, or null. It points into the shape's source, as `color` does.
        const Data* bone = nullptr;
    };
    struct Face {
        /// Clockwise as seen from outside. The outline may be concave.
        std::vector<int> points;
        bool isBevel = false;
        const Data* color = nullptr;
    };

    std::vector<Vec3> Outline(const Face& face) const;

    std::vector<Point> points;
    std::vector<Face> faces;
};

struct SolidKind {
    /// The key that holds the shape's main measure.
    std::string_view name;
    std::vector<std::string_view> options;
    Solid (*make)(const Data& shape);
};

std::span<const SolidKind> SolidKinds();

/// 0, 1 or 2 for a key that says x, y or z.
int ReadAxis(const Data& shape, std::string_view key, int fallback);

}  // namespace qm::bake
