// The frame of the main menu: an object of the menu scene, not a pushed panel. Other parts reach it through
// `Instance` for the canvas that coin flies go under and for the money and gold icons, whose parents frame the
// "not enough" highlight.
#pragma once

#include "game/framework/UIBase.h"

namespace qm {

class UIMainPanel : public UIBase {
public:
    static void Describe(Fields<UIMainPanel>& fields);

    /// The menu scene's frame; empty in other scenes.
    static inline Ref<UIMainPanel> Instance;

    Ref<Object> EffectCanvasTransform;
    Ref<Object> image_Money;
    Ref<Object> image_Gold;

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.Get() == this) Instance = nullptr;
    }
};

}  // namespace qm
