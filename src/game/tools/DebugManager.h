// Developers' ways into a battle. `DebugManager` runs the zombie test scene "ZombieDebug", where the spawner and the
// preloader start no waves and a typed zombie id is spawned at a point on demand; `testloadscene` jumps straight into
// a rank match in the scene of a typed build index. Both load the sprite atlases that the first scene would have.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextField.h"

namespace qm {

class DebugManager : public Component {
public:
    static void Describe(Fields<DebugManager>& fields);

    /// The template that a typed id spawns: above 2000 the first of `EnemyAgent`, otherwise the zombie whose row has
    /// exactly that id. Empty for no number, an unknown id or an empty list.
    Asset<Template> TemplateFor(std::string_view typed) const;
    /// The button's step: a copy of that template at `InitPos`, set up at full health and damage.
    void Spawn();

    Ref<TextField> ZombieID;
    Ref<Object> btn_Init;
    /// Shown once the atlases are in, then `Controller` and `BTInit`.
    Ref<Object> _initPos;
    /// Where zombies appear.
    Ref<Object> InitPos;
    Ref<Object> Controller;
    Ref<Object> BTInit;
    int _loadedCount = 0;
    /// Only the first is used.
    std::vector<Asset<Template>> EnemyAgent;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    /// Shows the pad, then the panel and its button, then makes the player hard to kill.
    Routine AfterAtlases();
    /// The battle's controls step aside, so that the mouse is free for the panel, or come back.
    void ToggleControls() const;

    static constexpr int kLastZombieId = 2000;
    static constexpr float kShowDelay = 2;    // seconds after the last atlas
    static constexpr float kHealthDelay = 1;  // seconds after that
    static constexpr float kSturdyHealth = 10000;
};

class testloadscene : public Component {
public:
    static void Describe(Fields<testloadscene>& fields);

    /// Starts a rank match and loads the scene of the typed build index at once, without the loading screen. A text
    /// that is no build index of the project changes nothing, and says so.
    void loadScene();

    Ref<TextField> inputField;

private:
    void Start() override;
};

/// Loads the ten atlases and registers those that the data hub lacks, calling `loaded` after each. All come at once,
/// so that a battle that starts in the same scene finds its icons.
void LoadSpriteAtlases(const std::function<void()>& loaded);

}  // namespace qm
