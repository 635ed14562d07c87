#include "engine/ui/Mask.h"

#include "engine/ui/Canvas.h"

namespace qm {

QM_COMPONENT(Mask);

void Mask::Describe(Fields<Mask>& fields) { fields.Add("sprite", &Mask::sprite); }

void Mask::Affect(UiState& state) const {
    // In the world there are no pixels to clip to, so there even a plain rectangle is a shape.
    const bool onScreen = state.root->space == CanvasSpace::Screen;
    if (onScreen) state.clip = state.clip.Intersection(WorldAreaOf(Owner()));
    if (sprite || !onScreen) state.mask = this;
}

bool Mask::Shows(Vec2 point) const {
    const Area area = AreaOf(Owner());
    return !sprite || sprite->AlphaAt((Vec2(Owner().ToLocal(Vec3(point, 0))) - area.min) / area.Size()) >= 0.5f;
}

}  // namespace qm
