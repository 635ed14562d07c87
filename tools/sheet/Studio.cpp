/*
 * Starts a windowless renderer on a scenery template, places its camera and floor, and returns
 * screenshots of the current world. For a view from outside, the result of DistanceFor goes to
 * Orbit with the same angles before Shoot is called. StandAtOrigin replaces the field of view that
 * DistanceFor counts on, so the two views do not mix in one Studio.
 */
#include "sheet/Studio.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/text/GlyphQuads.h"

namespace qm::sheet {
namespace {

constexpr float kOrbitFieldOfView = 26;
constexpr float kEyeHeight = 1.65f;

/// Squares of one metre, which give the scale.
Asset<Mesh> MakeFloor() {
    constexpr int kReach = 24;
    const Asset<Mesh> mesh = MakeAsset<Mesh>();
    // Squares share no vertices, because the colour sits on the vertex and would blend into the
    // neighbours. An odd negative x + z leaves -1, so the test is against 0.
    for (int x = -kReach; x < kReach; ++x) {
        for (int z = -kReach; z < kReach; ++z) {
            const auto first = static_cast<uint32_t>(mesh->positions.size());
            for (const uint32_t index : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(first + index);
            for (const Vec3& corner : {kZero, kForward, kForward + kRight, kRight}) {
                mesh->positions.push_back(Vec3(x, 0, z) + corner);
                mesh->surfaces.push_back(
                    {.color = Pixel::From((kWhite * ((x + z) % 2 == 0 ? 1 : 0.93f)).WithAlpha(1))});
            }
        }
    }
    mesh->Finish();
    return mesh;
}

void Write(DrawList& list, std::string_view text, const Area& box, TextAlign align, Color color) {
    const TextStyle style{.size = 15, .align = align, .wrap = false, .shrink = true, .minSize = 8};
    const GlyphQuads glyphs = GlyphQuads::From(*LayOutText(text, style, box.Size()), 1);
    for (const GlyphQuad& quad : glyphs.quads) {
        list.AddRect(glyphs.texture, {box.min + quad.area.min, box.min + quad.area.max}, color,
                     {{quad.uv.min.x, quad.uv.max.y}, {quad.uv.max.x, quad.uv.min.y}});
    }
}

}  // namespace

Studio::Studio(const std::string& scenery) {
    SystemOf<Renderer>().StartWindowless();
    SystemOf<Renderer>().drawsScreen = false;
    root = Instantiate(Resources::Require<Template>(scenery));
    camera = root->GetBelow<Camera>();
    camera->fieldOfView = kOrbitFieldOfView;
    floor = root->Find("Floor");
    if (!floor) return;
    // Off the root, the floor no longer turns when Orbit turns the root.
    floor->SetParent(nullptr);
    floor->Get<MeshRenderer>()->mesh = MakeFloor();
}

float Studio::DistanceFor(const Bounds& bounds, Vec3 angles) const {
    const Vec2 slope = Vec2(camera->Aspect(), 1) * 0.94f * std::tan(Radians(kOrbitFieldOfView / 2));
    float needed = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 offset = bounds.Size() * (Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) - 0.5f);
        const Vec3 seen = glm::conjugate(Euler(angles)) * offset;
        needed = std::max({needed, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
    }
    return needed;
}

void Studio::Orbit(Vec3 target, Vec3 angles, float distance) {
    root->SetAngles({0, angles.y, 0});
    camera->Owner().SetAngles(angles);
    // Forward follows from the angles, so they must be set before this.
    camera->Owner().SetPosition(target - camera->Owner().Forward() * distance);
    camera->nearClip = distance / 20;
}

void Studio::LayFloorUnder(const Bounds& bounds) {
    if (!floor) return;
    // What stands on the origin stays on the floor, even where a limb dips below it.
    const bool stands = bounds.min.y > -0.2f * bounds.Size().y;
    // At a height of 2 m the limit is -0.4: a lowest point of -0.3 keeps the floor at the origin,
    // while -0.5 puts it at -0.55.
    floor->SetPosition({0, stands ? -0.002f : bounds.min.y - 0.05f, 0});
}

void Studio::StandAtOrigin(float fieldOfView) {
    camera->fieldOfView = fieldOfView;
    // The camera is not raised here; the floor sinks by the eye's height instead.
    if (floor) floor->SetPosition({0, -kEyeHeight, 0});
}

Bitmap Studio::Shoot(std::string_view title, std::string_view note) {
    World::Current().Step(0);
    const Vec2 size = App::Current().screenSize;
    const Area line{{6, 0}, {size.x - 6, 22}};
    DrawList labels;
    labels.AddRect(nullptr, {{0, 0}, {size.x, line.max.y}}, kBlack.WithAlpha(0.6f));
    labels.AddRect(nullptr, {{size.x - 1, 0}, size}, kBlack.WithAlpha(0.6f));
    // The title stops 50 short of the line's end, at 264 in a picture 320 wide, which leaves room
    // for the note.
    Write(labels, title, {line.min, {line.max.x - 50, line.max.y}}, TextAlign::Left, kWhite);
    Write(labels, note, line, TextAlign::Right, kWhite.WithAlpha(0.7f));
    SystemOf<Renderer>().SubmitOverlay(std::move(labels));
    return SystemOf<Renderer>().Screenshot();
}

Bitmap Studio::Shoot() {
    World::Current().Step(0);
    return SystemOf<Renderer>().Screenshot();
}

}  // namespace qm::sheet
