// Draws each frame: the cameras, the post pass, then the overlays. Until it is started nothing touches OpenGL, and
// every call here is harmless.
#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/scene/World.h"

namespace qm {

class Camera;

namespace gl {
class Pipeline;
class WindowlessContext;
}  // namespace gl

struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;
};

class Renderer : public System {
public:
    static constexpr int kBestQuality = 5;

    Renderer();
    ~Renderer() override;

    /// Draws to the window of the current OpenGL ES 3.0 context, which needs no depth buffer and must
    /// outlive the world. The caller swaps the buffers after each step.
    void Start();
    /// Draws to memory, in a context of its own that needs no display. Throws when there is no driver.
    void StartWindowless();
    bool IsStarted() const { return pipeline != nullptr; }
    /// Draws once with every shader, so that none is compiled in the middle of play.
    void WarmShaders();
    /// As `WarmShaders`, but one shader at a time before each frame from the second on, so that the first picture
    /// waits for none of them.
    void WarmShadersInTurn();
    /// False while `WarmShadersInTurn` has some left.
    bool AreShadersWarm() const { return !warmingSince.has_value(); }

    // Both are for this frame only: call them each frame, up to `Phase::Layout`.
    /// In the window's pixels, y up. Overlays are drawn over everything, in the order of the calls.
    void SubmitOverlay(DrawList list);
    void Submit(WorldList list);

    /// Sends the pictures that the list draws with to the card now, so that its first draw waits for none.
    void Upload(const DrawList& list);

    /// Draws the last frame to the screen again.
    void Redraw();
    /// Draws the last frame again and gives it, overlays and all. Throws unless started.
    Bitmap Screenshot();
    /// Draws a camera into its target now, whether or not it is live.
    void Render(Camera& camera);
    /// Of the last frame drawn.
    DrawStats Stats() const;

    /// From 0 to `kBestQuality`.
    int Quality() const { return quality; }
    void SetQuality(int level) { quality = Clamp(level, 0, kBestQuality); }
    /// The cameras draw at this share of the window's width and height; overlays always use all of it.
    float RenderShare() const { return renderShare; }
    void SetRenderShare(float share) { renderShare = Clamp(share, 0.1f, 1.f); }

    void Run(Phase phase) override;

    /// While false, the screen is drawn for screenshots only. Cameras with a target go on.
    bool drawsScreen = true;

private:
    void Draw(bool screen);
    /// Once a scene is placed, so that its first frame draws at the pace of the others.
    void Rehearse();
    void Begin(std::unique_ptr<gl::Pipeline> made);
    void DropOldLists();

    std::unique_ptr<gl::WindowlessContext> context;
    std::unique_ptr<gl::Pipeline> pipeline;
    std::vector<DrawList> overlays;
    std::vector<WorldList> worldLists;
    /// The frame that the lists were handed in for.
    int listFrame = 0;
    /// The frame of the call to `WarmShadersInTurn`, while it goes on.
    std::optional<int> warmingSince;
    int quality = 4;
    float renderShare = 1;
};

}  // namespace qm
