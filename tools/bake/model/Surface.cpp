/*
 * Works out the place, normal, colour and binding of each corner of a solid's faces. `Surface`
 * shifts the points first; a `Finisher` then gathers bounds, face normals and brightness once and
 * builds the facets face by face. Sides, gradients and smoothing are judged in the shape's own
 * space, while the cuts into convex pieces and along the grid work on corners that the matrix has
 * already placed. `Palette` follows colour names until it reaches a plain colour.
 */
#include "bake/model/Surface.h"

#include <algorithm>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "bake/model/Polygon.h"
#include "bake/model/Scope.h"

namespace qm::bake {
namespace {

constexpr int kLongestAlias = 16;
constexpr float kSmoothDegrees = 65;
// Cosines: a face is dropped only when it looks nearly straight at a side, but painted when it looks mostly there.
constexpr float kDropped = 0.9f;
constexpr float kPainted = 0.7f;

Vec3 SideDirection(std::string_view name, const Data& user) {
    static const OrderedMap<std::string_view, Vec3> kSides{{"right", kRight}, {"left", -kRight},   {"top", kUp},
                                                           {"bottom", -kUp},  {"front", kForward}, {"back", -kForward}};
    const Vec3* direction = kSides.Find(name);
    if (!direction) user.Fail("'{}' is none of left, right, top, bottom, front, back", name);
    return *direction;
}

Vec3 Direction(Vec3 vector) { return vector == kZero ? kZero : glm::normalize(vector); }

Vec4 Brightened(Vec4 color, float by) { return {glm::min(Vec3(color) * by, kOne), color.a}; }

// A result of 2 lies above any cosine and means no smoothing. `true` stands for 65 degrees, a
// cosine of about 0.42, so the sides of an eight-sided cylinder, 45 degrees apart, blend while
// those of a cube stay sharp.
float SmoothCosine(const Data& style) {
    const Data* smooth = style.Find("smooth");
    if (!smooth || smooth->Text() == "false") return 2;
    return std::cos(Radians(smooth->Text() == "true" ? kSmoothDegrees : smooth->As<float>()));
}

// The shift depends only on position and seed, so points at exactly the same spot move together
// and leave no gap. The seed is the shape's place, which makes copies elsewhere differ. Each
// coordinate moves by at least -`by` and less than `by`.
void Roughen(Solid& solid, float by, Vec3 seed) {
    for (Solid::Point& point : solid.points) {
        const Vec3 at = point.position + seed;
        point.position += (Vec3(Scatter(at), Scatter(at + kRight), Scatter(at + kUp)) * 2.f - 1.f) * by;
    }
}

class Finisher {
public:
    Finisher(const Solid& solid, const Data& shape, const Setting& setting, const Palette& palette,
             const Skeleton& skeleton)
        : solid(solid), shape(shape), setting(setting), style(setting.style), palette(palette), skeleton(skeleton) {
        for (const Solid::Point& point : solid.points) bounds.Add(point.position);
        for (const Solid::Face& face : solid.faces) normals.push_back(Direction(AreaVector(solid.Outline(face))));
        // Needs the bounds from above. The placed centre is the seed, so a shape keeps its shade
        // from bake to bake; a `vary` of 0.1 gives a brightness between 0.9 and 1.1.
        brightness += (Scatter(TransformPoint(setting.matrix, bounds.Center())) * 2 - 1) * style.Get("vary", 0.f);
    }

    std::vector<Facet> Run() const {
        std::vector<Facet> facets;
        for (size_t face = 0; face < solid.faces.size(); ++face) {
            if (normals[face] == kZero || IsDropped(normals[face])) continue;
            for (const Facet& piece : ConvexPieces(MakeFacet(face))) {
                std::ranges::move(CutAlongGrid(piece, style.Get("grid", kZero)), std::back_inserter(facets));
            }
        }
        return facets;
    }

private:
    bool IsDropped(Vec3 normal) const {
        const Data* drop = shape.Find("drop");
        if (!drop) return false;
        const auto faces = [&](const Data& side) { return dot(SideDirection(side.Text(), side), normal) > kDropped; };
        return drop->IsList() ? std::ranges::any_of(drop->Items(), faces) : faces(*drop);
    }

