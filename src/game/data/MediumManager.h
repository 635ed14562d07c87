// The data hub: every table's rows for the whole run, the gun icons and sprite atlases, the stat formulas, the save's
// upkeep at start-up, the rewarded-video codes, and the state that one panel leaves for another.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "game/data/ArmoryData.h"
#include "game/data/BattleData.h"
#include "game/data/GeneralData.h"
#include "game/data/PropValues.h"
#include "game/data/PurchaseData.h"
#include "game/data/SaveData.h"
#include "game/framework/MonoSingleton.h"

namespace qm {

class WeaponItem;

/// The ten atlases, in the order in which they are loaded.
enum class SpriteAtlasEnum {
    CountryAtlas,
    WeaponAtlas,
    AvatarAtlas,
    EquipIconAtlas,
    SkillAtlas,
    NumberAtlas,
    RankIconAtlas,
    PhizAtlas,
    ModeAtlas,
    OtherAtlas,
};

/// Text colours of an item by its stars.
struct LevelColors {
    static void Describe(Fields<LevelColors>& fields);
    /// 1 to 4 stars pick the first four; anything else the fifth.
    Color ForStars(int stars) const;

    Color LevelOne;
    Color LevelTwo;
    Color LevelThree;
    Color LevelFour;
    Color LevelFive;
};

/// Colours of the gun stat bars.
struct PropColors {
    static void Describe(Fields<PropColors>& fields);

    Color DamagePropColor;
    Color BulletPropColor;
    Color AccuracyPropColor;
    Color CriticPropColor;
};

class MediumManager : public MonoSingleton<MediumManager> {
public:
    static void Describe(Fields<MediumManager>& fields);

    // Lookups. The lists are the hub's own.
    const std::vector<GunData>& GetGunDatas() const { return m_gunDatas; }
    const std::vector<EquipData>& GetEquipDatas() const { return m_equipDatas; }
    const std::vector<SkillData>& GetSkillDatas() const { return m_skillDatas; }
    const std::vector<WeaponEquipData>& GetWeaponEquipDatas() const { return m_weaponEquipDatas; }
    const std::vector<PurchaseData>& GetPurchaseDatas() const { return m_purchaseDatas; }
    const std::vector<ZombieData>& ZombieDatas() const { return m_zombieDatas; }
    const std::vector<EventData>& EventDatas() const { return m_eventDatas; }
    const std::vector<IOSEventData>& IosEventDatas() const { return m_iosEventDatas; }
    const std::vector<ZombieSkillData>& ZombieSkillDatas() const { return m_zombieSkillDatas; }
    const std::vector<SingleModeData>& SingleModeDatas() const { return m_singleModeDatas; }
    const std::vector<ZombieModeData>& ZombieModeDatas() const { return m_zombieModeDatas; }
    const std::vector<StageMissionData>& StageMissionDatas() const { return m_stageMissionModeDatas; }
    const std::vector<LevelGiftData>& LevelGiftDatas() const { return m_levelGiftDatas; }
    /// The row of that id; none when the table has none.
    const GunData* FindGun(int id) const;
    const SkillData* FindSkill(int id) const;

    /// Never none: an id past the table is continued from its last row.
    ZombieModeData GetZombieModeDataByID(int id) const;
    const StageMissionData* GetStageMissionDataByID(int id) const;
    /// The build index of the scene of the n-th match, or -1.
    int GetSceneIndex(int matchCount) const;
    /// The icon made from the gun's preview, else the atlas's picture of that name.
    Asset<Sprite> GetGunSprite(const std::string& gunName) const;
    Asset<Sprite> GetUISprite(SpriteAtlasEnum atlas, const std::string& spriteName) const;
    void AddGunSprites(const std::string& gunName, Asset<Sprite> sprite);
    /// Each atlas once: a second one of a name is an error.
    void AddSpriteAtlas(const std::string& atlasName, Asset<SpriteAtlas> atlas);
    bool HasSpriteAtlas(const std::string& atlasName) const { return m_spriteAtlasDic.contains(atlasName); }
    std::vector<GunData> GetAlreadyHasGunList() const;
    std::vector<SkillData> GetAlreadyHasSkillDatas() const;
    /// A new gun, or one more card of an owned one.
    void AddGunDataInSaveGunDataDic(const GunData& gun);
    void FreshPlayerSpaceEquipList();
    void FreshPlayerSpaceWeaponEquipList();
    /// In the player's language; "" for an unknown id.
    std::string GetLocalText(const std::string& id) const;
    static std::string RemoveNotNumber(std::string_view text);

    // The shop, the save's upkeep and the stat ranges.
    void AddPurchaseContent();
    void FirstBalanceSaveData();

    // Wear.
    /// A battle begins with the main and the sub weapon.
    void Warm(bool unused = false);
    void ReflashAllSaveGunsWarm();

    // Names.
    std::string GetARandomName() const;
    void SetBadGuys();

    // Values.
    PlayerPropValue GetPlayerPropValue() const;
    PlayerPropValue GetPlayerEquipAddPropValue() const;
    PlayerPropValue GetPlayerFinalPropValue() const;
    PlayerPropValue GetPlayerPropMaxValue() const;
    /// A gun that the save does not hold counts as new; an id without a row throws.
    GunPropValue GetGunPropValueByID(int gunID) const;
    GunPropValue GetGunEquipAddPropValueByID(int gunID) const;
    GunPropValue GetGunFinalPropValueByID(int gunID) const;
    GunPropValue GetGunPropMaxValueByID(int gunID) const;
    SkillPropValue GetSkillPropValueByID(int skillID) const;

