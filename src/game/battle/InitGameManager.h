// The battle controller: builds the battle when its scene comes up and ends it.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class InitGameManager : public Component {
public:
    /// The controller of the present scene.
    static inline Ref<InitGameManager> instance;

    /// While set, the player's input is ignored.
    bool disableControl = false;
    bool IsGameFinished = false;
    /// Of the player's last killer.
    int QPlayerUid = 0;
    /// The death view replaces the player's camera here while it shows the killer.
    Ref<Object> PlayMainCamera;
    Ref<Object> PlayerViewCamera;
};

}  // namespace qm
