/*
 * Fits a root canvas to the screen, and applies canvases and groups to the UiState they are
 * handed. Fit gets a factor from the scaler, then sizes, scales and centres the rect.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UiSystem.h"

namespace qm {

QM_COMPONENT(Canvas);
QM_COMPONENT(CanvasScaler);
QM_COMPONENT(CanvasGroup);

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("space", &Canvas::space);
    fields.Add("order", &Canvas::order);
    fields.Add("throughWalls", &Canvas::throughWalls);
}

bool Canvas::IsRoot() const { return !Owner().Parent() || !Owner().Parent()->GetAbove<Canvas>(); }

void Canvas::OnEnable() {
    SystemOf<UiSystem>().Enlist(*this);
    Fit();
}

void Canvas::Fit() {
    if (space != CanvasSpace::Screen || !IsRoot()) return;
    // At least one pixel a side, or the scale could be 0 and the size divided by it.
    const Vec2 screen(glm::max(App::Current().screenSize, 1));
    const Ref<CanvasScaler> scaler = Get<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFor(screen) : 1;
    Rect& rect = Rect::Of(Owner());
    // On 2560 by 1440 pixels a scale of 4/3 gives 1920 by 1080 units.
    rect.SetSize(screen / scale);
    rect.SetAnchor(Anchor::Center);
    Owner().SetLocalScale(scale);
    Owner().SetPosition(Vec3(screen * 0.5f, 0));
}

void Canvas::Affect(UiState& state) const {
    // Fields not named here return to their defaults. The tint keeps only its alpha, so a fading
    // group above still fades this canvas.
    state = {.root = state.root,
             .area = state.area,
             .order = order,
             .takesHits = state.takesHits,
             .tint = kWhite.WithAlpha(state.tint.a)};
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("reference", &CanvasScaler::reference);
    fields.Add("match", &CanvasScaler::match);
}

void CanvasScaler::SetMatch(float value) {
    match = Clamp01(value);
    if (const Ref<Canvas> canvas = Get<Canvas>()) canvas->Fit();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / reference;
    // With a match of 0.5, ratios of 1 and 4 give 2; without one, the smaller, 1, wins.
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    fields.Add("interactable", &CanvasGroup::interactable);
    fields.Add("blocksHits", &CanvasGroup::blocksHits);
}

void CanvasGroup::Affect(UiState& state) const {
    state.tint.a *= alpha;
    // Once off, no group further down can turn it on again.
    state.takesHits = state.takesHits && blocksHits;
}

}  // namespace qm
