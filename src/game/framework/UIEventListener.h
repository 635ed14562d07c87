// How every button of every panel is bound: a handler hears the object that was pressed.
//
//     UIEventListener::GET(*btn_Start).OnClick.Add(this, &UIStagePanel::OnStartClick);
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"

namespace qm {

using UIEventProxy = Signal<Object&>;

class UIEventListener : public Component, public ClickHandler, public HoverHandler, public PressHandler {
public:
    /// The object's listener, added if it has none.
    static UIEventListener& GET(Object& object) { return object.GetOrAdd<UIEventListener>(); }

    void DesOnClickEvent() { OnClick.Clear(); }

    UIEventProxy OnClick;
    UIEventProxy OnMouseEnter;
    UIEventProxy OnMouseExit;
    UIEventProxy OnMouseDown;
    UIEventProxy OnMouseUp;

private:
    void OnPointerClick(const Pointer&) override { OnClick(Owner()); }
    void OnPointerEnter(const Pointer&) override { OnMouseEnter(Owner()); }
    void OnPointerExit(const Pointer&) override { OnMouseExit(Owner()); }
    void OnPointerDown(const Pointer&) override { OnMouseDown(Owner()); }
    void OnPointerUp(const Pointer&) override { OnMouseUp(Owner()); }
};

}  // namespace qm
