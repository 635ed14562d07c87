/*
 * Loads the game's tables and answers questions that need both their rows and the player's save.
 * Awake reads the bot names and event tables, Start reads the remaining tables, and only then are
 * the shop offers built and the save brought up to date, since that step takes the offers and the
 * names as input. After it, the lookups join a row found by id with the save's entry of the same
 * id, and hand both to free functions that do the stat arithmetic. Update only runs the countdown
 * that ShowVideo starts.
 */
#include "game/data/MediumManager.h"

#include <algorithm>

#include "engine/platform/Ports.h"
#include "engine/scene/App.h"
#include "engine/scene/Time.h"
#include "game/data/DataManager.h"
#include "game/data/HubRules.h"
#include "game/data/Rivals.h"
#include "game/data/SaveMigration.h"
#include "game/data/ShopCatalogue.h"
#include "game/data/StatFormulas.h"
#include "game/data/WeaponWear.h"
#include "game/framework/EventCenter.h"
#include "game/services/AnalyticsManager.h"

namespace qm {

QM_COMPONENT(MediumManager);

// The quoted names stand apart from the C++ members, so renaming a member here does not rename its
// field.
void LevelColors::Describe(Fields<LevelColors>& fields) {
    fields.Add("LevelOne", &LevelColors::LevelOne);
    fields.Add("LevelTwo", &LevelColors::LevelTwo);
    fields.Add("LevelThree", &LevelColors::LevelThree);
    fields.Add("LevelFour", &LevelColors::LevelFour);
    fields.Add("LevelFive", &LevelColors::LevelFive);
}

Color LevelColors::ForStars(int stars) const {
    switch (stars) {
        case 1:
            return LevelOne;
        case 2:
            return LevelTwo;
        case 3:
            return LevelThree;
        case 4:
            return LevelFour;
        default:
            return LevelFive;
    }
}

void PropColors::Describe(Fields<PropColors>& fields) {
    fields.Add("DamagePropColor", &PropColors::DamagePropColor);
    fields.Add("BulletPropColor", &PropColors::BulletPropColor);
    fields.Add("AccuracyPropColor", &PropColors::AccuracyPropColor);
    fields.Add("CriticPropColor", &PropColors::CriticPropColor);
}

// Only these three members are described as fields; the tables and the state shared by panels are
// filled by code.
void MediumManager::Describe(Fields<MediumManager>& fields) {
    fields.Add("SwitchSpriteList", &MediumManager::SwitchSpriteList);
    fields.Add("LevelColorInfo", &MediumManager::LevelColorInfo);
    fields.Add("ColorInfo", &MediumManager::ColorInfo);
}

void MediumManager::Awake() {
    MonoSingleton::Awake();
    Social& social = *Ports::Current().social;
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // Activation waits for initialization to finish. The callback holds a reference to the
        // port, so the port has to outlive it.
        social.Initialize([&social] { social.ActivateApp(); });
    }
    // Nothing follows the read here, so its result is dropped; a failure has already asked the run
    // to quit.
    ReadTables(&MediumManager::LoadNamesAndEvents);
}

void MediumManager::Start() {
    IsLoadFinished = false;
    IsShowRotatePanel = false;
    // Compared with the collection date as the save was loaded, before FirstBalanceSaveData works
    // on it.
    isFirstCollectChickenEquip = IsLaterDay(Save().CollectDateTime, DateTime::Now());
    // Everything below depends on the tables, so a failed read leaves Start with IsLoadFinished
    // still false and the save not brought up to date.
    if (!ReadTables(&MediumManager::LoadEveryTable)) return;
    zombieTypeList = ZombieTypesByLevel(m_zombieDatas);
    StartRoutine(DataManager::CreateSpriteDic(App::Current().dataFolder + "/WeaponIcons"));
    // The offers have to exist before the next call, which passes m_purchaseDatas to
    // BringUpToDate.
    AddPurchaseContent();
    FirstBalanceSaveData();
    // Assigning empty braces puts back the defaults declared with the range types, such as a
    // weapon maximum level of 50.
    WeaponPropRange = {};
    SkillPropRange = {};
    PlayerPropRange = {};
    isOpenLevelRewardPanel = false;
    isOpenRewardPanel = false;
    IsAutoMatch = false;
    AnalyticsManager::Instance().EventNoPram("open");
}

