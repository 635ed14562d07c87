// Everything that the player keeps between runs, as one graph. Each member's name is its key in the save file; a
// member that is null in a new save is made by the start-up update.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "game/data/RewardCardItem.h"

namespace qm {

/// A member that a save may lack, made empty first when it does: the one to read and write.
template <class T>
T& Made(std::optional<T>& member) {
    return member ? *member : member.emplace();
}

/// The player's settings.
class SystemData {
public:
    /// The size is the screen's when there is one, else 0, which stands for "the screen's when the game comes up".
    SystemData();
    static void Describe(Fields<SystemData>& fields);

    bool MuteBgm = false;
    bool MuteEffect = false;
    bool IsAutomaticShooting = false;
    float BgmVolume = 1;
    float EffectVolume = 1;
    /// 0 to 1.
    float SensitivityValue = 0.5f;
    bool IsRemoveAD = false;
    /// 0, 1 and 2 render at 80, 90 and 100 % of the size.
    int PrictureMass = 1;
    int IntPricture = 4;
    int Width = 0;
    int Height = 0;
    /// The platform's language code; 10 is English.
    int Language = 10;
};

/// The player's profile.
class PlayerData {
public:
    PlayerData() : PlayerData(0, 0, 0, 0, 0, 0, 0, 0) {}
    PlayerData(int money, int gold, int level, int exp, float hp, float defense, float moveSpeed, float damage)
        : PlayerMoney(money),
          PlayerGold(gold),
          PlayerLevel(level),
          PlayerExp(exp),
          PlayerHp(hp),
          PlayerDefense(defense),
          PlayerMoveSpeed(moveSpeed),
          PlayerDamager(damage) {}
    static void Describe(Fields<PlayerData>& fields);

    std::string PlayerName;
    int PlayerMoney;
    int PlayerGold;
    int PlayerLevel;
    int PlayerExp;
    /// Gun ids.
    int MainWeapon = 0;
    int SubWeapon = 0;
    int PlayerFlag = 1;
    int PlayerAvatar = 1;
    /// Place on the leaderboard.
    int NowRank = 0;
    int PlayerPower = 0;
    int RankPower = 0;
    float PlayerHp;
    float PlayerDefense;
    float PlayerMoveSpeed;
    float PlayerDamager;
    /// Skill ids on the battle's skill bar, in slot order.
    std::vector<int> PlayerSelectSkill;
    /// Null marks an empty slot or bag cell.
    std::optional<OrderedMap<EquipEnum, std::optional<EquipData>>> PlayerEquipEquipDic;
    std::optional<std::vector<std::optional<EquipData>>> PlayerSpaceEquipList;
    std::optional<std::vector<std::optional<WeaponEquipData>>> PlayerSpaceWeaponEquipList;
};

/// A gun that the player owns.
class SaveGunData {
public:
    SaveGunData() : SaveGunData(0, 0) {}
    SaveGunData(int level, int have) : GunLevel(level), GunHave(have) {}
    static void Describe(Fields<SaveGunData>& fields);

    /// The part in each slot, keyed by `WeaponEquipEnum`'s number; null for none.
    OrderedMap<int, std::optional<WeaponEquipData>> WeaponEquipEquipDic{{0, {}}, {1, {}}, {2, {}}, {3, {}}};
    int GunLevel;
    /// Not 0 when owned.
    int GunHave;
    /// The painted tattoo's name and id; "" and -1 for none.
    std::string Tatto;
    int TattoID = -1;
    // Where the tattoo sits, as slider values.
    float XValue = 0;
    float YValue = 0;
    int GunCardNum = 0;
    /// 0 to 50.
    int Wastage = 0;
    /// When the wear was last brought up to date.
    DateTime Time;
};

/// A skill that the player owns.
class SaveSkillData {
public:
    SaveSkillData() : SaveSkillData(0, 0) {}
    SaveSkillData(int level, int have) : SkillLevel(level), SkillHave(have) {}
    static void Describe(Fields<SaveSkillData>& fields);

