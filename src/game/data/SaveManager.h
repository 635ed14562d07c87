// Makes sure that a save file exists when the game comes up, and writes the save whenever the app is paused,
// resumed or quits. Nothing else writes the file. It lives in the first scene and is kept for the whole run.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class SaveManager : public Component {
public:
    /// Writes the whole save. A failed write leaves the file as it was and is reported as a fault.
    static void Save();

protected:
    void Awake() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
};

}  // namespace qm
