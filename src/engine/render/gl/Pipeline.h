// The passes of a frame, in their order.
#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/ListPass.h"
#include "engine/render/gl/SkyPass.h"

namespace qm::gl {

struct Frame {
    const std::vector<DrawList>& overlays;
    const std::vector<WorldList>& worldLists;
    const Quality& quality;
    float renderShare;
};

class Pipeline {
public:
    enum class Output { Window, Memory };

    explicit Pipeline(Output output) : output(output) {}

    /// Begins a frame with the live cameras that have a target.
    void DrawTargets(const Frame& frame);
    void DrawTarget(const Camera& camera, const Frame& frame);
    void DrawScreen(const Frame& frame);
    Bitmap ReadScreen();
    /// Draws with every shader once, so that none is compiled in the middle of play.
    void Warm(const Quality& quality);
    /// As `Warm`, a step at a time: each call draws with the next shader, and the last one with the passes after it,
    /// over the screen. False once all are done, and the next call begins again.
    bool WarmNext(const Quality& quality);
    /// Draws what each live camera sees once, to nowhere that is shown: the first draw merges the static geometry,
    /// draws the shadow map, uploads what is drawn and has the rasteriser compile its states.
    void Rehearse(const Frame& frame);
    DrawStats Stats() const { return device.stats; }

private:
    /// Brings merged geometry and its shadows up to date.
    void Prepare(const Quality& quality);
    void DrawCameras(std::span<Camera* const> cameras, const Frame& frame);
    /// Into the bound framebuffer.
    void DrawCamera(const Camera& camera, const Frame& frame);
    /// As `DrawCamera` for the one and then the other, which clears the depth only.
    void DrawUnderOverlay(const Camera& world, const Camera& overlay, const Frame& frame);
    /// True for a camera that covers the whole picture.
    static bool IsUnderlay(const Camera& camera);
    static Shot ShotOf(const Camera& camera, const View& view, const Frame& frame);
    /// With the sky if the camera clears to it.
    void DrawOpaque(const Camera& camera, const Shot& shot, const DrawQueue& drawn);
    void DrawBlended(const Shot& shot, const DrawQueue& drawn);
    void Gather(const View& view, const Frame& frame, DrawQueue& into);
    void BindScreen();

    Output output;
    bool isWarming = false;
    Device device;
    DrawQueue queue;
    /// What a camera drawn over the world shows, kept while the world is drawn.
    DrawQueue overlayQueue;
    Shadows shadows{device};
    SurfacePass surfaces{device, shadows};
    SkyPass sky{device};
    ListPass lists{device};
    /// What the cameras draw into.
    Framebuffer picture{Framebuffer::Depth::With};
    /// Stands in for the window when there is none.
    Framebuffer memory{Framebuffer::Depth::Without};
};

}  // namespace qm::gl
