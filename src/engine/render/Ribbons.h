// Strips along a row of points: lines, and the trails that moving things leave.
#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Visual.h"

namespace qm {

/// Its curves and its texture's u run from 0 at the first point to 1 at the last.
class Ribbon : public DynamicRenderer {
public:
    static void Describe(Fields<Ribbon>& fields);

    /// In metres.
    Curve width = 0.1f;
    Gradient color = kWhite;
    /// Lies level instead of facing the camera.
    bool flat = false;
    /// Above 0, the texture repeats every so many metres instead of stretching.
    float tile = 0;

protected:
    void BuildAlong(std::span<const Vec3> path, const View& view, Geometry& geometry) const;
};

class LineRenderer : public Ribbon {
public:
    static void Describe(Fields<LineRenderer>& fields);

    std::vector<Vec3> points;
    /// Otherwise the points are in its object's space.
    bool worldSpace = false;

protected:
    void Build(const View& view, Geometry& geometry) const override;
};

/// Its first point is where the object is now. Switching it off clears it.
class TrailRenderer : public Ribbon {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    void Clear() { marks.clear(); }

    /// How long a place stays part of the trail.
    float seconds = 0.5f;
    /// In metres, between the places that it remembers.
    float spacing = 0.1f;

protected:
    void OnDisable() override;
    void Build(const View& view, Geometry& geometry) const override;

private:
    struct Mark {
        Vec3 position;
        float time = 0;
    };

    void Update() override { Record(); }
    void LateUpdate() override { Record(); }
    void Record();

    /// The oldest first.
    std::vector<Mark> marks;
};

}  // namespace qm
