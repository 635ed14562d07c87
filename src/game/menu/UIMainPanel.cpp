#include "game/menu/UIMainPanel.h"

namespace qm {

QM_COMPONENT(UIMainPanel);

void UIMainPanel::Describe(Fields<UIMainPanel>& fields) {
    fields.Require("EffectCanvasTransform", &UIMainPanel::EffectCanvasTransform);
    fields.Require("image_Money", &UIMainPanel::image_Money);
    fields.Require("image_Gold", &UIMainPanel::image_Gold);
}

}  // namespace qm
