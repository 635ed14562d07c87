// Tweens for graphics, groups, rectangles and sliders.
#pragma once

#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace qm {

Tween TweenAlpha(Ref<Graphic> target, float to, float seconds);
Tween TweenAlpha(Ref<CanvasGroup> target, float to, float seconds);
Tween TweenColor(Ref<Graphic> target, Color to, float seconds);
Tween TweenFill(Ref<Image> target, float to, float seconds);
Tween TweenAnchored(Ref<Rect> target, Vec2 to, float seconds);
// Leaves y alone, so it can run beside `TweenAnchoredY`. `TweenAnchored` writes both coordinates
// and would compete with either.
Tween TweenAnchoredX(Ref<Rect> target, float to, float seconds);
Tween TweenAnchoredY(Ref<Rect> target, float to, float seconds);
Tween TweenSize(Ref<Rect> target, Vec2 to, float seconds);
// A goal outside the slider's range stops at its nearer end, and `changed` is raised along the
// way.
Tween TweenValue(Ref<Slider> target, float to, float seconds);

}  // namespace qm