// The request guard counts scaled time, so it stands still while a video holds the clock.
void MediumManager::Update() {
    if (CanAsk) return;
    // ShowVideo sets reduceTime to AskTime, one second. With frames of 0.25 seconds it falls to
    // 0.75, 0.5, 0.25 and 0, and the fourth frame allows requests again.
    reduceTime -= Time::Delta();
    if (reduceTime <= 0) CanAsk = true;
}

// A table that cannot be read ends the run: nothing can be set up without it, and the error names its file and line.
bool MediumManager::ReadTables(void (MediumManager::*read)()) {
    // Taking the loader as a member pointer lets Awake and Start share one error path. Only
    // ContentError is handled; other exceptions pass through to the caller.
    try {
        (this->*read)();
        return true;
    } catch (const ContentError& error) {
        Log::Fault("{}", error.what());
        App::Current().exitCode = 1;
        App::Current().wantsQuit = true;
        return false;
    }
}

// Analytics events can be sent from here on.
void MediumManager::LoadNamesAndEvents() {
    array_Name = DataManager::LoadLines("Datas/BotNames");
    DataManager::CreateData(m_eventDatas);
    DataManager::CreateData(m_iosEventDatas);
}

// A ContentError from one of these calls leaves the tables after it unread, and ReadTables turns
// it into a false result.
void MediumManager::LoadEveryTable() {
    DataManager::CreateData(m_gunDatas);
    DataManager::CreateData(m_equipDatas);
    DataManager::CreateData(m_skillDatas);
    DataManager::CreateData(m_weaponEquipDatas);
    DataManager::CreateData(m_zombieDatas);
    DataManager::CreateData(m_zombieSkillDatas);
    DataManager::CreateData(m_singleModeDatas);
    DataManager::CreateData(m_zombieModeDatas);
    DataManager::CreateData(m_stageMissionModeDatas);
    DataManager::CreateData(m_levelGiftDatas);
    DataManager::CreateData(m_languageData);
    DataManager::CreateData(m_matchSceneDatas);
}

// Returned by value, because a row continued past the table has no element in m_zombieModeDatas to
// refer to.
ZombieModeData MediumManager::GetZombieModeDataByID(int id) const { return ZombieModeOrBeyond(m_zombieModeDatas, id); }

// The pointer refers into the table's own vector, so it holds only while that vector is not
// refilled or resized.
const StageMissionData* MediumManager::GetStageMissionDataByID(int id) const {
    const auto row = std::ranges::find(m_stageMissionModeDatas, id, &StageMissionData::Id);
    return row == m_stageMissionModeDatas.end() ? nullptr : &*row;
}

int MediumManager::GetSceneIndex(int matchCount) const {
    // The match count is first mapped to a row id by MatchSceneId; the row then gives the scene
    // index.
    const auto row = std::ranges::find(m_matchSceneDatas, MatchSceneId(matchCount), &MatchSceneData::Id);
    return row == m_matchSceneDatas.end() ? -1 : row->SceneID;
}

Asset<Sprite> MediumManager::GetGunSprite(const std::string& gunName) const {
    const auto icon = m_gunSpriteDic.find(gunName);
    // A registered icon wins even when the atlas has a picture of the same name.
    if (icon != m_gunSpriteDic.end()) return icon->second;
    return GetUISprite(SpriteAtlasEnum::WeaponAtlas, gunName);
}

Asset<Sprite> MediumManager::GetUISprite(SpriteAtlasEnum atlas, const std::string& spriteName) const {
    // Atlases are keyed by the text that EnumName gives, so AddSpriteAtlas must be called with
    // exactly that text. An atlas that is unregistered or null gives a null sprite.
    const auto found = m_spriteAtlasDic.find(std::string(EnumName(atlas)));
    if (found == m_spriteAtlasDic.end() || !found->second) return nullptr;
    return found->second->Find(spriteName);
}

void MediumManager::AddGunSprites(const std::string& gunName, Asset<Sprite> sprite) {
    // Unlike an atlas, an icon may be registered again, and the newer one replaces the older.
    m_gunSpriteDic[gunName] = std::move(sprite);
}

