/*
 * Keeps the overlays and world lists handed in during a frame and passes them to the pipeline with
 * the quality and the render share. In the draw phase stale lists go first, then one shader may be
 * warmed, then the targets are drawn and last the screen. Until a pipeline is made, drawing calls
 * do nothing, except that a screenshot throws.
 */
#include "engine/render/Renderer.h"

#include "engine/render/gl/Pipeline.h"
#include "engine/render/gl/WindowlessContext.h"
#include "engine/scene/ScenePlaced.h"

namespace qm {

Renderer::Renderer() = default;

Renderer::~Renderer() {
    // The pipeline goes before the context ends, and `context` itself is destroyed only after this
    // body.
    pipeline.reset();
    GpuObject::EndContext();
}

void Renderer::Start() {
    if (!pipeline) Begin(std::make_unique<gl::Pipeline>(gl::Pipeline::Output::Window));
}

void Renderer::StartWindowless() {
    if (pipeline) return;
    context = std::make_unique<gl::WindowlessContext>();
    Begin(std::make_unique<gl::Pipeline>(gl::Pipeline::Output::Memory));
}

void Renderer::Begin(std::unique_ptr<gl::Pipeline> made) {
    pipeline = std::move(made);
    Scene::WhenPlaced([this] { Rehearse(); });
}

// The lists handed in so far belong to the scene before.
void Renderer::Rehearse() {
    const std::vector<DrawList> noOverlays;
    const std::vector<WorldList> noLists;
    pipeline->Rehearse({noOverlays, noLists, gl::kQualities[quality], renderShare});
}

void Renderer::WarmShaders() {
    if (pipeline) pipeline->Warm(gl::kQualities[quality]);
}

void Renderer::WarmShadersInTurn() {
    // Called in frame 10, this lets `Run` warm its first shader in frame 12.
    if (pipeline) warmingSince = Time::Frame();
}

void Renderer::SubmitOverlay(DrawList list) {
    DropOldLists();
    if (pipeline) overlays.push_back(std::move(list));
}

void Renderer::Submit(WorldList list) {
    DropOldLists();
    if (pipeline) worldLists.push_back(std::move(list));
}

void Renderer::DropOldLists() {
    // The exchange stores this frame and gives the one before, so only the first call in a new
    // frame clears the lists.
    if (std::exchange(listFrame, Time::Frame()) == Time::Frame()) return;
    overlays.clear();
    worldLists.clear();
}

void Renderer::Upload(const DrawList& list) {
    if (!pipeline) return;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.style.texture) batch.style.texture->Bind();
        if (batch.style.mask && batch.style.mask->texture) batch.style.mask->texture->Bind();
    }
}

void Renderer::Redraw() {
    // The lists are not dropped here, so those of the last frame are drawn again unless newer ones
    // have come.
    if (pipeline) pipeline->DrawScreen({overlays, worldLists, gl::kQualities[quality], renderShare});
}

Bitmap Renderer::Screenshot() {
    if (!pipeline) throw std::runtime_error("there is no picture without video");
    // Asks for the screen even while `drawsScreen` is false.
    Draw(true);
    return pipeline->ReadScreen();
}

void Renderer::Render(Camera& camera) {
    if (pipeline) pipeline->DrawTarget(camera, {overlays, worldLists, gl::kQualities[quality], renderShare});
}

DrawStats Renderer::Stats() const { return pipeline ? pipeline->Stats() : DrawStats(); }

void Renderer::Run(Phase phase) {
    if (phase != Phase::Draw || !pipeline) return;
    // When nothing was submitted this frame, the last frame's lists would otherwise be drawn
    // again.
    DropOldLists();
    // Before the frame, whose drawing covers what the warming left on the screen.
    if (warmingSince && Time::Frame() > *warmingSince + 1 && !pipeline->WarmNext(gl::kQualities[quality]))
        warmingSince.reset();
    Draw(drawsScreen);
}

void Renderer::Draw(bool screen) {
    const gl::Frame frame{overlays, worldLists, gl::kQualities[quality], renderShare};
    pipeline->DrawTargets(frame);
    if (screen) pipeline->DrawScreen(frame);
}

}  // namespace qm
