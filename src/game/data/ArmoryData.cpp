/*
 * Ties the members of the gun, equipment, weapon part and skill records to the text names under
 * which field-driven code reaches them, and prints equipment and weapon parts as one line of text.
 * A Describe fills the list it is given and touches no record, because it passes pointers to
 * members, not values. A new member needs a line here besides its declaration, or code that walks
 * the fields passes over it.
 */
#include "game/data/ArmoryData.h"

namespace qm {

void GunData::Describe(Fields<GunData>& fields) {
    fields.Add("ID", &GunData::ID);
    fields.Add("GunName", &GunData::GunName);
    fields.Add("Firepower", &GunData::Firepower);
    fields.Add("Ammunition", &GunData::Ammunition);
    fields.Add("CriticalStrike", &GunData::CriticalStrike);
    fields.Add("Accuracy", &GunData::Accuracy);
    fields.Add("ReloadTime", &GunData::ReloadTime);
    // The member shares its type's name, so inside the class the type has to be written
    // `qm::WeaponTypeEnum`.
    fields.Add("WeaponTypeEnum", &GunData::WeaponTypeEnum);
    fields.Add("ShotSpeed", &GunData::ShotSpeed);
    fields.Add("Star", &GunData::Star);
    // A gun whose price is not set keeps the declared 0 and so counts as one given for a video.
    fields.Add("Price", &GunData::Price);
    fields.Add("Recoil", &GunData::Recoil);
    fields.Add("ShowName", &GunData::ShowName);
}

void EquipData::Describe(Fields<EquipData>& fields) {
    fields.Add("ID", &EquipData::ID);
    fields.Add("Name", &EquipData::Name);
    fields.Add("Defence", &EquipData::Defence);
    fields.Add("Health", &EquipData::Health);
    fields.Add("MoveSpeed", &EquipData::MoveSpeed);
    fields.Add("Damage", &EquipData::Damage);
    fields.Add("EquipSkillEnum", &EquipData::EquipSkillEnum);
    fields.Add("Star", &EquipData::Star);
    fields.Add("EquipEnum", &EquipData::EquipEnum);
    fields.Add("Level", &EquipData::Level);
    fields.Add("Strengthen", &EquipData::Strengthen);
    fields.Add("RadioValue", &EquipData::RadioValue);
}

// `RadioValue` is left out, so two pieces that differ just in their quality roll print alike.
std::string EquipData::ToString() const {
    return Format(
        "ID:{} Name:{} Defence:{} Health:{} MoveSpeed:{} Damage:{} EquipSkillEnum:{} Star:{} EquipEnum:{} "
        "level:{} Strengthen:{}",
        ID, Name, Defence, Health, MoveSpeed, Damage, EnumName(EquipSkillEnum), Star, EnumName(EquipEnum), Level,
        Strengthen);
}

void WeaponEquipData::Describe(Fields<WeaponEquipData>& fields) {
    fields.Add("ID", &WeaponEquipData::ID);
    fields.Add("Name", &WeaponEquipData::Name);
    fields.Add("Damage", &WeaponEquipData::Damage);
    fields.Add("Bullet", &WeaponEquipData::Bullet);
    fields.Add("Accurate", &WeaponEquipData::Accurate);
    fields.Add("Critc", &WeaponEquipData::Critc);
    fields.Add("Star", &WeaponEquipData::Star);
    fields.Add("WeaponEquipEnum", &WeaponEquipData::WeaponEquipEnum);
    fields.Add("RadioValue", &WeaponEquipData::RadioValue);
}

// Leaves out `RadioValue` as well, and the per cent values carry no sign.
std::string WeaponEquipData::ToString() const {
    return Format("ID:{} Name:{} Damage:{} Bullet:{} Accurate:{} Critc:{} Star:{} WeaponEquipEnum:{}", ID, Name, Damage,
                  Bullet, Accurate, Critc, Star, EnumName(WeaponEquipEnum));
}

void SkillData::Describe(Fields<SkillData>& fields) {
    fields.Add("ID", &SkillData::ID);
    fields.Add("Name", &SkillData::Name);
    fields.Add("Duration", &SkillData::Duration);
    fields.Add("Damage", &SkillData::Damage);
    fields.Add("CD", &SkillData::CD);
    fields.Add("Range", &SkillData::Range);
    fields.Add("LevelLimit", &SkillData::LevelLimit);
    fields.Add("Star", &SkillData::Star);
    fields.Add("SkillTypeEnum", &SkillData::SkillTypeEnum);
    fields.Add("UpgradeMoney", &SkillData::UpgradeMoney);
    fields.Add("Grade", &SkillData::Grade);
}

}  // namespace qm