void MediumManager::AddSpriteAtlas(const std::string& atlasName, Asset<SpriteAtlas> atlas) {
    if (!m_spriteAtlasDic.emplace(atlasName, std::move(atlas)).second) {
        throw std::logic_error(Format("the sprite atlas {} is registered twice", atlasName));
    }
}

// For callers that cannot go on without a row; FindGun is the form for ids that may be unknown.
const GunData& MediumManager::GunRow(int id) const {
    if (const GunData* row = FindGun(id)) return *row;
    throw std::out_of_range(Format("there is no gun {}", id));
}

const SkillData& MediumManager::SkillRow(int id) const {
    if (const SkillData* row = FindSkill(id)) return *row;
    throw std::out_of_range(Format("there is no skill {}", id));
}

const GunData* MediumManager::FindGun(int id) const {
    const auto row = std::ranges::find(m_gunDatas, id, &GunData::ID);
    return row == m_gunDatas.end() ? nullptr : &*row;
}

const SkillData* MediumManager::FindSkill(int id) const {
    const auto row = std::ranges::find(m_skillDatas, id, &SkillData::ID);
    return row == m_skillDatas.end() ? nullptr : &*row;
}

std::vector<GunData> MediumManager::GetAlreadyHasGunList() const {
    std::vector<GunData> owned;
    for (const auto& [id, gun] : Guns()) {
        // A saved id that has no table row is skipped, so the result can be shorter than the
        // save's map. The rows are copies.
        if (const GunData* row = FindGun(id)) owned.push_back(*row);
    }
    return owned;
}

std::vector<SkillData> MediumManager::GetAlreadyHasSkillDatas() const {
    std::vector<SkillData> owned;
    for (const auto& [id, skill] : Skills()) {
        if (const SkillData* row = FindSkill(id)) owned.push_back(*row);
    }
    return owned;
}

void MediumManager::AddGunDataInSaveGunDataDic(const GunData& gun) { GrantGun(gun); }

void MediumManager::GrantGun(const GunData& gun) {
    // A repeated grant adds one card and leaves the gun's level and wear alone, without an event.
    if (SaveGunData* owned = Guns().Find(gun.ID)) {
        owned->GunCardNum += 1;
        return;
    }
    Guns()[gun.ID] = SaveGunData(0, 1);
    // Sent after the insertion, so listeners that read the save already find the new gun.
    EventCenter::Broadcast(EventTypeEnum::FreshPlayerPower);
}

void MediumManager::FreshPlayerSpaceEquipList() { SortEquipBag(Player().PlayerSpaceEquipList.value()); }

void MediumManager::FreshPlayerSpaceWeaponEquipList() {
    SortWeaponPartBag(Player().PlayerSpaceWeaponEquipList.value());
    // Sorting can move parts, so the stored index might now point at a different one.
    WeaponEquipItem.reset();
}

std::string MediumManager::GetLocalText(const std::string& id) const {
    if (id.empty()) return {};
    const auto row = std::ranges::find(m_languageData, id, &LanguageData::Id);
    if (row == m_languageData.end()) return {};
    // Labels may ask before the save is brought up to date.
    const std::optional<SystemData>& settings = Save().SystemData;
    // Without saved settings, the language of a default SystemData is used.
    return TextIn(*row, settings ? settings->Language : SystemData().Language);
}

// The qm:: prefix picks the free function; without it the member would call itself without end.
std::string MediumManager::RemoveNotNumber(std::string_view text) { return qm::RemoveNotNumber(text); }

void MediumManager::AddPurchaseContent() {
    // The offers are appended, so a second call would list each of them twice.
    std::ranges::move(ShopCatalogue(), std::back_inserter(m_purchaseDatas));
    PermitPurchaseData = PermitOffer();
}

void MediumManager::FirstBalanceSaveData() {
    CountryCount = 42;
    AvatarCount = 24;
    // Needs the offers and the names loaded already. Player(), Guns() and Skills() unwrap optional
    // parts of the save, so code that uses them belongs after this call.
    BringUpToDate(Save(), {m_purchaseDatas, array_Name, DateTime::Now(), Random});
}

