/*
 * Runs a frame from the live cameras to the screen. Cameras with a target draw straight into it;
 * the others draw in order into one shared picture, which the post pass then brings to the screen,
 * with the overlays on top. For each camera the visible items are gathered into a queue, then
 * drawn solid first, then sky, then blended. `Prepare` must run before a target is bound, since
 * the shadow map binds a framebuffer of its own. The warming methods take the same passes ahead of
 * time.
 */
#include "engine/render/gl/Pipeline.h"

#include <algorithm>

#include "engine/render/Stage.h"
#include "engine/render/StaticGeometry.h"
#include "engine/render/gl/PostPass.h"

namespace qm::gl {
namespace {

// At least 1 x 1, so that a window without area still gives a framebuffer that can be made.
IVec2 ScreenSize() { return glm::max(App::Current().screenSize, 1); }

/// The live ones with a target, or those without, in the order of drawing.
std::vector<Camera*> Cameras(bool withTarget) {
    std::vector<Camera*> cameras;
    for (Camera* camera : SystemOf<Stage>().cameras.All()) {
        if (static_cast<bool>(camera->target) != withTarget) continue;
        // Inserting after equals keeps cameras of the same order as the stage lists them.
        cameras.insert(std::ranges::upper_bound(cameras, camera->order, {}, &Camera::order), camera);
    }
    return cameras;
}

}  // namespace

void Pipeline::DrawTargets(const Frame& frame) {
    // The counts start anew here, so this comes first in a frame and `DrawScreen` adds to them.
    device.stats = {};
    for (const Camera* camera : Cameras(true)) DrawTarget(*camera, frame);
}

void Pipeline::DrawTarget(const Camera& camera, const Frame& frame) {
    RenderTexture& target = *camera.target;
    Prepare(frame.quality);
    target.Canvas().Bind();
    DrawCamera(camera, frame);
    target.Resolve();
}

void Pipeline::DrawScreen(const Frame& frame) {
    const std::vector<Camera*> cameras = Cameras(false);
    if (cameras.empty()) {
        BindScreen();
        device.Clear(kBlack);
    } else {
        DrawCameras(cameras, frame);
        BindScreen();
        DrawPost(device, picture, PostSettings::Of(cameras), frame.quality);
    }
    // These come after the post pass, so its tint and tube leave them alone.
    for (const DrawList& overlay : frame.overlays) lists.DrawOverlay(overlay, ScreenSize());
    if (output == Output::Memory) glFinish();  // as a swap would, so that frames do not pile up
}

void Pipeline::Prepare(const Quality& quality) {
    device.trilinear = quality.trilinear;
    // Geometry comes before the shadows, which read its batches and the stage's static version.
    for (StaticGeometry* geometry : SystemOf<Stage>().statics.All()) geometry->Refresh();
    shadows.Refresh(quality.shadowMapSize);
}

void Pipeline::DrawCameras(std::span<Camera* const> cameras, const Frame& frame) {
    Prepare(frame.quality);
    // A screen of 1920 x 1080 with a share of 0.5 gives a picture of 960 x 540. It is made again
    // only when the size changes.
    picture.Fit(glm::max(IVec2(Vec2(ScreenSize()) * frame.renderShare), 1));
    picture.Bind();
    const Camera::Clear first = cameras.front()->clear;
    // The first camera leaves the old colours standing in these two cases, so the last frame would
    // show through.
    if (first == Camera::Clear::Depth || first == Camera::Clear::Nothing) device.Clear(kBlack);
    if (cameras.size() == 2 && IsUnderlay(*cameras[0]) && cameras[1]->clear == Camera::Clear::Depth) {
        DrawUnderOverlay(*cameras[0], *cameras[1], frame);
        return;
    }
    for (const Camera* camera : cameras) DrawCamera(*camera, frame);
}

void Pipeline::DrawCamera(const Camera& camera, const Frame& frame) {
    const View view = camera.GetView();
    const Shot shot = ShotOf(camera, view, frame);
    Gather(view, frame, queue);
    if (camera.clear != Camera::Clear::Nothing) {
        // Without a colour only the depth is cleared; a sky camera relies on the sky to cover the
        // rest.
        device.Clear(camera.clear == Camera::Clear::Color ? std::optional(camera.background) : std::nullopt);
    }
    DrawOpaque(camera, shot, queue);
    DrawBlended(shot, queue);
}

// A software rasteriser pays for every pixel that it shades, and the overlay, such as the gun in the player's hands,
// hides a good share of the world. So its solid surfaces go first, nearer in the depth buffer than all of the world,
// which is then drawn only around them, and its blended ones last. The picture is the same, but for the odd pixel where
// two faces of the world lie in one plane and the slightly coarser depth picks the other.
void Pipeline::DrawUnderOverlay(const Camera& world, const Camera& overlay, const Frame& frame) {
    // The overlay's depths fall between 0 and 0.015625 and the world's between there and 1, so any
    // solid overlay surface hides the world behind it.
    constexpr float kOverlayDepth = 1.f / 64;  // of the depth range
    const View overlayView = overlay.GetView();
    const Shot overlayShot = ShotOf(overlay, overlayView, frame);
    // The overlay has a queue of its own, because it is drawn from again after the world has
    // filled the other.
    Gather(overlayView, frame, overlayQueue);
    const View worldView = world.GetView();
    const Shot worldShot = ShotOf(world, worldView, frame);
    Gather(worldView, frame, queue);

    device.Clear(world.clear == Camera::Clear::Color ? std::optional(world.background) : std::nullopt);
    glDepthRangef(0, kOverlayDepth);
    DrawOpaque(overlay, overlayShot, overlayQueue);
    glDepthRangef(kOverlayDepth, 1);
    DrawOpaque(world, worldShot, queue);
    DrawBlended(worldShot, queue);
    glDepthRangef(0, kOverlayDepth);
    // Drawing the world began the surface pass on the other queue, so it has to be turned back to
    // this one first.
    surfaces.Begin(overlayQueue);
    DrawBlended(overlayShot, overlayQueue);
    // The depth range is global state; later passes expect the whole of it.
    glDepthRangef(0, 1);
}

bool Pipeline::IsUnderlay(const Camera& camera) {
    return camera.clear == Camera::Clear::Sky || camera.clear == Camera::Clear::Color;
}

Shot Pipeline::ShotOf(const Camera& camera, const View& view, const Frame& frame) {
    const bool isFlipped = static_cast<bool>(camera.target);
    // A target is drawn upside down. Mirroring also reverses the winding of triangles, so the shot
    // carries `isFlipped` along with the matrix.
    const Mat4 flip = Compose(kZero, kNoRotation, {1, isFlipped ? -1 : 1, 1});
    return {view, flip * view.matrix, isFlipped, Environment::For(camera), frame.quality, Lighting(view)};
}

void Pipeline::DrawOpaque(const Camera& camera, const Shot& shot, const DrawQueue& drawn) {
    surfaces.Begin(drawn);
    for (const DrawItem& item : drawn.Opaque()) surfaces.Draw(item, drawn, shot);
    // The sky must come before the blended items, which mix with what is already behind them.
    if (camera.clear == Camera::Clear::Sky) sky.Draw(shot);
    surfaces.Interrupt();
}

void Pipeline::DrawBlended(const Shot& shot, const DrawQueue& drawn) {
    for (const DrawItem& item : drawn.Blended()) {
        if (item.list) {
            lists.DrawInWorld(*item.list, shot.matrix);
            // The list has put its own program, textures and geometry in place, so the surface
            // pass may not count on what it set before.
            surfaces.Interrupt();
        } else {
            surfaces.Draw(item, drawn, shot);
        }
    }
}

void Pipeline::Gather(const View& view, const Frame& frame, DrawQueue& into) {
    const Stage& stage = SystemOf<Stage>();
    into.Begin(view);
    for (StaticGeometry* geometry : stage.statics.All()) geometry->Enqueue(view, into);
    for (Visual* visual : stage.visuals.All()) {
        // Only visuals are filtered by layer here; static geometry receives the view and enqueues
        // itself.
        if (view.layers.Has(visual->Owner().GetLayer())) visual->Enqueue(view, into);
    }
    for (const WorldList& list : frame.worldLists) into.AddList(list);
    // Sorting waits until every source has added its items, so lists and surfaces share one order.
    into.Sort();
}

void Pipeline::BindScreen() {
    if (output == Output::Memory) memory.Fit(ScreenSize());
    // For a window `memory` is never fitted, so its name is 0, which is the default framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, memory.Name());
    glViewport(0, 0, ScreenSize().x, ScreenSize().y);
}

Bitmap Pipeline::ReadScreen() {
    Bitmap screen = ReadPixels(memory.Name(), ScreenSize());
    for (int y = 0; y < screen.size.y / 2; ++y) {
        // OpenGL gives the bottom row first, so rows trade places about the middle. With five
        // rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
        std::swap_ranges(&screen.At(0, y), &screen.At(0, y) + screen.size.x, &screen.At(0, screen.size.y - 1 - y));
    }
    // Blending may leave any alpha behind; the picture that is handed out is opaque.
    for (Pixel& pixel : screen.pixels) pixel.a = 255;
    return screen;
}

void Pipeline::Rehearse(const Frame& frame) {
    DrawTargets(frame);
    // The post pass and the overlays are left out, so the screen is not touched.
    if (const std::vector<Camera*> cameras = Cameras(false); !cameras.empty()) DrawCameras(cameras, frame);
    glFinish();  // the rasteriser compiles as it goes through the draws
}

void Pipeline::Warm(const Quality& quality) {
    while (WarmNext(quality)) {
    }
    glFinish();
}

bool Pipeline::WarmNext(const Quality& quality) {
    // Only the first call of a round starts the list of shaders; the flag falls again once the
    // last step is done.
    if (!std::exchange(isWarming, true)) surfaces.BeginWarming();
    const View view(kZero, kNoRotation, Mat4(1), kAllLayers);
    const Shot shot{view, view.matrix, false, Environment::Current(), quality, Lighting(view)};
    device.trilinear = quality.trilinear;
    // Bound again at each step, since other drawing may have come between two calls.
    picture.Fit(ScreenSize());
    picture.Bind();
    if (surfaces.WarmNext(shot)) return true;
    sky.Draw(shot);
    lists.WarmInWorld();
    BindScreen();
    const AnalogTv tube;
    // Once with the tube and once without, as each is a variant of the shader.
    DrawPost(device, picture, {.tube = &tube}, quality);
    DrawPost(device, picture, {}, quality);
    lists.WarmOverlay(ScreenSize());
    isWarming = false;
    return false;
}

}  // namespace qm::gl
