// Short-lived hints over whatever is on screen, shown outside the panel stack: a message that rises and fades, a
// change of power that floats, a frame that blinks over what cannot be afforded, and a busy spinner on the stack.
// Each hides itself when done and is shown again by the next `UIManager::PushTips`.
#pragma once

#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"
#include "game/framework/mTextAdd.h"

namespace qm {

class TipsPanel : public UIBase {
public:
    static void Describe(Fields<TipsPanel>& fields);

    /// The text id that the next show shows.
    static inline std::string tipsStr;

    void OnEnter() override;
    void OnExit() override { Owner().SetLocalScale(kZero); }

protected:
    void Awake() override;

private:
    void Fade();

    Ref<Text> tipsText;
    Ref<Image> image;
    /// Made once and restarted on every show; it runs whatever the time scale.
    Tween tw;
    Tween twc1;
    Tween twc2;
    Tween twc3;
};

class PowerTipsPanel : public UIBase {
public:
    static void Describe(Fields<PowerTipsPanel>& fields);

    /// The change that the next show shows.
    static inline int tipsPower = 0;

    void OnEnter() override;
    void OnExit() override { Owner().SetLocalScale(kZero); }

protected:
    void Awake() override;

private:
    Ref<Text> text;
    Ref<Image> image;
};

class LightTipsPanel : public UIBase {
public:
    static void Describe(Fields<LightTipsPanel>& fields) { fields.Add("tipsImg", &LightTipsPanel::tipsImg); }

    /// Where, in the world, and how large the frame shows next.
    static inline Vec3 ShowPosition;
    static inline Vec2 sizeDelta;

    void OnEnter() override;
    void OnExit() override;

protected:
    void Awake() override;

private:
    Routine Blink();

    Ref<Object> tipsImg;
};

/// Closes itself after six seconds if it is still on top.
class UIJuHuaPanel : public UIBase {
public:
    static void Describe(Fields<UIJuHuaPanel>& fields) { fields.Add("JuHua", &UIJuHuaPanel::JuHua); }

    void ClosePanel() override { UIBase::ClosePanel(); }

protected:
    void OnEnable() override;

private:
    void Update() override;

    Ref<Object> JuHua;
    /// Degrees a frame.
    Vec3 vector{0, 0, -2};
};

}  // namespace qm
