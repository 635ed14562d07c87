// Hides, from the eye and from the pointer, whatever of its object and those below lies outside its rectangle.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Rect.h"

namespace qm {

class Mask final : public UiPart {
public:
    static void Describe(Fields<Mask>& fields);

    void Affect(UiState& state) const override;
    /// Whether the shape lets this world position show.
    bool Shows(Vec2 point) const;

    /// A shape, stretched over the rectangle. Of nested shapes only the innermost counts.
    Asset<Sprite> sprite;
};

}  // namespace qm
