// The building skills: a stair or a shield wall raised out of the ground in front of the builder, which stands for the
// skill's duration and then sinks away. The player builds through the skill bar, a bot through its skill machine.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "game/data/DataModel.h"

namespace qm {

class Material;

/// Builds in front of `builder` when there is ground within `reach` below the point 1 m up and 2 m ahead; gives the
/// built object, or none.
Ref<Object> BuildInFront(Object& builder, const Asset<Template>& build, SkillTypeEnum kind, float reach);

/// On the player's body: hears the stair and shield skills.
class BuildBehaviour : public Component {
public:
    static void Describe(Fields<BuildBehaviour>& fields);

    void UseSkill(SkillTypeEnum skillType);
    void CancelSkill(bool cancel);

    LayerMask buildMask;
    LayerMask blockMask;
    bool isBuilding1 = false;
    bool isBuilding2 = false;
    Ref<Object> tempBuild;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    Routine Build(SkillTypeEnum kind);
    void MovePreview();
    void PlacePreview();

    static constexpr float kStairReach = 4;   // metres
    static constexpr float kShieldReach = 3;  // metres
    static constexpr float kPreviewReach = 20;
};

/// On every built object: after its life time it sinks below the ground and is removed.
class BuildAutoDestroy : public Component {
public:
    static void Describe(Fields<BuildAutoDestroy>& fields);

    /// Seconds before it starts to sink; set by the builder as soon as it is made.
    float _durationTime = 0;

protected:
    void Start() override;

private:
    Routine Live();

    static constexpr float kSunkHeight = -5;  // the world's height, not a distance
    static constexpr float kSinkSeconds = 2;
};

/// Colours a placement preview by whether anything but the floor is in its way.
class BuildColliderCheck : public Component {
public:
    static void Describe(Fields<BuildColliderCheck>& fields);

    void SetColor(Color color);

    Asset<Material> material;
    Color yesColor{0, 1, 0, 0.5f};
    Color noColor{1, 0, 0, 0.5f};

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace qm
