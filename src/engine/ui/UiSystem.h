// The toolkit's share of each frame: routing the pointers, layout and drawing. Inside the toolkit only.
#pragma once

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

namespace qm {

class Renderer;

class UiSystem final : public System {
public:
    UiSystem();

    void Enlist(Canvas& canvas);
    /// The live ones, in the order in which they first came up.
    std::vector<Ref<Canvas>> Roots(CanvasSpace space) const;
    void Run(Phase phase) override;

    Ref<Object> selected;

private:
    void Submit(Renderer& renderer) const;
    void Arrange();
    /// Once a scene is placed: lays it out and paints it, so that its glyphs are made and its pictures on the card
    /// before its first frame, and empties the card of the atlas pages that it does not show.
    void Preload();

    std::vector<Ref<Canvas>> canvases;
    PointerRouter router;
};

}  // namespace qm
