// The records of what the player fights with: guns, equipment, weapon parts and skills. Equipment and weapon parts are
// also the owned pieces of the save, copies of their rows that the game then changes.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "game/data/DataModel.h"

namespace qm {

class GunData : public DataModel {
public:
    static void Describe(Fields<GunData>& fields);

    int ID = 0;
    /// Names the gun's preview template, its icon file and its icon sprite.
    std::string GunName;
    float Firepower = 0;
    int Ammunition = 0;
    float CriticalStrike = 0;
    float Accuracy = 0;
    float ReloadTime = 0;
    qm::WeaponTypeEnum WeaponTypeEnum = qm::WeaponTypeEnum::Psitol;
    float ShotSpeed = 0;
    int Star = 0;
    /// Gold; 0 is a gun given for watching a video.
    int Price = 0;
    float Recoil = 0;
    std::string ShowName;
};

class EquipData : public DataModel {
public:
    static void Describe(Fields<EquipData>& fields);
    std::string ToString() const;

    int ID = 0;
    /// Also the icon's sprite name.
    std::string Name;
    float Defence = 0;
    float Health = 0;
    float MoveSpeed = 0;
    float Damage = 0;
    qm::EquipSkillEnum EquipSkillEnum = qm::EquipSkillEnum::None;
    int Star = 0;
    qm::EquipEnum EquipEnum = qm::EquipEnum::Helmet;
    /// Times an owned piece was strengthened.
    int Level = 0;
    /// Per cent added to the slot's stat.
    float Strengthen = 0;
    /// Quality roll of an owned piece, 1 to 50.
    float RadioValue = 0;
};

class WeaponEquipData : public DataModel {
public:
    static void Describe(Fields<WeaponEquipData>& fields);
    std::string ToString() const;

    int ID = 0;
    std::string Name;
    // Each in per cent of the gun's own value.
    float Damage = 0;
    int Bullet = 0;
    float Accurate = 0;
    float Critc = 0;
    int Star = 0;
    qm::WeaponEquipEnum WeaponEquipEnum = qm::WeaponEquipEnum::Bullet;
    float RadioValue = 0;
};

class SkillData : public DataModel {
public:
    static void Describe(Fields<SkillData>& fields);

    int ID = 0;
    /// Shown, and the icon's sprite name.
    std::string Name;
    float Duration = 0;
    float Damage = 0;
    /// Seconds.
    float CD = 0;
    float Range = 0;
    /// Player level from which it can be used.
    int LevelLimit = 0;
    int Star = 0;
    qm::SkillTypeEnum SkillTypeEnum = qm::SkillTypeEnum::None;
    int UpgradeMoney = 0;
    /// Step of the skill's values per level.
    int Grade = 0;
};

}  // namespace qm
