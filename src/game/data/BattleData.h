// The records that set up a battle: zombie kinds and the bots' rows, zombie skills, waves, plain-mode stages, stage
// modes and the cycle of match scenes.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "game/data/DataModel.h"

namespace qm {

class ZombieData : public DataModel {
public:
    static void Describe(Fields<ZombieData>& fields);

    int Id = 0;
    /// Also the name of its object template.
    std::string Name;
    /// Multiplied by the wave's `HpRadio`.
    float Hp = 0;
    float MoveSpeed = 0;
    float RunSpeed = 0;
    /// Multiplied by the wave's `DmgRadio`.
    float AtkDmg = 0;
    /// Seconds between attacks.
    float AtkSpan = 0;
    int AtkType = 0;
    float AtkRange = 0;
    /// Zombie-skill ids joined by "&".
    std::string Skill;
    /// Waves choose zombies by it; 0 for the bots' rows.
    int Level = 0;
    float JumpHight = 0;
};

class ZombieSkillData : public DataModel {
public:
    static void Describe(Fields<ZombieSkillData>& fields);

    int Id = 0;
    /// The behaviour tree hears "Can<Name>" and "<Name>CD".
    std::string Name;
    /// Seconds; 0 passes none.
    float Cd = 0;
    std::string Args;
    std::string Desc;
};

class ZombieModeData : public DataModel {
public:
    static void Describe(Fields<ZombieModeData>& fields);

    int Id = 0;
    /// Zombie levels joined by "&".
    std::string Type;
    float HpRadio = 0;
    float DmgRadio = 0;
    /// Rounded down.
    float Number = 0;
    /// Seconds between spawns.
    float InitSpan = 0;
};

class SingleModeData : public DataModel {
public:
    static void Describe(Fields<SingleModeData>& fields);

    int Id = 0;
    float Hp = 0;
    int Number = 0;
    float InitSpan = 0;
    float Level = 0;
    float Damage = 0;
};

class StageMissionData : public DataModel {
public:
    static void Describe(Fields<StageMissionData>& fields);

    int Id = 0;
    GameEnum StageType = GameEnum::SINGLE_MODE;
};

class MatchSceneData : public DataModel {
public:
    static void Describe(Fields<MatchSceneData>& fields);

    /// The place of a match in the cycle, 1 to 13.
    int Id = 0;
    /// Build index of the battle scene.
    int SceneID = 0;
};

}  // namespace qm
