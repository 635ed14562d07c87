#include "RenderTest.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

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

}  // namespace
}  // namespace qm::test
