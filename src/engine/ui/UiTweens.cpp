/*
 * Builds tweens by handing `TweenProperty` a target, a way to read the present value, a way to
 * write it, the goal and the seconds. Writing goes through the targets' ordinary setters, so
 * whatever a setter does besides storing happens at the tween's writes too.
 */
#include "engine/ui/UiTweens.h"

namespace qm {

Tween TweenAlpha(Ref<Graphic> target, float to, float seconds) {
    return TweenProperty(target, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween TweenAlpha(Ref<CanvasGroup> target, float to, float seconds) {
    return TweenProperty(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween TweenColor(Ref<Graphic> target, Color to, float seconds) {
    return TweenProperty(target, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenFill(Ref<Image> target, float to, float seconds) {
    return TweenProperty(target, &Image::Fill, &Image::SetFill, to, seconds);
}

Tween TweenAnchored(Ref<Rect> target, Vec2 to, float seconds) {
    return TweenProperty(target, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, to, seconds);
}

Tween TweenAnchoredX(Ref<Rect> target, float to, float seconds) {
    // `Rect` is read as a whole position here, so lambdas pick out the one coordinate. They hold
    // their own copy of the `Ref`, not a reference to the parameter.
    return TweenProperty<float>(
        target, [=] { return target->AnchoredPosition().x; }, [=](float x) { target->SetAnchoredX(x); }, to, seconds);
}

Tween TweenAnchoredY(Ref<Rect> target, float to, float seconds) {
    return TweenProperty<float>(
        target, [=] { return target->AnchoredPosition().y; }, [=](float y) { target->SetAnchoredY(y); }, to, seconds);
}

Tween TweenSize(Ref<Rect> target, Vec2 to, float seconds) {
    return TweenProperty(target, &Rect::Size, &Rect::SetSize, to, seconds);
}

Tween TweenValue(Ref<Slider> target, float to, float seconds) {
    // With `wholeNumbers` set the slider moves in jumps: a write of 1.4 is stored as 1.
    return TweenProperty(target, &Slider::Value, &Slider::SetValue, to, seconds);
}

}  // namespace qm
