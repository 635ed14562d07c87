// The mini wheel: one free spin for each showing of the panel's life in the menu, which always pays the same gold.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "game/framework/UIBase.h"

namespace qm {

class UIRotateMiniPanel : public UIBase {
public:
    static void Describe(Fields<UIRotateMiniPanel>& fields);

    void OnEnter() override;
    void OnExit() override;
    void ClosePanel() override;

    /// The free spin, once per panel instance.
    void Free();
    void Rotate();

    bool Spinning() const { return _isRotating; }
    float TurntableAngle() const;

private:
    void Start() override;
    Routine waitToRotate(float firstTurn);

    Ref<Object> btn_Close;
    Ref<Object> btn_Back;
    Ref<Image> btn_Free;
    Ref<Object> _panel;
    Ref<Object> _Turntable;
    Ref<Object> _Prize;
    Asset<Sprite> _grayBtnSprite;

    bool _isRotating = false;
    bool isRotated = false;
};

}  // namespace qm
