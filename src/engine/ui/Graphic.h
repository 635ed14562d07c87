// The base of everything that is drawn on a canvas and that the pointer can hit.
// For a mesh of your own, derive from it and override `Paint`.
#pragma once

#include "engine/ui/Rect.h"

namespace qm {

class Painter;

class Graphic : public UiPart {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Every frame in which it can be seen, and only with video: it must not change the game's state.
    virtual void Paint(Painter& painter) const = 0;
    /// Whether a point of `area`, both in the object's own space, belongs to it.
    virtual bool Covers(const Area& /*area*/, Vec2 /*point*/) const { return true; }
    /// The size that shows all of it, given this much width.
    virtual Vec2 PreferredSize(float /*width*/) const { return AreaOf(Owner()).Size(); }
    /// True when it paints far outside its rectangle, and so must be painted even when that is out of sight.
    virtual bool Overflows() const { return false; }
    Graphic* AsGraphic() final { return this; }

    /// When off, the pointer passes through to what lies behind.
    bool takesHits = true;
    /// Drains it of its colour.
    bool grey = false;

private:
    Color color = kWhite;
};

}  // namespace qm
