/*
 * Names the members of the battle-setup records for field-driven code, one Describe per record.
 * There is no battle logic here: each function hands over names and pointers to members, and the
 * values wait in the records for the code that sets up zombies, waves and stages.
 */
#include "game/data/BattleData.h"

namespace qm {

void ZombieData::Describe(Fields<ZombieData>& fields) {
    fields.Add("Id", &ZombieData::Id);
    fields.Add("Name", &ZombieData::Name);
    fields.Add("Hp", &ZombieData::Hp);
    fields.Add("MoveSpeed", &ZombieData::MoveSpeed);
    fields.Add("RunSpeed", &ZombieData::RunSpeed);
    fields.Add("AtkDmg", &ZombieData::AtkDmg);
    fields.Add("AtkSpan", &ZombieData::AtkSpan);
    fields.Add("AtkType", &ZombieData::AtkType);
    fields.Add("AtkRange", &ZombieData::AtkRange);
    // A comma would split the cell in DataManager::ParseTable, hence the "&" between ids, as in
    // "2&5".
    fields.Add("Skill", &ZombieData::Skill);
    fields.Add("Level", &ZombieData::Level);
    fields.Add("JumpHight", &ZombieData::JumpHight);
}

void ZombieSkillData::Describe(Fields<ZombieSkillData>& fields) {
    fields.Add("Id", &ZombieSkillData::Id);
    fields.Add("Name", &ZombieSkillData::Name);
    fields.Add("Cd", &ZombieSkillData::Cd);
    fields.Add("Args", &ZombieSkillData::Args);
    fields.Add("Desc", &ZombieSkillData::Desc);
}

void ZombieModeData::Describe(Fields<ZombieModeData>& fields) {
    fields.Add("Id", &ZombieModeData::Id);
    fields.Add("Type", &ZombieModeData::Type);
    // A factor, not an amount: 1.5 turns an `Hp` of 200 into 300, and one left at its default 0
    // turns it into 0.
    fields.Add("HpRadio", &ZombieModeData::HpRadio);
    fields.Add("DmgRadio", &ZombieModeData::DmgRadio);
    fields.Add("Number", &ZombieModeData::Number);
    fields.Add("InitSpan", &ZombieModeData::InitSpan);
}

void SingleModeData::Describe(Fields<SingleModeData>& fields) {
    fields.Add("Id", &SingleModeData::Id);
    fields.Add("Hp", &SingleModeData::Hp);
    fields.Add("Number", &SingleModeData::Number);
    fields.Add("InitSpan", &SingleModeData::InitSpan);
    fields.Add("Level", &SingleModeData::Level);
    fields.Add("Damage", &SingleModeData::Damage);
}

void StageMissionData::Describe(Fields<StageMissionData>& fields) {
    fields.Add("Id", &StageMissionData::Id);
    // Without a value the stage stays SINGLE_MODE, the declared default.
    fields.Add("StageType", &StageMissionData::StageType);
}

void MatchSceneData::Describe(Fields<MatchSceneData>& fields) {
    fields.Add("Id", &MatchSceneData::Id);
    fields.Add("SceneID", &MatchSceneData::SceneID);
}

}  // namespace qm
