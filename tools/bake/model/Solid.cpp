/*
 * Makes the points and faces of one shape from its source. Most makers stack rings of points along
 * y and hand them to `Skin`, which lays them along the chosen axis, joins neighbouring rings, caps
 * the ends and settles which way the faces look. Flat shapes skip the rings and become a single
 * face through `Sheet`. `SolidKinds` ties each maker to the key that calls for it. Bones and
 * colours are passed on as pointers into the source, which must therefore outlive the solid.
 */
#include "bake/model/Solid.h"

#include <algorithm>
#include <numeric>

#include "bake/model/Polygon.h"

namespace qm::bake {
namespace {

constexpr int kY = 1;
constexpr int kZ = 2;
constexpr float kSamePoint = 1e-6f;

using Profile = std::vector<Vec2>;

/// One cross-section. `isBevel` and `color` are about the band from here to the next.
struct Ring {
    std::vector<Vec3> points;
    bool isBevel = false;
    const Data* color = nullptr;
    // Goes to the ring's points and not to a band, so the band between two rings can run from one
    // bone to another.
    const Data* bone = nullptr;
};

/// Shapes are made upright and then laid along their axis.
Vec3 Lay(Vec3 p, int axis) { return axis == kY ? p : axis == kZ ? Vec3(p.x, p.z, p.y) : Vec3(p.y, p.z, p.x); }
// Undoes `Lay`, so that a size given in x, y and z can be read with its height along the axis.
Vec3 Stand(Vec3 p, int axis) { return axis == 0 ? Vec3(p.z, p.x, p.y) : Lay(p, axis); }

Ring MakeRing(const Profile& profile, float height, Vec2 scale = Vec2(1), Vec2 offset = {}) {
    Ring ring;
    for (const Vec2& point : profile) {
        const Vec2 placed = point * scale + offset;
        ring.points.emplace_back(placed.x, height, placed.y);
    }
    return ring;
}

Ring AsBevel(Ring ring) {
    ring.isBevel = true;
    return ring;
}

// Merges neighbouring corners that coincide and drops a face left with fewer than three. A quad
// that ends in a ring of radius zero thus becomes a triangle, and the cap of such a ring vanishes.
void AddFace(Solid& solid, Solid::Face face) {
    const auto same = [&](int a, int b) {
        return distance(solid.points[a].position, solid.points[b].position) < kSamePoint;
    };
    face.points.erase(std::unique(face.points.begin(), face.points.end(), same), face.points.end());
    if (same(face.points.front(), face.points.back())) face.points.pop_back();
    if (face.points.size() >= 3) solid.faces.push_back(std::move(face));
}

// Adds up the pyramids from the origin to each face, so the sum is positive when the faces look
// outwards. A unit cube around the origin gives six times 0.5 * 1 / 3, which is 1.
float SignedVolume(const Solid& solid) {
    float volume = 0;
    for (const Solid::Face& face : solid.faces) {
        const std::vector<Vec3> outline = solid.Outline(face);
        volume += dot(Middle(outline), AreaVector(outline)) / 3;
    }
    return volume;
}

/// Joins rings of equal size, and turns the result right side out whichever way they were written.
Solid Skin(const std::vector<Ring>& rings, int axis, bool open = false) {
    Solid solid;
    for (const Ring& ring : rings) {
        for (const Vec3& point : ring.points) solid.points.push_back({Lay(point, axis), ring.bone});
    }
    const int count = static_cast<int>(rings[0].points.size());
    const int last = static_cast<int>(rings.size()) - 1;
    for (int r = 0; r < last; ++r) {
        for (int i = 0; i < count; ++i) {
            // With 8 points in a ring, r = 1 and i = 7 give a = 15 and b = 8, so the last quad
            // closes the ring.
            const int a = r * count + i;
            const int b = r * count + (i + 1) % count;
            AddFace(solid, {{a, b, b + count, a + count}, rings[r].isBevel, rings[r].color});
        }
    }
    const size_t sides = solid.faces.size();
    std::vector<int> cap(count);
    // Numbered backwards, so that the first cap looks away from the last one.
    std::iota(cap.rbegin(), cap.rend(), 0);
    AddFace(solid, {cap, false, rings.front().color});
    std::iota(cap.begin(), cap.end(), last * count);
    AddFace(solid, {cap, false, rings.back().color});
    // Measured while both caps are on, since an open surface encloses no volume to judge by. In a
    // loop the two caps coincide, face opposite ways and cancel out.
    if (SignedVolume(solid) < 0) {
        for (Solid::Face& face : solid.faces) std::ranges::reverse(face.points);
    }
    if (open) solid.faces.resize(sides);
    return solid;
}

int ReadCount(const Data& shape, std::string_view key, int fallback, int least) {
    const int count = shape.Get(key, fallback);
    if (count < least || count > 256) shape.Fail("'{}' must be from {} to 256", key, least);
    return count;
}

const std::vector<Data>& AtLeast(const Data& list, size_t count) {
    if (list.Items().size() < count) list.Fail("expected a list of at least {}", count);
    return list.Items();
}

template <class T>
std::vector<T> ReadPoints(const Data& list, size_t least) {
    AtLeast(list, least);
    return list.As<std::vector<T>>();
}

/// Of radius 1, with a flat side (not a corner) lowest.
Profile Circle(const Data& shape, int fallbackSides) {
    const int sides = ReadCount(shape, "sides", fallbackSides, 3);
    Profile profile;
    for (int i = 0; i < sides; ++i) {
        // The half step makes the lowest side level: with 8 sides the first angle is 22.5 degrees
        // and the last 337.5, and both points lie at -0.924.
        const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    return profile;
}

/// Always eight points, so that it can be joined to one whose corners are cut otherwise.
Profile CutRectangle(Vec2 half, float cut) {
    // A half size of (1, 0.5) and a cut of 0.2 give (0.8, 0.3), so one corner runs from (1, 0.3)
    // to (0.8, 0.5). With a cut of 0 the points coincide in pairs, and `AddFace` later drops the
    // quads between them.
    const Vec2 in = half - cut;
    return {{half.x, -in.y}, {half.x, in.y},   {in.x, half.y},   {-in.x, half.y},
            {-half.x, in.y}, {-half.x, -in.y}, {-in.x, -half.y}, {in.x, -half.y}};
}

Profile Inset(const Profile& profile, float by) {
    // Tells which way round the profile is written, so that a positive `by` shrinks it in either
    // case.
    const float turn = AreaVector(MakeRing(profile, 0).points).y < 0 ? 1.f : -1.f;
    const auto inward = [&](Vec2 edge) { return Normalized(Vec2(-edge.y, edge.x)) * turn; };
    Profile inset;
    for (size_t i = 0, n = profile.size(); i < n; ++i) {
        const Vec2 before = inward(profile[i] - profile[(i + n - 1) % n]);
        const Vec2 after = inward(profile[(i + 1) % n] - profile[i]);
        // The division makes both edges move by exactly `by`: at a right angle the dot product is
        // 0 and the point moves by `by` in each direction. The floor of 0.4 keeps a very sharp
        // corner from being thrown far off, at the price of a narrower inset there.
        inset.push_back(profile[i] + (before + after) * by / std::max(1 + dot(before, after), 0.4f));
    }
    return inset;
}

/// A prism of `outer`, bevelled to `inner` at both ends, then tapered and leant.
Solid Prism(const Data& shape, const Profile& outer, const Profile& inner, float height, int axis) {
    const float bevel = shape.Get("bevel", 0.f);
    const float half = height / 2;
    if (height <= 0) shape.Fail("a size must be above zero");
    if (bevel < 0 || bevel > half) shape.Fail("the bevel does not fit");
    const auto ring = [&](const Profile& profile, float y) {
        // Runs from 0 at the bottom, which keeps its size and place, to 1 at the top. With a
        // height of 2 and a taper of 0.5, the ring at y = 0 is scaled by 0.75.
        const float t = (y + half) / height;
        return MakeRing(profile, y, Lerp(Vec2(1), shape.Get("taper", Vec2(1)), t), shape.Get("lean", Vec2()) * t);
    };
    if (bevel == 0) return Skin({ring(outer, -half), ring(outer, half)}, axis);
    return Skin(
        {AsBevel(ring(inner, -half)), ring(outer, bevel - half), AsBevel(ring(outer, half - bevel)), ring(inner, half)},
        axis);
}

Solid Box(const Data& shape) {
    const int axis = ReadAxis(shape, "axis", kY);
    const Vec3 size = Stand(shape.At("box").As<Vec3>(), axis);
    const Vec2 half = Vec2(size.x, size.z) / 2.f;
    const float bevel = shape.Get("bevel", 0.f);
    const float corner = shape.Get("corner", bevel);
    if (std::max(bevel, corner) > std::min(half.x, half.y)) shape.Fail("the bevel does not fit");
    // When corner and bevel are equal the inner rectangle has sharp corners, so the bevelled band
    // narrows to a triangle at each of them.
    const Profile inner = CutRectangle(half - bevel, std::max(corner - bevel, 0.f));
    Solid solid = Prism(shape, CutRectangle(half, corner), inner, size.y, axis);
    // The cut corners lie between an odd point of the outline and the next.
    for (Solid::Face& face : solid.faces) {
        // Both rings and caps count eight points to a ring, so the remainder is a place on the
        // outline and the quotient is the ring. The quad over points 3 and 4 has an odd low of 3,
        // and the one over 7 and 0 shows a difference of 7.
        const auto [low, high] = std::minmax(face.points[0] % 8, face.points[2] % 8);
        const bool isSide = face.points[0] / 8 != face.points[2] / 8;
        face.isBevel |= corner > 0 && isSide && (low % 2 == 1 || high - low == 7);
    }
    return solid;
}

Solid Cylinder(const Data& shape) {
    const auto size = shape.At("cylinder").As<Vec2>();
    Profile outer = Circle(shape, 8);
    // Scaled before the inset, so that the bevel is a length and not a share of the radius.
    for (Vec2& point : outer) point *= size.x;
    return Prism(shape, outer, Inset(outer, shape.Get("bevel", 0.f)), size.y, ReadAxis(shape, "axis", kY));
}

Solid Extrusion(const Data& shape) {
    const Profile outer = ReadPoints<Vec2>(shape.At("extrude"), 3);
    const Profile inner = Inset(outer, shape.Get("bevel", 0.f));
    return Prism(shape, outer, inner, shape.At("depth").As<float>(), ReadAxis(shape, "axis", kZ));
}

/// The numbers of a lathe's or loft's row. A map at its end changes what `marks` carries on to later rows.
std::vector<float> ReadRow(const Data& row, size_t least, Ring& marks) {
    std::vector<float> numbers;
    for (const Data& item : row.Items()) {
        if (!item.IsMap()) {
            numbers.push_back(item.As<float>());
            continue;
        }
        item.AllowOnly({"bone", "color", "tilt"});
        if (const Data* bone = item.Find("bone")) marks.bone = bone;
        if (const Data* color = item.Find("color")) marks.color = color;
    }
    if (numbers.size() < least) row.Fail("expected at least {} numbers", least);
    return numbers;
}

Solid Lathe(const Data& shape) {
    const Profile circle = Circle(shape, 8);
    std::vector<Ring> rings;
    // Kept across the rows, so that a bone or colour lasts until a later row changes it.
    Ring ring;
    for (const Data& row : AtLeast(shape.At("lathe"), 2)) {
        const std::vector<float> numbers = ReadRow(row, 2, ring);
        ring.points = MakeRing(circle, numbers[1], Vec2(numbers[0])).points;
        rings.push_back(ring);
    }
    // When the last row repeats the first, the surface closes on itself and caps would only lie
    // inside it.
    const bool isLoop = rings.front().points == rings.back().points;
    return Skin(rings, ReadAxis(shape, "axis", kY), shape.Get("open", isLoop));
}

/// One unit wide and deep.
Profile LoftOutline(const Data& shape) {
    if (const Data* outline = shape.Find("outline")) return ReadPoints<Vec2>(*outline, 3);
    if (const Data* corner = shape.Find("corner")) return CutRectangle(Vec2(0.5f), corner->As<float>());
    Profile circle = Circle(shape, 8);
    Vec2 extent{};
    for (const Vec2& point : circle) extent = glm::max(extent, glm::abs(point));
    for (Vec2& point : circle) point /= 2.f * extent;
    return circle;
}

Solid Loft(const Data& shape) {
    const Profile outline = LoftOutline(shape);
    std::vector<Ring> rings;
    Ring ring;
    for (const Data& row : AtLeast(shape.At("loft"), 2)) {
        std::vector<float> n = ReadRow(row, 3, ring);
        // The two offsets may be left out and become zero; numbers past the fifth are cut off.
        n.resize(5);
        const float slope = std::tan(Radians(row.Items().back().Get("tilt", 0.f)));
        ring.points = MakeRing(outline, n[0], {n[1], n[2]}, {n[3], n[4]}).points;
        // Leans the section by moving points up or down only, so its outline seen along the axis
        // stays the same. At 45 degrees a point 0.5 beyond the centre rises by 0.5, while the
        // centre keeps its height.
        for (Vec3& point : ring.points) point.y += (point.z - n[4]) * slope;
        rings.push_back(ring);
    }
    return Skin(rings, ReadAxis(shape, "axis", kY), shape.Get("open", false));
}

Solid Sphere(const Data& shape) {
    const int axis = ReadAxis(shape, "axis", kY);
    const Vec3 radius = Stand(shape.At("sphere").As<Vec3>(), axis);
    const Profile circle = Circle(shape, 8);
    const int bands = ReadCount(shape, "rings", std::max(static_cast<int>(circle.size()) / 2, 2), 2);
    // The rings start at the top pole, where the radius is zero. A half sphere stops at the
    // equator, and the last cap closes it with a flat face.
    const float sweep = shape.Get("half", false) ? kPi / 2 : kPi;
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float angle = sweep * static_cast<float>(i) / static_cast<float>(bands);
        rings.push_back(MakeRing(circle, std::cos(angle) * radius.y, Vec2(radius.x, radius.z) * std::sin(angle)));
    }
    return Skin(rings, axis);
}

Solid Tube(const Data& shape) {
    const std::vector<Vec3> path = ReadPoints<Vec3>(shape.At("tube"), 2);
    const Data& radius = shape.At("radius");
    if (radius.IsList() && radius.Items().size() != path.size()) radius.Fail("expected one radius for each point");
    const Profile circle = Circle(shape, 6);
    Vec3 heading = Normalized(path[1] - path[0]);
    // The second direction must not run along the heading, so a nearly vertical start uses forward
    // instead of up.
    Quat frame = LookRotation(heading, std::abs(heading.y) > 0.9f ? kForward : kUp);
    std::vector<Ring> rings(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 next = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : heading;
        const Vec3 mitre = Normalized(heading + next);
        // Refuses a turn of more than about 168 degrees, where the division by this product below
        // would stretch the corner without measure.
        if (dot(mitre, heading) < 0.1f) shape.Fail("the path stands still or doubles back");
        const float size = (radius.IsList() ? radius.Items()[i] : radius).As<float>();
        for (const Vec2& point : circle) {
            const Vec3 offset = frame * Vec3(point * size, 0);
            // Slides the point along the heading onto the plane that halves the bend, so both
            // straight pieces keep their thickness. Turning from x to y, an offset of (0, 1, 0)
            // becomes (-1, 1, 0).
            rings[i].points.push_back(path[i] + offset - heading * dot(offset, mitre) / dot(heading, mitre));
        }
        // Carries the frame along by the turn of the path itself instead of looking up a new one,
        // so the sides do not twist from point to point.
        frame = FromToRotation(heading, next) * frame;
        heading = next;
    }
    return Skin(rings, kY, shape.Get("open", false));
}

Solid Sheet(const std::vector<Vec3>& outline) {
    Solid solid;
    for (const Vec3& point : outline) solid.points.push_back({point});
    std::vector<int> all(outline.size());
    std::iota(all.begin(), all.end(), 0);
    AddFace(solid, {all});
    return solid;
}

Solid Plate(const Data& shape) {
    const Data& plate = shape.At("plate");
    const bool isOutline = AtLeast(plate, 2)[0].IsList();
    const Profile profile =
        isOutline ? ReadPoints<Vec2>(plate, 3) : CutRectangle(plate.As<Vec2>() / 2.f, shape.Get("corner", 0.f));
    const int axis = ReadAxis(shape, "axis", kZ);
    std::vector<Vec3> outline = MakeRing(profile, 0).points;
    for (Vec3& point : outline) point = Lay(point, axis);
    // Makes the plate look along the positive axis, whichever way round its outline was written.
    if (AreaVector(outline)[axis] < 0) std::ranges::reverse(outline);
    return Sheet(outline);
}

// The order of the points is kept, so it decides which side the face looks to.
Solid FreeFace(const Data& shape) { return Sheet(ReadPoints<Vec3>(shape.At("face"), 3)); }

}  // namespace

std::vector<Vec3> Solid::Outline(const Face& face) const {
    std::vector<Vec3> outline;
    for (const int index : face.points) outline.push_back(points[index].position);
    return outline;
}

std::span<const SolidKind> SolidKinds() {
    static const SolidKind kKinds[] = {
        {"box", {"axis", "bevel", "corner", "taper", "lean"}, Box},
        {"cylinder", {"axis", "bevel", "sides", "taper", "lean"}, Cylinder},
        {"extrude", {"axis", "bevel", "depth", "taper", "lean"}, Extrusion},
        {"lathe", {"axis", "sides", "open"}, Lathe},
        {"loft", {"axis", "sides", "corner", "outline", "open"}, Loft},
        {"sphere", {"axis", "sides", "rings", "half"}, Sphere},
        {"tube", {"radius", "sides", "open"}, Tube},
        {"plate", {"axis", "corner"}, Plate},
        {"face", {}, FreeFace},
    };
    return kKinds;
}

int ReadAxis(const Data& shape, std::string_view key, int fallback) {
    const Data* axis = shape.Find(key);
    if (!axis) return fallback;
    if (axis->Text() != "x" && axis->Text() != "y" && axis->Text() != "z") axis->Fail("expected x, y or z");
    // The whole text was compared above, so one letter is enough here: 'z' - 'x' is 2.
    return axis->Text()[0] - 'x';
}

}  // namespace qm::bake
