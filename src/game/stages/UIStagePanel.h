// The stage panel, from which the player starts a zombie stage. For now it holds only the launch: the mode flags,
// the battle scene, the guns' wear and the start event, for the mission that the data hub has selected.
#pragma once

#include "game/framework/UIBase.h"

namespace qm {

class UIStagePanel : public UIBase {
public:
    static void Describe(Fields<UIStagePanel>& /*fields*/) {}

    /// Starts the selected mission; it reads nothing of the panel, so the home tab starts a stage through it too.
    static void StartBtnClick();
};

}  // namespace qm