void MediumManager::Warm(bool /*unused*/) {
    const DateTime now = DateTime::Now();
    PlayerData& player = Player();
    SaveGunData& main = CarriedGun(player.MainWeapon);
    // The braces bind the gun's own wear and time, so the results land in the save.
    // WastReleaseTime is 300, which makes a point of wear worth five minutes.
    WarmGun({main.Wastage, main.Time}, now, WastReleaseTime);
    SaveGunData& sub = CarriedGun(player.SubWeapon);
    WarmGun({sub.Wastage, sub.Time}, now, WastReleaseTime);
    // Warming may push the wear past the limit, so the cap is applied afterwards.
    main.Wastage = std::min(main.Wastage, kMaxWastage);
    sub.Wastage = std::min(sub.Wastage, kMaxWastage);
    Log::Info("wear of the main weapon {}, of the sub weapon {}", main.Wastage, sub.Wastage);
}

void MediumManager::ReflashAllSaveGunsWarm() {
    // One reading of the clock serves the whole loop, so the guns are cooled to the same moment.
    const DateTime now = DateTime::Now();
    for (auto& [id, gun] : Guns()) CoolGun({gun.Wastage, gun.Time}, now, WastReleaseTime);
}

// A carried gun that an old save lost is owned again rather than left to fail every lookup.
SaveGunData& MediumManager::CarriedGun(int id) {
    if (SaveGunData* gun = Guns().Find(id)) return *gun;
    // Returns a reference to the stored entry, so the caller's changes to it reach the save.
    return Guns()[id] = SaveGunData(0, 1);
}

// A gun that the save does not hold counts as a new one: level 0, no parts, no wear.
SaveGunData MediumManager::OwnedOrNew(int id) const {
    const SaveGunData* gun = Guns().Find(id);
    // A copy, unlike the result of CarriedGun: asking for the stats of an unowned gun must not add
    // it to the save.
    return gun ? *gun : SaveGunData(0, 1);
}

std::string MediumManager::GetARandomName() const { return Random.Pick(array_Name); }

void MediumManager::SetBadGuys() {
    SaveData& data = Save();
    // DrawRivals receives the three lists themselves, so each one has to exist before it is
    // dereferenced below.
    if (!data.BadGuysList) data.BadGuysList.emplace();
    if (!data.BadGuysAvater) data.BadGuysAvater.emplace();
    if (!data.BadGuysCountry) data.BadGuysCountry.emplace();
    DrawRivals(array_Name, {*data.BadGuysList, *data.BadGuysAvater, *data.BadGuysCountry}, Random);
}

PlayerPropValue MediumManager::GetPlayerPropValue() const { return PlayerBaseValue(Player()); }

PlayerPropValue MediumManager::GetPlayerEquipAddPropValue() const { return PlayerEquipBonus(Player()); }

PlayerPropValue MediumManager::GetPlayerFinalPropValue() const { return PlayerFinalValue(Player(), PlayerPropRange); }

PlayerPropValue MediumManager::GetPlayerPropMaxValue() const { return PlayerMaxValue(PlayerPropRange); }

GunPropValue MediumManager::GetGunPropValueByID(int gunID) const {
    // Uses the level alone; the bonus from fitted parts comes from GetGunEquipAddPropValueByID.
    return GunLevelValue(GunRow(gunID), OwnedOrNew(gunID).GunLevel);
}

GunPropValue MediumManager::GetGunEquipAddPropValueByID(int gunID) const {
    return GunPartBonus(GunRow(gunID), OwnedOrNew(gunID));
}

GunPropValue MediumManager::GetGunFinalPropValueByID(int gunID) const {
    return GunFinalValue(GunRow(gunID), OwnedOrNew(gunID));
}

GunPropValue MediumManager::GetGunPropMaxValueByID(int /*gunID*/) const { return GunMaxValue(WeaponPropRange); }

SkillPropValue MediumManager::GetSkillPropValueByID(int skillID) const {
    // The row must exist or SkillRow throws, while a skill missing from the save is passed on as a
    // null entry.
    return SkillValue(SkillRow(skillID), Skills().Find(skillID));
}

}  // namespace qm
