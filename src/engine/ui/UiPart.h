// The base of the components that the toolkit meets as it walks down a canvas.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class Graphic;
class Mask;

/// What an object inherits from those above it.
struct UiState {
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
    /// From 0 to 1: how much colour is drained.
    float grey = 0;
    /// A world position is drawn at `position * zoom + shift`.
    float zoom = 1;
    Vec2 shift;

    bool IsHidden() const { return tint.a <= 0 || clip.IsEmpty(); }
};

class UiPart : public Component {
public:
    /// Changes what this object and those below it inherit.
    virtual void Affect(UiState&) const {}
    /// Once a frame, after `LateUpdate`, for what lies below first.
    virtual void Arrange() {}
    /// The size that it would like to have; nothing when it has no wish.
    virtual std::optional<Vec2> PreferredSize() const { return std::nullopt; }
    /// Spares the walk a second cast.
    virtual Graphic* AsGraphic() { return nullptr; }
};

}  // namespace qm
