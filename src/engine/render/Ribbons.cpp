/*
 * Turns a row of points into a strip of quads, with two vertices for each point. A line hands over
 * its own points, in world space; a trail records where its object has been and hands over those
 * places, the newest first. Both go through `BuildAlong`, which turns the strip toward the view
 * unless it is flat.
 */
#include "engine/render/Ribbons.h"

namespace qm {

QM_COMPONENT(LineRenderer);
QM_COMPONENT(TrailRenderer);

void Ribbon::Describe(Fields<Ribbon>& fields) {
    fields.Include<DynamicRenderer>();
    fields.Add("width", &Ribbon::width);
    fields.Add("color", &Ribbon::color);
    fields.Add("flat", &Ribbon::flat);
    fields.Add("tile", &Ribbon::tile);
}

void Ribbon::BuildAlong(std::span<const Vec3> path, const View& view, Geometry& geometry) const {
    float total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += distance(path[i - 1], path[i]);
    // No points, one point or only equal points give no length, and the share below would divide
    // by zero.
    if (total == 0) return;
    float travelled = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 arriving = i > 0 ? path[i] - path[i - 1] : kZero;
        const Vec3 leaving = i + 1 < path.size() ? path[i + 1] - path[i] : kZero;
        travelled += length(arriving);
        const float share = travelled / total;
        const Vec3 normal = flat ? kUp : view.position - path[i];
        // Both directions are normalized before they are added, so at a bend a long segment counts
        // no more than a short one.
        const Vec3 side =
            Normalized(cross(Normalized(arriving) + Normalized(leaving), normal)) * (width.Evaluate(share) / 2);
        // On a path of 10 metres, a tile of 2 takes u from 0 to 5.
        const float u = tile > 0 ? travelled / tile : share;
        const Pixel pixel = Pixel::From(color.Evaluate(share));
        const auto next = static_cast<uint32_t>(geometry.vertices.size());
        geometry.vertices.insert(geometry.vertices.end(),
                                 {{path[i] + side, {u, 0}, pixel}, {path[i] - side, {u, 1}, pixel}});
        // With `next` at 2, the quad back to the point before is 0, 2, 3 and 0, 3, 1.
        if (i > 0)
            geometry.indices.insert(geometry.indices.end(), {next - 2, next, next + 1, next - 2, next + 1, next - 1});
    }
}

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Include<Ribbon>();
    fields.Add("points", &LineRenderer::points);
    fields.Add("worldSpace", &LineRenderer::worldSpace);
}

void LineRenderer::Build(const View& view, Geometry& geometry) const {
    std::vector<Vec3> path = points;
    for (Vec3& point : path) point = worldSpace ? point : Owner().ToWorld(point);
    BuildAlong(path, view, geometry);
}

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Include<Ribbon>();
    fields.Add("seconds", &TrailRenderer::seconds);
    fields.Add("spacing", &TrailRenderer::spacing);
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    // Otherwise an object that is soon enabled elsewhere would draw a strip from its old place.
    Clear();
}

// It runs before tweens move the object as well as after, so that a tracer's trail begins at the muzzle.
void TrailRenderer::Record() {
    // Old marks go first, so that when none is left the present place is marked at once, however
    // near.
    std::erase_if(marks, [this](const Mark& mark) { return Time::Now() - mark.time > seconds; });
    const Vec3 position = Owner().Position();
    if (marks.empty() || distance(marks.back().position, position) > spacing) marks.push_back({position, Time::Now()});
}

void TrailRenderer::Build(const View& view, Geometry& geometry) const {
    std::vector<Vec3> path{Owner().Position()};
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
        // Equal neighbours are skipped, as a segment without length has no direction.
        if (mark->position != path.back()) path.push_back(mark->position);
    }
    BuildAlong(path, view, geometry);
}

}  // namespace qm
