/*
 * Checks baked .glb models by reading them back with tinygltf. A test writes YAML sources to the
 * art folder, calls Bake and then Load, and inspects the result through Read and Attribute. Load
 * replaces the shared gltf model, so both readers describe the file that was loaded last.
 */
#include <cstring>

#include <tiny_gltf.h>

#include "bake/common/Bakery.h"
#include "support/Expect.h"
#include "support/TempFolder.h"

namespace qm::test {
namespace {

class Export : public ::testing::Test {
protected:
    void Bake() { ASSERT_THAT(bake::Bake({art.Path(), out.Path()}).errors, IsEmpty()); }

    void Load(const std::string& path) {
        // Nothing of the file loaded before may linger, since one test can load several.
        gltf = {};
        std::string error;
        std::string warning;
        ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&gltf, &error, &warning, out / path)) << error;
    }

    template <class T>
    std::vector<T> Read(int index) const {
        // Values are copied as packed T from the start of the view in buffer 0, so T must match
        // the accessor's component type and count.
        const tinygltf::Accessor& accessor = gltf.accessors.at(index);
        std::vector<T> values(accessor.count);
        const size_t offset = gltf.bufferViews[accessor.bufferView].byteOffset;
        std::memcpy(values.data(), &gltf.buffers[0].data[offset], values.size() * sizeof(T));
        return values;
    }

    template <class T>
    std::vector<T> Attribute(const std::string& name) const {
        return Read<T>(gltf.meshes.at(0).primitives.at(0).attributes.at(name));
    }

    TempFolder art;
    TempFolder out;
    tinygltf::Model gltf;
};

TEST_F(Export, VariantsComeOutRightHandedWithTheirTextures) {
    art.Write("Models/Base.yaml", R"(
palette: {coat: "#00f"}
materials: {Main: {texture: Textures/Brick.png, tile: 2}}
shapes: {plate: [2, 2], at: [3, 0, 0], color: coat}
)");
    art.Write("Models/Kit/Wall.model.yaml", R"(
extends: Models/Base.yaml
models: {"*": {}, "*Red": {palette: {coat: "#f00"}}}
)");
    Bake();
    Load("Models/Kit/Wall.glb");
    EXPECT_TRUE(Near(Attribute<Vec4>("COLOR_0")[0], {0, 0, 1}));
    Load("Models/Kit/WallRed.glb");
    EXPECT_TRUE(Near(Attribute<Vec4>("COLOR_0")[0], {1, 0, 0}));
    // The .glb lies in Models/Kit, so two steps up lead back to the output root.
    EXPECT_EQ(gltf.images.at(0).uri, "../../Textures/Brick.png");

    const auto points = Attribute<Vec3>("POSITION");
    const auto order = Read<uint32_t>(gltf.meshes[0].primitives[0].indices);
    ASSERT_EQ(points.size(), 4);
    // The plate is 2 wide around x = 3 in the source. Its x is negated on export, so it spans -4
    // to -2 here.
    EXPECT_LT(points[0].x, 0);
    EXPECT_GT(cross(points[order[1]] - points[order[0]], points[order[2]] - points[order[0]]).z, 0);
    // A tile of 2 halves the coordinates and v runs against y: a corner at (-4, 1) gets (-2,
    // -0.5).
    EXPECT_EQ(Attribute<Vec2>("TEXCOORD_0")[0], Vec2(points[0].x, -points[0].y) / 2.f);
}

TEST_F(Export, MirroredShapesFollowTheOtherSidesBones) {
    art.Write("Bird.model.yaml", R"(
bones: {Root: {}, WingR: {parent: Root, at: [1, 2, 0], mirror: true}}
shapes: {mirror: x, group: [{box: 1, at: [2, 2, 0], bone: [Root, WingR, 0.75]}, {node: TipR, at: [3, 2, 0], bone: WingR}]}
clips: {Flap: {seconds: 0.5, keys: {0: {}, 1: {WingR: [0, 0, 90]}}}}
)");
    Bake();
    Load("Bird.glb");
    EXPECT_EQ(gltf.nodes[Attribute<glm::u16vec4>("JOINTS_0").back().y].name, "WingL");
    EXPECT_EQ(Attribute<Vec4>("WEIGHTS_0").back(), Vec4(0.25f, 0.75f, 0, 0));
    // WingR, at (1, 2, 0) in the source, stands at (-1, 2, 0) in the file, and the inverse bind
    // matrix moves it back to the origin.
    EXPECT_EQ(Read<Mat4>(gltf.skins.at(0).inverseBindMatrices)[1][3], Vec4(1, -2, 0, 1));
    const tinygltf::Node& tip = gltf.nodes[gltf.nodes[2].children.at(0)];
    EXPECT_EQ(tip.name, "TipL");
    // TipL is placed relative to its bone: 3 - 1 = 2 along x.
    EXPECT_THAT(tip.translation, ElementsAre(2, 0, 0));

    // The right wing lies along -x in the file, and must still rise.
    const tinygltf::AnimationSampler& flap = gltf.animations.at(0).samplers.back();
    // glTF stores a quaternion as x, y, z, w, while Quat takes w first.
    const Vec4 last = Read<Vec4>(flap.output).back();
    EXPECT_TRUE(Near(Quat(last.w, last.x, last.y, last.z) * -kRight, kUp));
    EXPECT_EQ(Read<float>(flap.input).back(), 0.5f);
}

}  // namespace
}  // namespace qm::test
