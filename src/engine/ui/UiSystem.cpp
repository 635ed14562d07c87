/*
 * Runs the toolkit's part of a frame in two phases. The pointer phase fits the screen canvases and
 * routes input; the layout phase arranges all live root canvases and, once the renderer has
 * started, hands it their draw lists. `Preload` goes through the same steps ahead of a scene's
 * first frame. All of them draw on `Roots`, which filters the enlisted canvases anew at each call.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ScenePlaced.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Walk.h"

namespace qm {
namespace {

DrawList Paint(const std::vector<Ref<Canvas>>& roots) {
    DrawList list;
    for (const ShownGraphic& item : CollectGraphics(roots)) {
        if (item.graphic->Alpha() <= 0) continue;
        Painter painter(list, *item.graphic, item.state);
        item.graphic->Guard("Paint", [&] {
            item.graphic->Paint(painter);
            // The lit graphic is painted a second time over itself, with the glow switched on.
            if (item.state.lit != item.graphic || item.state.glow <= 0) return;
            painter.BeginGlow(item.state.glow);
            item.graphic->Paint(painter);
        });
    }
    return list;
}

}  // namespace

UiSystem::UiSystem() {
    // The callback holds `this`, so the system has to outlive any scene placement.
    Scene::WhenPlaced([this] { Preload(); });
}

void UiSystem::Enlist(Canvas& canvas) {
    DropEmpty(canvases);
    // A canvas that enlists again keeps its first place, which decides what lies on top among
    // equal orders.
    if (std::ranges::find(canvases, Ref(canvas)) == canvases.end()) canvases.emplace_back(canvas);
}

std::vector<Ref<Canvas>> UiSystem::Roots(CanvasSpace space) const {
    std::vector<Ref<Canvas>> roots;
    std::ranges::copy_if(canvases, std::back_inserter(roots), [=](const Ref<Canvas>& canvas) {
        return canvas && canvas->IsLive() && canvas->space == space && canvas->IsRoot();
    });
    return roots;
}

void UiSystem::Run(Phase phase) {
    if (phase == Phase::Pointer) {
        // Fitted first, so that pointers are routed over canvases that match the screen.
        for (const Ref<Canvas>& canvas : Roots(CanvasSpace::Screen)) canvas->Fit();
        router.RouteFrame();
    } else if (phase == Phase::Layout) {
        Arrange();
        if (SystemOf<Renderer>().IsStarted()) Submit(SystemOf<Renderer>());
    }
}

void UiSystem::Arrange() {
    for (const CanvasSpace space : {CanvasSpace::Screen, CanvasSpace::World}) {
        // `Roots` returns a copy, so a canvas that enlists during arranging does not upset the
        // loop.
        for (const Ref<Canvas>& canvas : Roots(space)) ArrangeBelow(canvas->Owner());
    }
}

void UiSystem::Preload() {
    Renderer& renderer = SystemOf<Renderer>();
    if (!renderer.IsStarted()) return;
    for (const Ref<Canvas>& canvas : Roots(CanvasSpace::Screen)) canvas->Fit();
    Arrange();
    // Read before painting and used only after both spaces are uploaded; otherwise pages that this
    // scene does show would count as undrawn.
    const uint64_t drawsBefore = TexturePage::DrawsSoFar();
    for (const CanvasSpace space : {CanvasSpace::Screen, CanvasSpace::World}) renderer.Upload(Paint(Roots(space)));
    // Those of the scene before that this one does not show.
    TexturePage::LetGoOfUndrawnSince(drawsBefore);
}

void UiSystem::Submit(Renderer& renderer) const {
    for (const Ref<Canvas>& canvas : Roots(CanvasSpace::World)) {
        const Object& object = canvas->Owner();
        // A world canvas gets a list of its own because it goes out with its own matrix and layer.
        // Screen canvases share one, so their orders compare across canvases.
        DrawList list = Paint({canvas});
        if (list.IsEmpty()) continue;
        renderer.Submit({std::move(list), object.WorldMatrix(), object.GetLayer(), !canvas->throughWalls});
    }
    renderer.SubmitOverlay(Paint(Roots(CanvasSpace::Screen)));
}

}  // namespace qm
