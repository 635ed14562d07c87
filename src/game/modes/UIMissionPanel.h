// The task missions: a death match, a special defence and a survival battle, each a button that rests for fifteen
// minutes once it is started. The home tab opens the panel, and the main menu opens it again after a task mission.
#pragma once

#include "engine/scene/Routine.h"
#include "game/framework/UIBase.h"

namespace qm {

class Level;
class SaveData;

class UIMissionPanel : public UIBase {
public:
    static void Describe(Fields<UIMissionPanel>& fields);

    void OnEnter() override;
    void OnExit() override;

    /// The mission buttons, in mission order.
    const std::vector<Ref<Level>>& Missions() const { return _levelList; }

private:
    void Start() override;
    /// The main menu's own prompts, once the panel has come in.
    Routine ShowDialog();

    Ref<Object> _levelChalange;
    Ref<Object> _backBtn;
    std::vector<Ref<Level>> _levelList;
    SaveData* save = nullptr;
};

}  // namespace qm
