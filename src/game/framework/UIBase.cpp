/*
 * Hides panels by moving them away, making them transparent and closing them to the pointer;
 * closing goes through UIManager by the object's name.
 */
#include "game/framework/UIBase.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/framework/UIManager.h"

namespace qm {

void UIBase::ClosePanel() { UIManager::Instance().PopPanel(Owner().Name()); }

void UIBase::SetBgEffect(Ref<Object> object, float value, float seconds, bool replay) {
    // Without a replay the height starts from whatever it is now.
    if (replay) object->SetLocalScale(YZero);
    TweenScaleY(object, value, seconds).Unscaled();
}

void UIBase::ShowInPlace() {
    Owner().SetLocalPosition(kZero);
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    group.SetAlpha(1);
    group.blocksHits = true;
}

void UIBase::HideAway() {
    Owner().SetLocalPosition(DontShowPos);
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    group.SetAlpha(0);
    group.blocksHits = false;
}

}  // namespace qm