    // Ads.
    /// A rewarded video for `WhitchAds`; refused for a second after a request.
    void ShowVideo();
    /// Every call when ads are on; then `InterstitialCallBack` runs once the ad has closed.
    void ShowInterstitial();
    /// Every fifth call of the run when ads are on; the others run `InterstitialCallBack` at once.
    void ShowInterstitialInPanel();
    void PermitVideoReward();
    void GetFreeWeaponStoreWeapon();
    void GetFreeWeapon();
    void GetSignInReward();

    // Tables, filled at start-up.
    std::vector<PurchaseData> m_purchaseDatas;
    std::optional<PurchaseData> PermitPurchaseData;
    std::vector<std::vector<std::string>> zombieTypeList;

    // Settings and constants.
    /// The bots' names, in a fixed order.
    std::vector<std::string> array_Name;
    int CountryCount = 0;
    int AvatarCount = 0;
    int TattoCount = 43;
    int WastReleaseTime = 300;  // seconds a point of wear
    qm::WeaponPropRange WeaponPropRange;
    qm::SkillPropRange SkillPropRange;
    qm::PlayerPropRange PlayerPropRange;
    std::vector<Asset<Sprite>> SwitchSpriteList;  // on, off
    LevelColors LevelColorInfo;
    PropColors ColorInfo;

    // What one panel leaves for another.
    bool isJustOpenCard = false;
    CardEnum OpenCardType{};
    std::optional<GunData> OpenGunData;
    std::optional<SkillData> OpenSkillData;
    std::optional<EquipData> OpenEquipData;
    std::optional<WeaponEquipData> OpenWeaponEquipData;
    int OpenTattoID = 0;
    int OpenMony = 0;
    int CardCount = 0;
    bool isRewardShowOpen = false;
    std::vector<RewardCardItem> RewardCardList;
    bool IsStageFinishedOpCard = false;
    int BoxLevel = 0;
    int BuyManyBox = 0;
    std::optional<PurchaseData> purchaseData;
    int SelectStageID = 0;
    int SelectMissionID = 0;
    /// The stage panel's selected mission button.
    Ref<Object> SelectMissionItem;
    bool IsAutoMatch = false;
    /// The weapon part chosen on the part bag page: its place in the bag and the part that was there, never the
    /// recycled cell that showed it. A tidy of the bag drops it.
    struct ChosenWeaponEquip {
        int Index = 0;
        qm::WeaponEquipData WeaponEquip;
    };
    std::optional<ChosenWeaponEquip> WeaponEquipItem;
    bool isSetFirstWeaponEquip = false;
    std::optional<GunData> WeaponStoreSelectGunData;
    Ref<Object> FreeWeaponItem;
    bool isFreeRewardWeapon = false;
    int WhitchAds = 0;
    int PermitGoldCount = 0;
    int PermitLevelIndex = 0;  // from 1
    Ref<Object> PermitOpenBtn;
    Ref<Object> PermitCloseBtn;
    int signNum = 0;
    std::function<void()> InterstitialCallBack;
    int AddedLevelCount = 0;
    bool isOpenLevelRewardPanel = false;
    bool isOpenRewardPanel = false;
    bool isShowRatePanel = false;
    bool isShowRankPanel = false;
    bool IsStarFlying = false;
    bool IsShowRotatePanel = false;
    bool isFirstCollectChickenEquip = false;
    DateTime LastEnterTime;
    bool IsLoadFinished = false;
    /// The gun card of the main weapon, and the card whose icon the next snapshot of its gun replaces.
    Ref<WeaponItem> SelectWeaponItem;
    Ref<WeaponItem> ClearWeaponItem;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// False when a table cannot be read, which ends the run.
    bool ReadTables(void (MediumManager::*read)());
    void LoadNamesAndEvents();
    void LoadEveryTable();
    static SaveData& Save() { return SaveData::Instance(); }
    // Present once the save is up to date.
    static PlayerData& Player() { return Save().PlayerData.value(); }
    static OrderedMap<int, SaveGunData>& Guns() { return Save().SaveGunDataDic.value(); }
    static OrderedMap<int, SaveSkillData>& Skills() { return Save().SaveSkillDataDic.value(); }
    const GunData& GunRow(int id) const;
    const SkillData& SkillRow(int id) const;
    SaveGunData& CarriedGun(int id);
    SaveGunData OwnedOrNew(int id) const;
    /// Owned at level 0, and the menus told; or one more card.
    void GrantGun(const GunData& gun);
    void RunInterstitialCallBack() const;

    std::vector<GunData> m_gunDatas;
    std::vector<EquipData> m_equipDatas;
    std::vector<SkillData> m_skillDatas;
    std::vector<WeaponEquipData> m_weaponEquipDatas;
    std::vector<ZombieData> m_zombieDatas;
    std::vector<ZombieSkillData> m_zombieSkillDatas;
    std::vector<SingleModeData> m_singleModeDatas;
    std::vector<ZombieModeData> m_zombieModeDatas;
    std::vector<StageMissionData> m_stageMissionModeDatas;
    std::vector<LevelGiftData> m_levelGiftDatas;
    std::vector<LanguageData> m_languageData;
    std::vector<MatchSceneData> m_matchSceneDatas;
    std::vector<EventData> m_eventDatas;
    std::vector<IOSEventData> m_iosEventDatas;
    std::map<std::string, Asset<Sprite>> m_gunSpriteDic;
    std::map<std::string, Asset<SpriteAtlas>> m_spriteAtlasDic;

    bool CanAsk = true;
    float AskTime = 1;  // seconds
    float reduceTime = 0;
    int showPanelInterstitialADCount = 0;
};

}  // namespace qm