    int SkillLevel;
    /// Not 0 when owned.
    int SkillHave;
    int SkillCard = 0;
};

/// The bonus of a shop product's first purchase.
class PurchaseReward {
public:
    static void Describe(Fields<PurchaseReward>& fields);

    /// Multiplies the gold of the next purchase: 2 until the first.
    int Bei = 0;
    /// 1 while the first purchase still switches interstitial ads off.
    int RemoveAd = 0;
};

class SaveData {
public:
    /// The one save of the running world, read from the save file on first use. A missing or empty file gives a new
    /// save; one that cannot be read is set aside, and a new save takes its place.
    static SaveData& Instance();
    /// For tests: holds this save, or none so that the next use reads the file again.
    static void Reset(std::optional<SaveData> save = std::nullopt);
    /// A new player's save, before the start-up update.
    static SaveData GetDefaultSaveData();

    static void Describe(Fields<SaveData>& fields);

    bool HaveSendDeep = false;
    std::optional<qm::SystemData> SystemData;
    std::optional<qm::PlayerData> PlayerData;
    /// A `qm::GameEnum` value.
    int GameEnum = 0;
    /// By gun id.
    std::optional<OrderedMap<int, SaveGunData>> SaveGunDataDic;
    /// By skill id.
    std::optional<OrderedMap<int, SaveSkillData>> SaveSkillDataDic;
    std::optional<std::vector<int>> SaveTattoDataList;
    int SignNum = 0;
    DateTime SignDate;
    std::optional<std::vector<DateTime>> MissionLockDataTimeList;
    /// By shop product id.
    std::optional<OrderedMap<int, PurchaseReward>> SavePurchaseDataDic;
    int totalRank = 0;
    bool AudioMute = false;
    bool BuyButton = false;
    std::optional<std::vector<RewardCardItem>> FreeLevelRewards;
    std::optional<std::vector<RewardCardItem>> HighLevelRewards;
    bool Senior = false;
    int CurrentStage = 0;
    int StageMission = 0;
    std::optional<std::vector<int>> MissionStarCountList;
    std::optional<std::vector<std::vector<bool>>> MissionReceivedCountList;
    int SingleStage = 0;
    int ZombieStage = 0;
    int TeamStage = 0;
    int SurvivalStage = 0;
    bool IsFirstChargeDone = false;
    bool IsSignInAllDone = false;
    std::optional<std::vector<bool>> IsGetFreeReward;
    std::optional<std::vector<bool>> IsGetHighReward;
    int LastRankPower = 0;
    int LastPower = 0;
    int KillCount = 0;
    int DeathCount = 0;
    int HeadShotCount = 0;
    int RankPoint = 0;
    int RankLevel = 0;
    int RankLevelCount = 0;
    int RankBestPoint = 0;
    int RankBestLevel = 0;
    /// Positive for wins in a row, negative for losses.
    int StreakCount = 0;
    int MatchLevel = 0;
    bool ShootModeAuto = false;
    int UnRecievedLevelGiftCount = 0;
    int ShowAdTimes = 0;
    std::string nowCountry;
    bool IsUnRevievedFreeWeapon = false;
    bool IsFreePrizeDraw = false;
    float FightEnemyAccurate = 0;
    int GamePlayTotal = 0;
    int IsShowRate = 0;
    int RateShowInterval = 0;
    int ShowRateLevel = 0;
    int MatchGameStartTimes = 0;
    int FightGameStartTimes = 0;
    int ChickenGameStartTimes = 0;
    std::optional<std::vector<std::string>> BadGuysList;
    std::optional<std::vector<int>> BadGuysAvater;
    std::optional<std::vector<int>> BadGuysCountry;
    std::optional<std::vector<RewardCardItem>> CollectEquipList;
    DateTime CollectDateTime;
    int FirstOpenGame = 0;
    /// A rank match's team has this many plus 3 members.
    int MatchPlayerCountIndex = 0;
    int ShowFreeWeaponTimeCount = 0;
    int ShowFreeWeaponID = 0;
    int ShowSuperRotateCount = 0;
};

}  // namespace qm
