// The battle controller: builds the battle when its scene comes up and ends it.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class InitGameManager : public Component {
public:
    static inline Ref<InitGameManager> instance;

    Ref<Component> TouchHUD;
    bool disableControl = false;
    bool IsGameFinished = false;
    int QPlayerUid = 0;

protected:
    void Awake() override { instance = this; }
};

}  // namespace qm
