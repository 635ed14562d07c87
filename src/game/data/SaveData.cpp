/*
 * Keeps the running world's save in memory and names the members that go into the save file. The
 * first call of Instance loads the file, and later calls hand out the same object, so a change
 * made through it is seen by the whole game. A file that cannot be read is moved aside before a
 * new save takes its place. No save is written here: a new one stays in memory until SaveManager
 * stores it. The defaults leave many members null, and BringUpToDate has to fill these before the
 * rest of the game relies on them.
 */
#include "game/data/SaveData.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/data/IOHelper.h"

namespace qm {
namespace {

/// The save of the running world, so that a new world, like a new run, reads the file again.
struct HeldSave : System {
    // Empty until the first Instance call, and again after a Reset without a save.
    std::optional<SaveData> save;
};

// Returns the optional itself by reference, so that Instance and Reset work on the same one.
std::optional<SaveData>& Held() { return SystemOf<HeldSave>().save; }

/// Digits drawn one by one after a fixed first digit, as the leaderboard's numbers are made.
int DrawNumber(std::string digits, int secondLow, int count) {
    // The upper end of Range is excluded, so 10 lets the digit 9 come up. This digit has its own
    // lower bound: a secondLow of 5 keeps the number in the upper half of its range.
    digits += std::to_string(Random.Range(secondLow, 10));
    // Starts at 1 because the digit above already counts. With count 5, four more digits follow
    // it.
    for (int i = 1; i < count; ++i) digits += std::to_string(Random.Range(0, 10));
    // Throws when the number does not fit an int. The two uses below make six and five digits,
    // which leaves room; a longer count may not.
    return std::stoi(digits);
}

/// The file is moved aside whole, so that nothing is lost and the next write starts afresh. When it cannot be moved,
/// this throws, and the file is never written over.
SaveData Recover(const std::string& path, const std::exception& error) {
    // Must come before the new save is made. If it throws, the exception passes through Load and
    // Instance, the held save stays empty, and the next use tries the file again.
    const std::string aside = Files::SetAside(path, ".unreadable");
    Log::Fault("the save {} cannot be read ({}); it was moved to {}, and a new save begins", path, error.what(), aside);
    return SaveData::GetDefaultSaveData();
}

SaveData Load() {
    const std::string path = GameDefines::SAVEDATA_FILENAME();
    // Outside the try on purpose: an exception from here goes up to the caller, whereas inside it
    // would reach Recover and a readable file would be moved aside.
    GameDefines::SaveKey();  // a key that cannot be had is no fault of the file
    try {
        // No value means a missing or empty file, which is no error: control falls through to the
        // default save at the end, and nothing is moved aside or reported.
        if (std::optional<SaveData> save = IOHelper::GetData<SaveData>(path)) return std::move(*save);
    } catch (const std::exception& error) {
        // An exception that Recover throws is not caught here, since a handler does not guard
        // itself.
        return Recover(path, error);
    }
    return SaveData::GetDefaultSaveData();
}

}  // namespace

SystemData::SystemData() {
    // Without a world there is no app to ask for its screen, so Width and Height keep the 0 of
    // their initializers.
    if (!World::Exists()) return;
    Width = App::Current().screenSize.x;
    Height = App::Current().screenSize.y;
}

// In this and the other Describe methods the string is the key under which existing saves hold the
// member. Renaming a member is harmless while its string stays, odd spelling included; a changed
// string no longer matches old files. A new member needs its own line here to be kept between
// runs.
void SystemData::Describe(Fields<SystemData>& fields) {
    fields.Add("MuteBgm", &SystemData::MuteBgm);
    fields.Add("MuteEffect", &SystemData::MuteEffect);
    fields.Add("IsAutomaticShooting", &SystemData::IsAutomaticShooting);
    fields.Add("BgmVolume", &SystemData::BgmVolume);
    fields.Add("EffectVolume", &SystemData::EffectVolume);
    fields.Add("SensitivityValue", &SystemData::SensitivityValue);
    fields.Add("IsRemoveAD", &SystemData::IsRemoveAD);
    fields.Add("PrictureMass", &SystemData::PrictureMass);
    fields.Add("IntPricture", &SystemData::IntPricture);
    fields.Add("Width", &SystemData::Width);
    fields.Add("Height", &SystemData::Height);
    fields.Add("Language", &SystemData::Language);
}

void PlayerData::Describe(Fields<PlayerData>& fields) {
    fields.Add("PlayerName", &PlayerData::PlayerName);
    fields.Add("PlayerMoney", &PlayerData::PlayerMoney);
    fields.Add("PlayerGold", &PlayerData::PlayerGold);
    fields.Add("PlayerLevel", &PlayerData::PlayerLevel);
    fields.Add("PlayerExp", &PlayerData::PlayerExp);
    fields.Add("MainWeapon", &PlayerData::MainWeapon);
    fields.Add("SubWeapon", &PlayerData::SubWeapon);
    fields.Add("PlayerFlag", &PlayerData::PlayerFlag);
    fields.Add("PlayerAvatar", &PlayerData::PlayerAvatar);
    fields.Add("NowRank", &PlayerData::NowRank);
    fields.Add("PlayerPower", &PlayerData::PlayerPower);
    fields.Add("RankPower", &PlayerData::RankPower);
    fields.Add("PlayerHp", &PlayerData::PlayerHp);
    fields.Add("PlayerDefense", &PlayerData::PlayerDefense);
    fields.Add("PlayerMoveSpeed", &PlayerData::PlayerMoveSpeed);
    fields.Add("PlayerDamager", &PlayerData::PlayerDamager);
    fields.Add("PlayerSelectSkill", &PlayerData::PlayerSelectSkill);
    fields.Add("PlayerEquipEquipDic", &PlayerData::PlayerEquipEquipDic);
    fields.Add("PlayerSpaceEquipList", &PlayerData::PlayerSpaceEquipList);
    fields.Add("PlayerSpaceWeaponEquipList", &PlayerData::PlayerSpaceWeaponEquipList);
}

void SaveGunData::Describe(Fields<SaveGunData>& fields) {
    fields.Add("WeaponEquipEquipDic", &SaveGunData::WeaponEquipEquipDic);
    fields.Add("GunLevel", &SaveGunData::GunLevel);
    fields.Add("GunHave", &SaveGunData::GunHave);
    fields.Add("Tatto", &SaveGunData::Tatto);
    fields.Add("TattoID", &SaveGunData::TattoID);
    fields.Add("XValue", &SaveGunData::XValue);
    fields.Add("YValue", &SaveGunData::YValue);
    fields.Add("GunCardNum", &SaveGunData::GunCardNum);
    fields.Add("Wastage", &SaveGunData::Wastage);
    fields.Add("Time", &SaveGunData::Time);
}

void SaveSkillData::Describe(Fields<SaveSkillData>& fields) {
    fields.Add("SkillLevel", &SaveSkillData::SkillLevel);
    fields.Add("SkillHave", &SaveSkillData::SkillHave);
    fields.Add("SkillCard", &SaveSkillData::SkillCard);
}

void PurchaseReward::Describe(Fields<PurchaseReward>& fields) {
    fields.Add("Bei", &PurchaseReward::Bei);
    fields.Add("RemoveAd", &PurchaseReward::RemoveAd);
}

// The optional members are added as they are, so a null one can stand for something that a save
// has not got yet. BringUpToDate tests for exactly that.
void SaveData::Describe(Fields<SaveData>& fields) {
    fields.Add("HaveSendDeep", &SaveData::HaveSendDeep);
    fields.Add("SystemData", &SaveData::SystemData);
    fields.Add("PlayerData", &SaveData::PlayerData);
    fields.Add("GameEnum", &SaveData::GameEnum);
    fields.Add("SaveGunDataDic", &SaveData::SaveGunDataDic);
    fields.Add("SaveSkillDataDic", &SaveData::SaveSkillDataDic);
    fields.Add("SaveTattoDataList", &SaveData::SaveTattoDataList);
    fields.Add("SignNum", &SaveData::SignNum);
    fields.Add("SignDate", &SaveData::SignDate);
    fields.Add("MissionLockDataTimeList", &SaveData::MissionLockDataTimeList);
    fields.Add("SavePurchaseDataDic", &SaveData::SavePurchaseDataDic);
    fields.Add("totalRank", &SaveData::totalRank);
    fields.Add("AudioMute", &SaveData::AudioMute);
    fields.Add("BuyButton", &SaveData::BuyButton);
    fields.Add("FreeLevelRewards", &SaveData::FreeLevelRewards);
    fields.Add("HighLevelRewards", &SaveData::HighLevelRewards);
    fields.Add("Senior", &SaveData::Senior);
    fields.Add("CurrentStage", &SaveData::CurrentStage);
    fields.Add("StageMission", &SaveData::StageMission);
    fields.Add("MissionStarCountList", &SaveData::MissionStarCountList);
    fields.Add("MissionReceivedCountList", &SaveData::MissionReceivedCountList);
    fields.Add("SingleStage", &SaveData::SingleStage);
    fields.Add("ZombieStage", &SaveData::ZombieStage);
    fields.Add("TeamStage", &SaveData::TeamStage);
    fields.Add("SurvivalStage", &SaveData::SurvivalStage);
    fields.Add("IsFirstChargeDone", &SaveData::IsFirstChargeDone);
    fields.Add("IsSignInAllDone", &SaveData::IsSignInAllDone);
    fields.Add("IsGetFreeReward", &SaveData::IsGetFreeReward);
    fields.Add("IsGetHighReward", &SaveData::IsGetHighReward);
    fields.Add("LastRankPower", &SaveData::LastRankPower);
    fields.Add("LastPower", &SaveData::LastPower);
    fields.Add("KillCount", &SaveData::KillCount);
    fields.Add("DeathCount", &SaveData::DeathCount);
    fields.Add("HeadShotCount", &SaveData::HeadShotCount);
    fields.Add("RankPoint", &SaveData::RankPoint);
    fields.Add("RankLevel", &SaveData::RankLevel);
    fields.Add("RankLevelCount", &SaveData::RankLevelCount);
    fields.Add("RankBestPoint", &SaveData::RankBestPoint);
    fields.Add("RankBestLevel", &SaveData::RankBestLevel);
    fields.Add("StreakCount", &SaveData::StreakCount);
    fields.Add("MatchLevel", &SaveData::MatchLevel);
    fields.Add("ShootModeAuto", &SaveData::ShootModeAuto);
    fields.Add("UnRecievedLevelGiftCount", &SaveData::UnRecievedLevelGiftCount);
    fields.Add("ShowAdTimes", &SaveData::ShowAdTimes);
    fields.Add("nowCountry", &SaveData::nowCountry);
    fields.Add("IsUnRevievedFreeWeapon", &SaveData::IsUnRevievedFreeWeapon);
    fields.Add("IsFreePrizeDraw", &SaveData::IsFreePrizeDraw);
    fields.Add("FightEnemyAccurate", &SaveData::FightEnemyAccurate);
    fields.Add("GamePlayTotal", &SaveData::GamePlayTotal);
    fields.Add("IsShowRate", &SaveData::IsShowRate);
    fields.Add("RateShowInterval", &SaveData::RateShowInterval);
    fields.Add("ShowRateLevel", &SaveData::ShowRateLevel);
    fields.Add("MatchGameStartTimes", &SaveData::MatchGameStartTimes);
    fields.Add("FightGameStartTimes", &SaveData::FightGameStartTimes);
    fields.Add("ChickenGameStartTimes", &SaveData::ChickenGameStartTimes);
    fields.Add("BadGuysList", &SaveData::BadGuysList);
    fields.Add("BadGuysAvater", &SaveData::BadGuysAvater);
    fields.Add("BadGuysCountry", &SaveData::BadGuysCountry);
    fields.Add("CollectEquipList", &SaveData::CollectEquipList);
    fields.Add("CollectDateTime", &SaveData::CollectDateTime);
    fields.Add("FirstOpenGame", &SaveData::FirstOpenGame);
    fields.Add("MatchPlayerCountIndex", &SaveData::MatchPlayerCountIndex);
    fields.Add("ShowFreeWeaponTimeCount", &SaveData::ShowFreeWeaponTimeCount);
    fields.Add("ShowFreeWeaponID", &SaveData::ShowFreeWeaponID);
    fields.Add("ShowSuperRotateCount", &SaveData::ShowSuperRotateCount);
}
SaveData& SaveData::Instance() {
    // The reference returned below stays good until the held save is dropped, so a caller should
    // fetch it again after a Reset.
    if (!Held()) Held() = Load();
    return *Held();
}

// Given none, this destroys the held save without writing it, and changes not yet stored are lost.
void SaveData::Reset(std::optional<SaveData> save) { Held() = std::move(save); }

// Draws new numbers on each call, so two default saves differ in NowRank and RankLevelCount.
SaveData SaveData::GetDefaultSaveData() {
    SaveData save;
    save.SystemData.emplace();
    // In order: 1000 money, 100 gold, level 1, no experience, 100 health, 20 defense, 100 move
    // speed and 100 damage. Weapons stay 0 and the name stays empty, which is how BringUpToDate
    // knows that it has to fill them.
    save.PlayerData.emplace(1000, 100, 1, 0, 100.f, 20.f, 100.f, 100.f);
    // A first digit 1, a second from 5 to 9 and four free ones: 150000 to 199999.
    save.PlayerData->NowRank = DrawNumber("1", 5, 5);
    Log::Info("NowRank:{}", save.PlayerData->NowRank);
    // Depends on the place drawn above, so it must follow it: place 173406 gives 173411.
    save.totalRank = save.PlayerData->NowRank + 5;
    // A 2 and four free digits: 20000 to 29999.
    save.RankLevelCount = DrawNumber("2", 0, 4);
    // Stages and levels count from 1. The roster's formulas rely on it: a RankLevel of 0 would
    // give BotLevel results from -4 to -1.
    for (int* one : {&save.CurrentStage, &save.StageMission, &save.SingleStage, &save.ZombieStage, &save.TeamStage,
                     &save.SurvivalStage, &save.RankLevel, &save.RankBestLevel, &save.MatchLevel}) {
        *one = 1;
    }
    // Negative counts losses, so a new player starts as if after one lost match.
    save.StreakCount = -1;
    save.ShootModeAuto = save.IsUnRevievedFreeWeapon = save.IsFreePrizeDraw = true;
    save.RateShowInterval = 4;
    // Must not be 0, which UpdateProfile takes for a save without these two values. The numbers
    // agree with what it would set for a player with no games: 0 + 3, and an interval of 4.
    save.ShowRateLevel = 3;
    save.FightEnemyAccurate = 1;
    // 2 plus 3 makes teams of five, the size that SetRankMatchPlayersInfos builds.
    save.MatchPlayerCountIndex = 2;
    return save;
}

}  // namespace qm
