// The root of a tree of graphics, how it is scaled to the screen, and groups that fade or lock a part of it.
#pragma once

#include "engine/ui/Rect.h"

namespace qm {

enum class CanvasSpace {
    /// Covers the screen, over the 3D picture. World positions below it are screen pixels.
    Screen,
    /// Stands in the scene like any object, facing -z, and takes no hits.
    World,
};

/// Below another canvas it only gives its part of the tree an order of its own, free of the masks above.
class Canvas final : public UiPart {
public:
    static void Describe(Fields<Canvas>& fields);

    bool IsRoot() const;
    /// In canvas units.
    Vec2 Size() const { return AreaOf(Owner()).Size(); }
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const { return Owner().Scale().x; }
    /// Follows the screen's size. It happens by itself each frame.
    void Fit();
    void Affect(UiState& state) const override;

    CanvasSpace space = CanvasSpace::Screen;
    /// Higher ones are drawn later and hit first.
    int order = 0;
    /// In the world: whether it is drawn over what stands in front of it.
    bool throughWalls = false;

private:
    void OnEnable() override;
};

class CanvasScaler final : public Component {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    /// 0 keeps the reference width and 1 its height. Without it, the whole reference size always fits on the screen.
    std::optional<float> Match() const { return match; }
    void SetMatch(float value);
    float ScaleFor(Vec2 screenSize) const;

private:
    Vec2 reference{1920, 1080};
    std::optional<float> match;
};

class CanvasGroup final : public UiPart {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return alpha; }
    /// At 0 nothing below is drawn or hit.
    void SetAlpha(float value) { alpha = Clamp01(value); }
    void Affect(UiState& state) const override;

    /// When off, what is below still stops the pointer but does not answer it.
    bool interactable = true;
    /// When off, the pointer passes through what is below.
    bool blocksHits = true;

private:
    float alpha = 1;
};

}  // namespace qm
