/*
 * Lights or darkens a bracket line through the fill of an image on its first child. Awake looks
 * the image up and starts dark; without one, both calls do nothing.
 */
#include "game/modes/LineLightCtrl.h"

namespace qm {

QM_COMPONENT(LineLightCtrl);

void LineLightCtrl::Describe(Fields<LineLightCtrl>& fields) {
    fields.Add("_upValue", &LineLightCtrl::_upValue);
    fields.Add("_bottomValue", &LineLightCtrl::_bottomValue);
}

void LineLightCtrl::Awake() {
    if (Owner().ChildCount() > 0) _light = Owner().Child(0).Get<Image>();
    CloseLight();
}

void LineLightCtrl::ShowLight(bool upperWon) {
    if (!_light) return;
    // Set on each call, since an earlier win may have left the other end.
    _light->fillFrom = upperWon ? FillFrom::Top : FillFrom::Bottom;
    _light->SetFill(upperWon ? _upValue : _bottomValue);
}

void LineLightCtrl::CloseLight() {
    if (_light) _light->SetFill(0);
}

}  // namespace qm