    Facet MakeFacet(size_t face) const {
        Facet facet{{}, Direction(normalMatrix * normals[face])};
        for (const int index : solid.faces[face].points) {
            const Solid::Point& point = solid.points[index];
            // A bone named by a loft's or lathe's row wins over the one handed down. Without a
            // skeleton neither is looked up.
            const Data* bone = point.bone ? point.bone : style.Find("bone");
            facet.corners.push_back(
                {TransformPoint(setting.matrix, point.position),
                 Direction(normalMatrix * NormalAt(face, point.position)),
                 glm::convertSRGBToLinear(ColorAt(face, point.position)),
                 bone && !skeleton.bones.empty() ? skeleton.ReadBinding(*bone, setting.mirrored) : Binding()});
        }
        // A mirroring matrix turns the winding round, so the corners are reversed to stay
        // clockwise from outside.
        if (glm::determinant(setting.matrix) < 0) std::ranges::reverse(facet.corners);
        return facet;
    }

    Vec3 NormalAt(size_t face, Vec3 position) const {
        // Compares positions and not indices, because faces can meet at points that are stored
        // more than once, such as the tip of a lathe.
        const auto isHere = [&](int index) { return distance(solid.points[index].position, position) < 1e-5f; };
        Vec3 sum = normals[face];
        for (size_t other = 0; other < normals.size() && smoothCosine <= 1; ++other) {
            if (other == face || dot(normals[face], normals[other]) < smoothCosine) continue;
            if (std::ranges::any_of(solid.faces[other].points, isHere)) sum += normals[other];
        }
        return sum;
    }

    const Data* ColorOf(size_t face) const {
        if (const Data* paint = shape.Find("paint")) {
            // A face halfway between two sides scores 0.707 for both, just above the limit, so the
            // entry that comes first in the map wins. Paint goes before the face's own colour, and
            // that before the style's.
            for (const auto& [side, color] : paint->Entries()) {
                if (dot(SideDirection(side, color), normals[face]) > kPainted) return &color;
            }
        }
        return solid.faces[face].color ? solid.faces[face].color : style.Find("color");
    }

    Vec4 ColorAt(size_t face, Vec3 position) const {
        const Data* color = ColorOf(face);
        const float edge = solid.faces[face].isBevel ? style.Get("edge", 1.f) : 1;
        return Brightened(color ? Graded(*color, position) : Vec4(1), brightness * edge);
    }

    Vec4 Graded(const Data& color, Vec3 position) const {
        if (!color.IsList()) return palette.Read(color);
        if (color.Items().size() != 2) color.Fail("a gradient is two colours");
        const int axis = ReadAxis(style, "along", 1);
        return Lerp(palette.Read(color.Items()[0]), palette.Read(color.Items()[1]),
                    InverseLerp(bounds.min[axis], bounds.max[axis], position[axis]));
    }

    const Solid& solid;
    const Data& shape;
    const Setting& setting;
    const Data& style;
    const Palette& palette;
    const Skeleton& skeleton;
    // The inverse transpose keeps normals upright on their faces under uneven scaling. This and
    // the next member are computed from `setting` and `style`, so they must stay declared after
    // them.
    glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(setting.matrix));
    float smoothCosine = SmoothCosine(style);
    float brightness = 1;
    Bounds bounds;
    std::vector<Vec3> normals;
};

}  // namespace

Vec4 Palette::Read(const Data& data, int depth) const {
    if (depth > kLongestAlias) data.Fail("the colour depends on itself");
    if (!data.IsScalar()) return data.As<Color>().ToVector();
    const std::string& text = data.Text();
    // Splitting at the last mark applies the marks from left to right: "red*0.5/0.3" first reads
    // "red*0.5" and then replaces the alpha with 0.3.
    if (const size_t mark = text.find_last_of("*/"); mark != std::string::npos) {
        // The depth stays the same because the text gets shorter; only a step from name to name
        // counts towards the limit.
        const Vec4 color = Read(Data(Data::Kind::Text, text.substr(0, mark), data.location), depth);
        const auto amount = Data(Data::Kind::Text, text.substr(mark + 1), data.location).As<float>();
        return text[mark] == '*' ? Brightened(color, amount) : Vec4(Vec3(color), amount);
    }
    const Data* named = colors.Find(text);
    return named ? Read(*named, depth + 1) : data.As<Color>().ToVector();
}

std::vector<Facet> Surface(Solid solid, const Data& shape, const Setting& setting, const Palette& palette,
                           const Skeleton& skeleton) {
    if (glm::determinant(setting.matrix) == 0) shape.Fail("the shape is scaled to nothing");
    // Must come before the `Finisher`, which takes its bounds and normals from the shifted points.
    Roughen(solid, shape.Get("rough", 0.f), Vec3(setting.matrix[3]));
    return Finisher(solid, shape, setting, palette, skeleton).Run();
}

}  // namespace qm::bake
