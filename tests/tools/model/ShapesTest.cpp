/*
 * Builds models in memory from short YAML texts and checks their geometry, colours and error
 * messages. Build turns a text into a Model, and Measures reduces the facets of its first mesh to
 * bounds, volume and triangle count. The expected numbers can be worked out by hand, so a hole, a
 * flipped facet or a superfluous face shows up as a wrong sum.
 */
#include "bake/model/ModelBaker.h"
#include "bake/model/Polygon.h"
#include "support/Expect.h"

namespace qm::test {
namespace {

using namespace bake;

// The name given here is the one that error messages must quote, as MistakesNameTheirLine expects.
Model Build(const std::string& yaml) { return BuildModel(Data::FromYaml(yaml, "test.yaml")); }

struct Measures {
    explicit Measures(const Model& model) {
        for (const Facet& facet : model.meshes.at(0).facets) {
            std::vector<Vec3> outline;
            for (const Corner& corner : facet.corners) outline.push_back(corner.position);
            for (const Vec3& point : outline) bounds.Add(point);
            EXPECT_GT(dot(AreaVector(outline), facet.normal), 0) << "a facet is wound against its normal";
            // Adds the signed pyramid from the origin to the facet. A cube of side 2 around the
            // origin has six faces of area 4 at distance 1, so 6 * 4 * 1 / 3 = 8. Away from the
            // origin, facets that face it subtract what lies outside the solid.
            volume += dot(outline[0], AreaVector(outline)) / 3;
            // A polygon of n corners is cut into n - 2 triangles, so a quad counts as 2.
            triangles += static_cast<int>(outline.size()) - 2;
        }
    }

    Bounds bounds;
    /// Right only if the surface is closed and faces outward.
    float volume = 0;
    int triangles = 0;
};

TEST(Shapes, AreClosedAndFaceOutwardHoweverTheyAreWritten) {
    // The bevelled box has 6 faces and 12 edge strips of 2 triangles and 8 corner triangles: 12 +
    // 24 + 8 = 44. The L-shaped outline is given in both directions, and both must face outward. A
    // lathe of 4 sides makes squares: radius 2 has area 8 and radius 1 has area 2, which leaves 6
    // at height 1.
    const struct {
        const char* shape;
        float volume;
        Vec3 size;
        int triangles;
    } cases[] = {
        {"{box: [1, 2, 3], axis: x}", 6, {1, 2, 3}, 12},
        {"{box: 2, bevel: 0.3}", 7.064f, {2, 2, 2}, 44},
        {"{box: [2, 3, 2], taper: 0}", 4, {2, 3, 2}, 6},
        {"{box: 1, at: [2, 0, 0], mirror: x}", 2, {5, 1, 1}, 24},
        {"{box: 2, at: 1, grid: 1}", 8, {2, 2, 2}, 48},
        {"{extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 3], [0, 3]], depth: 1, axis: x}", 4, {1, 3, 2}, 20},
        {"{extrude: [[0, 3], [1, 3], [1, 1], [2, 1], [2, 0], [0, 0]], depth: 1}", 4, {2, 3, 1}, 20},
        {"{loft: [[2, 1, 3], [0, 1, 3]], sides: 4, axis: z}", 6, {1, 3, 2}, 12},
        {"{lathe: [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], sides: 4}", 6, {2.828f, 1, 2.828f}, 32},
        {"{sphere: 1, sides: 4, rings: 2}", 1.333f, {1.414f, 2, 1.414f}, 8},
        {"{tube: [[0, 0, 0], [0, 0, 2], [2, 0, 2]], radius: sqrt(0.5), sides: 4}", 4, {2.5f, 1, 2.5f}, 20},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.shape);
        const Measures measures(Build(Format("shapes: {}", each.shape)));
        EXPECT_NEAR(measures.volume, each.volume, 0.01f);
        EXPECT_TRUE(Near(measures.bounds.Size(), each.size));
        EXPECT_EQ(measures.triangles, each.triangles);
    }
}

TEST(Shapes, PartsTakeParametersAndRepeat) {
    // The heights are 0.5, 1 and 1.5 and the widths twice that, so the widest step reaches x =
    // 1.5. The repeat count is 4, but at $i = 3 the condition 3-$i is zero and drops the last
    // step. Three boxes without a bottom have 3 * 5 * 2 = 30 triangles.
    const Measures measures(Build(R"(
values: {rise: $unit/2, unit: 1, corner: [3, 4, 5]}
parts:
  Step: {takes: {height: 9, width: $height*2}, box: [$width, $height, 1], on: [0, 0, 0], drop: bottom}
shapes:
  - {part: Step, with: {height: ($i+1)*$rise}, repeat: $corner.y, step: [0, 0, 1], if: 3-$i}
)"));
    EXPECT_TRUE(Near(measures.bounds.min, {-1.5f, 0, -0.5f}));
    EXPECT_TRUE(Near(measures.bounds.max, {1.5f, 1.5f, 2.5f}));
    EXPECT_EQ(measures.triangles, 30);
}

TEST(Shapes, ColoursAreLinearAndDarkenWhereSurfacesMeet) {
    const Model model = Build(R"(
palette: {grey: White*0.5}
occlusion: {reach: 0.5, strength: 1, ground: true}
shapes: {color: grey, group: [{box: [1, 2, 1], on: [0, 0, 0], drop: [top, bottom]}]}
)");
    for (const Corner& corner : model.meshes[0].facets[0].corners) {
        // Half of white in sRGB is 0.214 in linear light. The upper corners at y = 2 are out of
        // the ground's reach of 0.5 and keep it, while the lower ones touch the ground and darken.
        EXPECT_NEAR(corner.color.r, corner.position.y > 1 ? 0.214f : 0.12f, corner.position.y > 1 ? 1e-3f : 0.02f);
    }
}

TEST(Shapes, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"shapes: {box: 1, sides: 3}", "a box has no 'sides'"},
        {"shapes: {box: 1, bevel: 0.6}", "the bevel does not fit"},
        {"shapes: {box: $size}", "there is no value '$size'"},
        {"shapes: {box: 1, color: mauve}", "'mauve' is not a colour"},
        {"shapes: {box: 1, material: Tin}", "there is no material 'Tin'"},
        {"{values: {a: $b, b: $a}, shapes: {box: $a}}", "'$"},
        {"{parts: {A: {part: A}}, shapes: {part: A}}", "the part 'A' holds itself"},
        {"{parts: {A: {box: 1}}, shapes: {part: A, with: {n: 1}}}", "the part 'A' takes no 'n'"},
        {"{bones: {Root: {}}, shapes: {box: 1, bone: Tail}}", "there is no bone 'Tail'"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT(ErrorOf([&] { Build(Format("\n{}", yaml)); }), HasSubstr(Format("test.yaml:2: {}", message)));
    }
}

}  // namespace
}  // namespace qm::test
