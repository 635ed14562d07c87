/*
 * The image and canvas components here find their target on their own object and quietly do
 * nothing when it is missing.
 */
#include "game/framework/UiHelpers.h"

#include "engine/scene/App.h"
#include "engine/ui/UiTweens.h"

namespace qm {

QM_COMPONENT(IgnoreAlphaRaycast);
QM_COMPONENT(ImageFadeShow);
QM_COMPONENT(CanvasAdapterManager);
QM_COMPONENT(WaitDestroy);

void IgnoreAlphaRaycast::Start() {
    if (const Ref<Image> image = Get<Image>()) image->hitAlpha = 0.1f;
}

void ImageFadeShow::ShowFade(bool active) {
    if (!thisImg) return;
    if (tween.IsAlive()) {
        tween.Kill();
        // Kill stops the blink at whatever alpha it had reached, so the image is made opaque
        // again.
        thisImg->SetAlpha(1);
    }
    if (active) tween = TweenAlpha(thisImg, 0.2f, 1).SetLoops(kForever, LoopKind::Yoyo);
}

void CanvasAdapterManager::Start() {
    const Ref<CanvasScaler> scaler = Get<CanvasScaler>();
    if (!scaler) return;
    const Vec2 size(App::Current().screenSize);
    const bool isWide = size.x / size.y > 1.7777778f;
    // At 2400 by 1080 the ratio is about 2.22, so the match is 1 with LongIsOne set and 0 without.
    scaler->SetMatch(isWide == LongIsOne ? 1.f : 0.f);
}

}  // namespace qm
