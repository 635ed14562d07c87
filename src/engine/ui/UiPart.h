// The base of the components that the toolkit meets as it walks down a canvas.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class Canvas;
class Graphic;
class Mask;

/// What an object inherits from those above it.
struct UiState {
    const Canvas* root = nullptr;
    /// In the object's own space.
    Area area;
    /// In screen pixels.
    Area clip{Vec2(-kInfinity), Vec2(kInfinity)};
    /// The nearest mask with a shape.
    const Mask* mask = nullptr;
    int order = 0;
    bool takesHits = true;

    // These change the picture alone.
    Color tint = kWhite;
    bool grey = false;
    /// A world position is drawn at `position * zoom + shift`.
    float zoom = 1;
    Vec2 shift;
    /// The one graphic that is lit up, and by how much.
    const Graphic* lit = nullptr;
    float glow = 0;

    bool IsHidden() const { return tint.a <= 0 || clip.IsEmpty(); }
};

class UiPart : public Component {
public:
    /// Changes what this object and those below it inherit.
    virtual void Affect(UiState&) const {}
    /// After `LateUpdate` while it is shown: once before what lies below it is arranged, and once after.
    virtual void Arrange() {}
    /// Spares the walk a second cast.
    virtual Graphic* AsGraphic() { return nullptr; }
};

}  // namespace qm
