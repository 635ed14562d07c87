#include "engine/render/Renderer.h"

#include "engine/render/gl/Pipeline.h"
#include "engine/render/gl/WindowlessContext.h"

namespace qm {

Renderer::Renderer() = default;

Renderer::~Renderer() {
    pipeline.reset();
    GpuObject::EndContext();
}

void Renderer::Start() {
    if (!pipeline) pipeline = std::make_unique<gl::Pipeline>(gl::Pipeline::Output::Window);
}

void Renderer::StartWindowless() {
    if (pipeline) return;
    context = std::make_unique<gl::WindowlessContext>();
    pipeline = std::make_unique<gl::Pipeline>(gl::Pipeline::Output::Memory);
}

void Renderer::WarmShaders() {
    if (pipeline) pipeline->Warm(gl::kQualities[quality]);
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
    if (std::exchange(listFrame, Time::Frame()) == Time::Frame()) return;
    overlays.clear();
    worldLists.clear();
}

void Renderer::Redraw() {
    if (pipeline) pipeline->DrawScreen({overlays, worldLists, gl::kQualities[quality], renderShare});
}

Bitmap Renderer::Screenshot() {
    if (!pipeline) throw std::runtime_error("there is no picture without video");
    Draw(true);
    return pipeline->ReadScreen();
}

void Renderer::Render(Camera& camera) {
    if (pipeline) pipeline->DrawTarget(camera, {overlays, worldLists, gl::kQualities[quality], renderShare});
}

DrawStats Renderer::Stats() const { return pipeline ? pipeline->Stats() : DrawStats(); }

void Renderer::Run(Phase phase) {
    if (phase != Phase::Draw || !pipeline) return;
    DropOldLists();
    Draw(drawsScreen);
}

void Renderer::Draw(bool screen) {
    const gl::Frame frame{overlays, worldLists, gl::kQualities[quality], renderShare};
    pipeline->DrawTargets(frame);
    if (screen) pipeline->DrawScreen(frame);
}

}  // namespace qm
