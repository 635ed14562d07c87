// The toolkit's share of each frame: routing the pointers, layout and drawing. Inside the toolkit only.
#pragma once

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

namespace qm {

class Renderer;

class UiSystem final : public System {
public:
    void Enlist(Canvas& canvas);
    /// The live ones, in the order in which they first came up.
    std::vector<Ref<Canvas>> Roots(CanvasSpace space) const;
    void Run(Phase phase) override;

    Ref<Object> selected;

private:
    void Submit(Renderer& renderer) const;

    std::vector<Ref<Canvas>> canvases;
    PointerRouter router;
};

}  // namespace qm
