// Small components that panels and effects carry: see-through hit areas, a blinking image, a canvas that scales by
// its screen's shape, and an object that destroys itself after a while.
#pragma once

#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace qm {

/// The image answers the pointer only where it is not nearly transparent.
class IgnoreAlphaRaycast : public Component {
protected:
    void Start() override;
};

class ImageFadeShow : public Component {
public:
    /// Starts or stops a slow blink, which ends fully opaque.
    void ShowFade(bool active);

protected:
    void Awake() override { thisImg = Get<Image>(); }

private:
    Ref<Image> thisImg;
    Tween tween;
};

/// Screens wider than 16:9 scale by height and the others by width when `LongIsOne` is set; the reverse when not.
class CanvasAdapterManager : public Component {
public:
    static void Describe(Fields<CanvasAdapterManager>& fields) {
        fields.Add("LongIsOne", &CanvasAdapterManager::LongIsOne);
    }

    bool LongIsOne = false;

protected:
    void Start() override;
};

class WaitDestroy : public Component {
public:
    static void Describe(Fields<WaitDestroy>& fields) { fields.Add("DestroyTime", &WaitDestroy::DestroyTime); }

    /// Seconds of scaled time.
    float DestroyTime = 0;

protected:
    void Start() override {
        After(DestroyTime, [this] { Owner().Destroy(); });
    }
};

}  // namespace qm
