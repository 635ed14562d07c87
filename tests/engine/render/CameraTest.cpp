#include "RenderTest.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticGeometry.h"

namespace qm::test {
namespace {

/// A square of two metres that faces the cameras at the origin.
Asset<Mesh> Square() {
    auto mesh = MakeAsset<Mesh>();
    mesh->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    mesh->surfaces.assign(4, {.normal = -kForward});
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->Finish();
    return mesh;
}

class CameraTest : public RenderTest {
protected:
    /// On `layer`, at x metres to the side and 5 in front.
    static Object& Show(float x, std::string_view layer, Color color, std::string_view shader = "Unlit") {
        Object& object = Make(Format("{{layer: {}, position: [{}, 0, 5], MeshRenderer: {{}}}}", layer, x));
        auto& renderer = *object.Get<MeshRenderer>();
        renderer.mesh = Square();
        auto material = MakeAsset<Material>(Shader::Named(shader));
        material->SetColor(Material::kColor, color);
        renderer.SetMaterial(material);
        return object;
    }
};

TEST_F(CameraTest, EachCameraSeesItsLayersAndATargetReadsBackAsPng) {
    Show(-2, "Enemy", kRed);
    Show(2, "Default", kGreen);
    Object& eye = Make("{Camera: {layers: Enemy, clear: Color, background: '#0000ff', target: {size: [32, 32]}}}");
    Make("{Camera: {layers: {except: [Enemy]}, clear: Color}}");
    Step();

    EXPECT_TRUE(Shows(ScreenAt(48, 32), kGreen));
    EXPECT_TRUE(Shows(ScreenAt(16, 32), kBlack));
    const Bitmap seen = eye.Get<Camera>()->target->Read();
    files.Write("seen.png", seen.ToPng());
    const Bitmap read = Bitmap::FromPng(Files::Read(files / "seen.png"), "seen.png");
    ASSERT_EQ(read.size, IVec2(32, 32));
    EXPECT_TRUE(Shows(read.At(8, 16), kRed));
    EXPECT_TRUE(Shows(read.At(24, 16), kBlue)) << "a target keeps the picture's rows top down";
}

TEST_F(CameraTest, AScreenPointsRayPassesThroughWhatIsShownThere) {
    const Camera& camera = *Make("{position: [0, 1, 0], rotation: [10, 20, 0], Camera: {}}").Get<Camera>();
    for (const Vec3& point : {Vec3(0, 1, 5), Vec3(-3, 0, 8), Vec3(2, 2, 20)}) {
        const Vec3 screen = camera.WorldToScreenPoint(point);
        const Ray ray = camera.ScreenPointToRay(Vec2(screen));
        const Vec3 closest = ray.origin + ray.direction * dot(point - ray.origin, ray.direction);
        EXPECT_TRUE(Near(closest, point, 1e-3f)) << point.z;
        EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), point, 1e-3f)) << point.z;
    }
}

TEST_F(CameraTest, ALightShinesOnlyOnItsLayers) {
    Make("{rotation: [0, 0, 0], Light: {layers: Enemy, intensity: 1}}");
    Show(-2, "Enemy", kWhite, "Lit");
    Show(2, "Default", kWhite, "Lit");
    Make("{Camera: {clear: Color}}");
    Step();
    const float lit = ScreenAt(16, 32).ToColor().r;
    const float unlit = ScreenAt(48, 32).ToColor().r;
    EXPECT_GT(lit, unlit + 0.3f) << lit << " against " << unlit;
}

TEST_F(CameraTest, TheRenderShareLowersOnlyTheCamerasResolution) {
    Show(-2, "Default", kRed);
    Make("{Camera: {clear: Color}}");
    renderer.SetRenderShare(0.25f);
    Step();
    EXPECT_TRUE(Shows(ScreenAt(16, 32), kRed)) << "what is drawn small still fills the window";
    EXPECT_TRUE(Shows(ScreenAt(48, 32), kBlack));
}

TEST_F(CameraTest, AMapIsMergedIntoFewDrawsAndWhatIsOutOfViewIsSkipped) {
    Make("{Camera: {clear: Color}}");
    auto drawn = [&](float z, bool merged) {
        Object& map = Make(merged ? "StaticGeometry: {}" : "{}");
        for (int i = 0; i < 20; ++i) Show(static_cast<float>(i % 5) - 2, "Default", kRed).SetParent(map);
        map.SetPosition({0, 0, z});
        Step();
        const DrawStats stats = renderer.Stats();
        map.Destroy();
        Step();
        return stats;
    };
    Step();
    const DrawStats empty = renderer.Stats();
    const DrawStats apart = drawn(0, false);
    const DrawStats merged = drawn(0, true);
    EXPECT_EQ(apart.triangles - empty.triangles, 40);
    EXPECT_EQ(merged.triangles - empty.triangles, 40);
    EXPECT_EQ(apart.drawCalls - empty.drawCalls, 20);
    EXPECT_LE(merged.drawCalls - empty.drawCalls, 2);
    for (const bool isMerged : {false, true}) {
        EXPECT_EQ(drawn(-20, isMerged).triangles, empty.triangles) << "behind the camera";
    }
}

TEST_F(CameraTest, FogHidesWhatIsFarAndACamerasOwnEnvironmentServesItAlone) {
    Make("{Environment: {horizon: '#0000ff', fogStart: 2, fogEnd: 20}}");
    Object& near = Show(-2, "Default", kRed);
    near.SetPosition({-1, 0, 3});
    Object& far = Show(2, "Default", kRed);
    far.SetPosition({12, 0, 30});
    far.SetLocalScale(Vec3(6));
    Make("{Camera: {clear: Color}}");
    Object& own = Make("{Camera: {clear: Color, target: {size: [64, 64]}}, Environment: {fogEnd: 1000}}");
    Step();
    EXPECT_GT(ScreenAt(16, 32).r, 200);
    EXPECT_TRUE(Shows(ScreenAt(56, 32), kBlue, 0.05f));
    const Bitmap clear = own.Get<Camera>()->target->Read();
    EXPECT_GT(clear.At(56, 32).r, 200) << "its own fog ends far away";
}

TEST_F(CameraTest, ASkinnedModelIsDrawnWhereItsBonesAre) {
    Object& zombie = Instantiate(Resources::Load<Template>("Models/Characters/Zombie"), {.position = Vec3(0, -1, 3)});
    const std::vector<Ref<SkinnedMeshRenderer>> skins = zombie.GetAllBelow<SkinnedMeshRenderer>();
    ASSERT_FALSE(skins.empty());
    ASSERT_FALSE(skins[0]->bones.empty());
    EXPECT_TRUE(std::ranges::all_of(skins[0]->bones, [](const Ref<Object>& bone) { return bool(bone); }));
    const Bounds before = skins[0]->WorldBounds();
    EXPECT_GT(before.Size().y, 1.2f) << "a standing figure";

    Make("{Camera: {clear: Color}}");
    Step();
    EXPECT_FALSE(Shows(ScreenAt(32, 32), kBlack, 0.1f));
    skins[0]->bones[0]->SetPosition(skins[0]->bones[0]->Position() + Vec3(50, 0, 0));
    Step();
    EXPECT_GT(skins[0]->WorldBounds().Center().x, before.Center().x + 10);
    EXPECT_TRUE(Shows(ScreenAt(32, 32), kBlack, 0.1f)) << "the figure went with its bones";
}

}  // namespace
}  // namespace qm::test
