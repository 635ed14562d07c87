/*
 * Checks what cameras, lights, fog, shaders and merged maps draw, by reading pixels and draw
 * counts back. Nearly every test builds a small scene with Make and Show, calls Step to run and
 * draw a frame, and then looks at ScreenAt, a camera's target or the renderer's Stats. Step has to
 * come between a change and the reading of it. Counts are compared with those of another frame, so
 * that only what the test adds matters. Squares at x -2 and 2 fill parts of the left and right
 * half of the picture.
 */
#include "RenderTest.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffects.h"
#include "engine/render/StaticGeometry.h"
#include "engine/scene/Scene.h"

namespace qm::test {
namespace {

/// A square of two metres that faces the cameras at the origin.
Asset<Mesh> Square() {
    auto mesh = MakeAsset<Mesh>();
    mesh->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    // v runs downwards: the corner at y -1 has v 1, the one at y 1 has v 0. The normals point back
    // along the cameras' view, so that a light shining forward strikes the front.
    for (const Vec2& uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
        mesh->surfaces.push_back({.normal = -kForward, .uv = uv});
    }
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
        // Each call builds a mesh of its own, so a test may recolour one square's vertices and
        // leave the rest alone.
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

    // The first camera draws into its target, so the window shows only the second one's view, with
    // black where the Enemy square stands.
    EXPECT_TRUE(Shows(ScreenAt(48, 32), kGreen));
    EXPECT_TRUE(Shows(ScreenAt(16, 32), kBlack));
    const Bitmap seen = eye.Get<Camera>()->target->Read();
    files.Write("seen.png", seen.ToPng());
    const Bitmap read = Bitmap::FromPng(Files::Read(files / "seen.png"), "seen.png");
    ASSERT_EQ(read.size, IVec2(32, 32));
    EXPECT_TRUE(Shows(read.At(8, 16), kRed));
    EXPECT_TRUE(Shows(read.At(24, 16), kBlue)) << "a target keeps the picture's rows top down";
}

TEST_F(CameraTest, ACameraThatClearsOnlyTheDepthDrawsOverTheWorldWhateverTheDistances) {
    Show(-2, "Default", kRed);
    Show(2, "Default", kBlue);
    Object& gun = Show(-2, "Enemy", kGreen);  // far behind the red square, and as large on the screen
    // Both place and size are four times those of the red square (-2 and 5 become -8 and 20), so
    // it covers the same pixels. Order 1 then draws its camera second.
    gun.SetPosition({-8, 0, 20});
    gun.SetLocalScale(Vec3(4));
    Make("{Camera: {layers: {except: [Enemy]}, clear: Color}}");
    Make("{Camera: {order: 1, layers: Enemy, clear: Depth}}");
    Step();
    EXPECT_TRUE(Shows(ScreenAt(16, 32), kGreen));
    EXPECT_TRUE(Shows(ScreenAt(48, 32), kBlue)) << "the world is drawn where the second camera shows nothing";
}

TEST_F(CameraTest, AScreenPointsRayPassesThroughWhatIsShownThere) {
    const Camera& camera = *Make("{position: [0, 1, 0], rotation: [10, 20, 0], Camera: {}}").Get<Camera>();
    for (const Vec3& point : {Vec3(0, 1, 5), Vec3(-3, 0, 8), Vec3(2, 2, 20)}) {
        // The z of a screen point carries the depth, which ScreenToWorldPoint needs to find the
        // way back; a ray needs only x and y.
        const Vec3 screen = camera.WorldToScreenPoint(point);
        const Ray ray = camera.ScreenPointToRay(Vec2(screen));
        // The foot of the perpendicular from the point to the ray, for a direction of length 1; it
        // equals the point if the ray goes through it.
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

TEST_F(CameraTest, EachPointLightThatReachesASurfaceAddsToItUpToTheMost) {
    Show(0, "Default", kWhite, "Lit");
    Make("{Camera: {clear: Color}}");
    std::vector<float> brightness;
    // The lights pile up from round to round, so brightness[i] is measured under i of them. Their
    // sum must stay below full white, or a further light could not show.
    for (int lights = 0; lights <= 5; ++lights) {
        if (lights > 0) Make("{position: [0, 0, 4], Light: {kind: Point, intensity: 0.06, range: 3}}");
        Step();
        brightness.push_back(ScreenAt(32, 32).ToColor().r);
    }
    for (size_t i = 1; i < 5; ++i) EXPECT_GT(brightness[i], brightness[i - 1] + 0.01f) << i << " lights";
    EXPECT_NEAR(brightness[5], brightness[4], 0.005f) << "no more than four light one thing";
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
    // Builds a map of 20 squares, four at each of five places, takes the counts of one frame and
    // removes the map again. The second Step lets the removal take effect before the next call.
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
        // The squares at 5 move with the map to -15, behind the camera at the origin.
        EXPECT_EQ(drawn(-20, isMerged).triangles, empty.triangles) << "behind the camera";
    }
}

TEST_F(CameraTest, TheSeenSidesOfASquareOfTheMapAreDrawnAtOnceAndItsFarSideNot) {
    Make("{Camera: {clear: Color}}");
    Step();
    const DrawStats empty = renderer.Stats();
    Object& map = Make("StaticGeometry: {}");
    Show(1.5f, "Default", kRed).SetParent(map);
    for (const float turn : {90.f, -90.f}) {  // facing the camera's side, and away from it
        Object& side = Show(2.5f, "Default", kRed);
        side.SetRotation(Euler(0, turn, 0));
        side.SetParent(map);
    }
    Step();
    // Of the six triangles of three squares, the two facing away are left out, and the other four
    // share one draw.
    EXPECT_EQ(renderer.Stats().triangles - empty.triangles, 4);
    EXPECT_EQ(renderer.Stats().drawCalls - empty.drawCalls, 1);
    const Mesh& merged = map.Get<StaticGeometry>()->Batches().front().mesh;
    EXPECT_TRUE(merged.surfaces.empty()) << "only the card reads them";
    EXPECT_EQ(merged.positions.size(), 12u) << "the contact shadow reads them";
}

TEST_F(CameraTest, AMergedMapKeepsTheColoursOfItsVerticesWhereverItsPiecesGo) {
    Make("{Camera: {clear: Color}}");
    Object& map = Make("StaticGeometry: {}");
    // The turned square lies in a square of the map before the upright one's, so its vertices move ahead of those
    // merged first.
    struct Square {
        float x;
        Color color;
        float turn;
    };
    for (const Square& square : {Square{2, kGreen, 0}, Square{-2, kRed, 20}}) {
        // The material is white, so that the colour on the screen can come only from the vertices.
        Object& object = Show(square.x, "Default", kWhite);
        object.SetRotation(Euler(0, square.turn, 0));
        for (Mesh::Surface& surface : object.Get<MeshRenderer>()->mesh->surfaces) {
            surface.color = Pixel::From(square.color);
        }
        object.SetParent(map);
    }
    Step();
    EXPECT_TRUE(Shows(ScreenAt(16, 32), kRed, 0.1f));
    EXPECT_TRUE(Shows(ScreenAt(48, 32), kGreen, 0.1f));
}

TEST_F(CameraTest, FogHidesWhatIsFarAndACamerasOwnEnvironmentServesItAlone) {
    Make("{Environment: {horizon: '#0000ff', fogStart: 2, fogEnd: 20}}");
    Object& near = Show(-2, "Default", kRed);
    // At 3 the near square lies just past the fog's start, and the far one beyond its end at 20,
    // so the window shows it as pure horizon blue. Seen through the camera with fogEnd 1000 it is
    // still red.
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
    // Only the bone moves, not the figure's own object, so both the drawing and the bounds have to
    // follow the bones.
    skins[0]->bones[0]->SetPosition(skins[0]->bones[0]->Position() + Vec3(50, 0, 0));
    Step();
    EXPECT_GT(skins[0]->WorldBounds().Center().x, before.Center().x + 10);
    EXPECT_TRUE(Shows(ScreenAt(32, 32), kBlack, 0.1f)) << "the figure went with its bones";
}

TEST_F(CameraTest, EveryShaderDrawsByNameAndASecondLayerFollowsItsOffset) {
    Make("{Camera: {clear: Color, background: '#000080'}}");
    Make("Light: {}");
    for (const char* name : {"Lit", "Unlit", "RimLight", "XRay", "Transparent", "Additive", "Decal", "BlobShadow"}) {
        Object& square = Show(0, "Default", kWhite, name);
        Step();
        // The background #000080 is about 0.5 blue, so a pixel still of that colour means that the
        // square left no mark.
        EXPECT_FALSE(Shows(ScreenAt(32, 32), {0, 0, 0.5f, 1}, 0.05f)) << name << " draws nothing";
        square.Destroy();
    }

    Object& wall = Show(0, "Default", kGreen);
    wall.SetPosition({0, 0, 4});
    Object& behind = Show(0, "Default", kWhite, "XRay");
    Step();
    EXPECT_FALSE(Shows(ScreenAt(32, 32), kGreen, 0.05f)) << "see-through shows behind a wall";
    behind.Destroy();
    wall.Destroy();

    // The picture has two pixels, red on the left, stretched over the square. An offset of 0.5
    // shifts it by one of the two, so red moves to the right half.
    Bitmap leftHalf({2, 1});
    leftHalf.At(0, 0) = Pixel::From(kRed);
    Object& painted = Show(0, "Default", kWhite, "Lit");
    Material& paint = *painted.Get<MeshRenderer>()->OwnMaterial();
    paint.SetTexture("_ceng2", MakeAsset<Texture>(leftHalf, Filter::Nearest));
    Step();
    const Color left = ScreenAt(24, 32).ToColor();
    const Color right = ScreenAt(40, 32).ToColor();
    EXPECT_GT(left.r - left.g, 0.3f);
    EXPECT_LT(right.r - right.g, 0.05f);
    paint.SetTextureOffset("_ceng2", {0.5f, 0});
    Step();
    EXPECT_LT(ScreenAt(24, 32).ToColor().r - ScreenAt(24, 32).ToColor().g, 0.05f);
    EXPECT_GT(ScreenAt(40, 32).ToColor().r - ScreenAt(40, 32).ToColor().g, 0.3f);
}

TEST_F(CameraTest, LinesTrailsAndThePostPassDraw) {
    Object& eye = Make("{Camera: {clear: Color}}");
    Make("{LineRenderer: {points: [[-3, 1, 5], [3, 1, 5]], width: 0.3, color: '#808080', worldSpace: true}}");
    Object& mover = Make("{position: [-3, -1, 5], TrailRenderer: {seconds: 5, width: 0.3, color: '#00ff00'}}");
    for (int i = 0; i < 30; ++i) {
        // 30 steps of 0.2 carry it 6 metres, from x -3 to 3, with a frame after each so that the
        // trail gains points on the way.
        mover.SetPosition(mover.Position() + Vec3(0.2f, 0, 0));
        Step();
    }
    // ScreenAt counts rows from the bottom: 42 is above the middle row, where the line at y 1
    // runs, and 22 below it, where the trail at y -1 does.
    const Color line = ScreenAt(32, 42).ToColor();
    EXPECT_GT(line.r, 0.3f) << "the line";
    EXPECT_NEAR(line.r, line.g, 0.02f);
    EXPECT_TRUE(Shows(ScreenAt(32, 22), kGreen, 0.1f)) << "the trail";
    EXPECT_TRUE(Shows(ScreenAt(32, 32), kBlack, 0.1f));

    eye.Add<WhiteBalance>().white = Color{1, 0.5f, 1, 1};
    Step();
    const Color balanced = ScreenAt(32, 42).ToColor();
    EXPECT_GT(balanced.g, balanced.r + 0.1f) << "the post pass turns a grey line green under a violet white";
}

TEST_F(CameraTest, TheSunsShadowIsDrawnOnceAndOnlyAtQualitiesThatHaveIt) {
    Make("{Camera: {clear: Sky}}");
    Make("{rotation: [50, 30, 0], Light: {shadows: true}}");
    Object& map = Make("StaticGeometry: {}");
    for (int i = 0; i < 5; ++i) Show(static_cast<float>(i) - 2, "Default", kWhite, "Lit").SetParent(map);
    std::vector<int> triangles;
    // Quality 0 draws no shadow map but does not discard it: back at 4 the count stays at the
    // plain frame's. Quality 2 needs a map of another size, so the first frame there draws the 10
    // triangles of the five squares again.
    for (const int quality : {4, 4, 0, 0, 4, 2, 2}) {
        renderer.SetQuality(quality);
        Step();
        triangles.push_back(renderer.Stats().triangles);
    }
    const int frame = triangles[1];
    EXPECT_EQ(triangles, std::vector<int>({frame + 10, frame, frame, frame, frame, frame + 10, frame}))
        << "the shadow map holds the five squares; it is drawn at first and again for another size of map only";
}

TEST_F(CameraTest, ASceneIsDrawnOnceWhenItIsPlacedSoThatItsFirstFrameMakesNothing) {
    files.Write("Scenes/Lit.yaml",
                "children: {Eye: {Camera: {clear: Sky}}, Sun: {rotation: [50, 30, 0], Light: {shadows: true}}}");
    Object& map = Make("StaticGeometry: {}");
    map.KeepAcrossScenes();
    for (int i = 0; i < 5; ++i) Show(static_cast<float>(i) - 2, "Default", kWhite, "Lit").SetParent(map);
    Scene::Load("Lit");
    Step();
    // The load takes effect within the step above, so this count holds the drawing done while the
    // scene was placed.
    const int placed = renderer.Stats().triangles;
    Step();
    const int first = renderer.Stats().triangles;
    Step();
    EXPECT_GT(placed, first) << "the squares and their shadow map were drawn as the scene came in";
    EXPECT_EQ(first, renderer.Stats().triangles) << "so its first frame draws no shadow map";
    EXPECT_TRUE(Shows(ScreenAt(32, 32), kWhite, 0.5f)) << "and its first frame shows it";
}

TEST_F(CameraTest, ShadersWarmedInTurnAreDoneWithinAFewFramesAndLeaveThemRight) {
    Make("{Camera: {clear: Color, background: '#0000ff'}}");
    renderer.WarmShadersInTurn();
    int frames = 0;
    // The bound of 200 frames ends the loop if the warming never finishes; more than 2 shows that
    // it is spread out over frames.
    for (; !renderer.AreShadersWarm() && frames < 200; ++frames) Step();
    EXPECT_GT(frames, 2);
    EXPECT_LT(frames, 200);
    EXPECT_TRUE(Shows(ScreenAt(32, 32), kBlue));
}

}  // namespace
}  // namespace qm::test
