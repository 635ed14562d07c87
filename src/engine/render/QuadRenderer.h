// A flat picture in the world: a blob shadow, a bullet hole, a glow.
#pragma once

#include "engine/render/Visual.h"

namespace qm {

class QuadRenderer : public DynamicRenderer {
public:
    /// `Forward` stands in its object's x and y; `Up` lies in its x and z; `Camera` turns to face whoever looks.
    enum class Facing { Forward, Up, Camera };

    static void Describe(Fields<QuadRenderer>& fields);

    /// In metres, before its object's scale.
    Vec2 size{1, 1};
    Color color = kWhite;
    Facing facing = Facing::Forward;

protected:
    void Build(const View& view, Geometry& geometry) const override;
};

}  // namespace qm
