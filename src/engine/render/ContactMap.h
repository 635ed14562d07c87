// A plan of a map, seen from above, of how near each spot of ground is to something that stands on it.
#pragma once

#include "engine/render/Mesh.h"

namespace qm {

class ContactMap {
public:
    /// `area` is a square in x and z.
    ContactMap(const Area& area, float groundHeight);

    /// The mesh is in the world's space.
    void Add(const Mesh& mesh);
    /// Red is high at the foot of a long wall and low around a post. x runs along a row, and z down the rows.
    Bitmap Finish() &&;

private:
    void AddTriangle(const std::array<Vec3, 3>& corners);
    void AddEdge(Vec2 from, Vec2 to);

    Area area;
    float cutHeight;
    int side;
    /// The length of wall in each texel, in texels.
    std::vector<float> walls;
};

}  // namespace qm
