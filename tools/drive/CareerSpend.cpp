// What a careful player does with a battle's earnings, by clicks through the menu: buys a clearly stronger gun when the
// gold allows, carries the strongest gun owned, fits the best part of each kind to it, upgrades it while the money and
// the cards last, wears the best piece for each body slot, and sells the parts and pieces it has no use for. Skills
// are left alone, since the autoplayer never uses them.
#include <algorithm>
#include <optional>

#include "drive/Career.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "game/armory/ArmoryRules.h"
#include "game/armory/EquipRules.h"
#include "game/armory/UIWeaponStore.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"

namespace qm::drive::career {
namespace {

/// A gun in the store is worth its gold only when it fires this much harder than the gun carried.
constexpr float kWorthBuying = 1.25f;
// A slot's number, 0 to 3, is also cast to WeaponEquipEnum in BetterPart to get the kind of part
// it takes, so the two numberings must stay in step.
constexpr int kSlots = 4;

// A reference into the live save, not a copy: the conditions given to PressUntil read it anew each
// time and so see what a click has changed. It throws when the save holds no player.
PlayerData& Player() { return SaveData::Instance().PlayerData.value(); }
OrderedMap<int, SaveGunData>& Guns() { return SaveData::Instance().SaveGunDataDic.value(); }

float Firepower(int gunId) { return MediumManager::Instance().GetGunFinalPropValueByID(gunId).firepower; }

// An unknown ID ends the script here, so callers use the row without a check. The reference points
// into the manager's own list.
const GunData& Row(int gunId) {
    const std::vector<GunData>& guns = MediumManager::Instance().GetGunDatas();
    const auto found = std::ranges::find(guns, gunId, &GunData::ID);
    if (found == guns.end()) Fail("there is no gun {}", gunId);
    return *found;
}

std::string ShowName(int gunId) { return Row(gunId).ShowName; }

/// The gun of the store with the most firepower that the gold pays for; none for a video gun.
std::optional<GunData> AffordableGun() {
    std::optional<GunData> best;
    for (const GunData& gun : UIWeaponStore::OfferedGuns()) {
        if (gun.Price <= 0 || gun.Price > Gold()) continue;
        // Strictly greater, so of two guns with equal firepower the one offered first stays.
        if (!best || gun.Firepower > best->Firepower) best = gun;
    }
    return best;
}

// Goes from the home screen to the store and comes back to it with no panel open. Without a gun
// worth buying it returns before any click.
void BuyGun(Driver& driver, std::vector<std::string>& done) {
    const std::optional<GunData> gun = AffordableGun();
    // With 100 firepower carried, a gun of 125 is bought and one of 124 is not.
    if (!gun || gun->Firepower < kWorthBuying * Firepower(Player().MainWeapon)) return;
    const GunData& bought = *gun;
    GoHome(driver);
    Press(driver, "Lobbies/btn_Shine");
    AwaitPanel(driver, "UIWeaponStore");
    PressInList(driver, bought.GunName + "/btn_Buy", "UIWeaponStore/Body/Grid/Window");
    // The ID is copied into the condition. A gun with no entry in the save counts as not owned,
    // just as one whose GunHave is 0.
    const auto owned = [id = bought.ID] {
        const SaveGunData* gun = Guns().Find(id);
        return gun && gun->GunHave != 0;
    };
    // Skipped when the press in the list has already bought the gun.
    if (!owned()) PressUntil(driver, bought.GunName + "/btn_Buy", owned, "the gun is not bought");
    // The reward panel lies over the store, so it has to go before the store's back button is
    // pressed. Any other panel on top, or none, counts as gone.
    PressUntil(
        driver, "UIWeaponRewardPanel/btn_Receive",
        [] {
            const std::vector<std::string> panels = OpenPanels();
            return panels.empty() || panels.back() != "UIWeaponRewardPanel";
        },
        "the new-gun panel stays");
    AwaitPanel(driver, "UIWeaponStore");
    done.push_back(Format("bought {} for {} gold", bought.ShowName, bought.Price));
    Press(driver, "UIWeaponStore/Header/btn_Back");
    AwaitPanel(driver, "");
}

// The search starts from the gun carried and needs strictly more firepower to leave it, so a tie
// never causes a swap.
int StrongestOwnedGun() {
    int best = Player().MainWeapon;
    for (const auto& [id, gun] : Guns()) {
        if (gun.GunHave != 0 && Firepower(id) > Firepower(best)) best = id;
    }
    return best;
}

void CarryStrongest(Driver& driver, std::vector<std::string>& done) {
    const int best = StrongestOwnedGun();
    if (best == Player().MainWeapon) return;
    const std::string card = Row(best).GunName + "/btn_Select";
    // The list is only searched for a card that cannot be pressed where it is. The press that
    // follows is repeated until the save names the gun as carried.
    if (!CanPress(card)) PressInList(driver, card, "UIWeaponPanel/Body/Grid/Window");
    PressUntil(driver, card, [best] { return Player().MainWeapon == best; }, "the gun is not carried");
    done.push_back("carried " + ShowName(best));
}

/// The stat that a part adds, in per cent of the gun's own.
float PartStat(const WeaponEquipData& part) {
    // Each kind is judged by a single stat. BetterPart compares only parts of the same kind, so
    // the stats need no common scale.
    switch (part.WeaponEquipEnum) {
        case WeaponEquipEnum::Bullet:
            return part.Damage;
        case WeaponEquipEnum::Clip:
            return static_cast<float>(part.Bullet);
        case WeaponEquipEnum::Barrel:
            return part.Critc;
        case WeaponEquipEnum::Mirror:
            return part.Accurate;
    }
    return 0;
}

// A save without a bag gets an empty one here, so callers can take its size and index it at once.
// Entries may be empty, and callers have to test them.
std::vector<std::optional<WeaponEquipData>>& PartBag() {
    auto& bag = Player().PlayerSpaceWeaponEquipList;
    if (!bag) bag.emplace();
    return *bag;
}

/// The bag's best part of the slot's own kind, when it beats what the slot holds.
std::optional<int> BetterPart(int slot) {
    const std::optional<WeaponEquipData>& fitted = Guns()[Player().MainWeapon].WeaponEquipEquipDic[slot];
    const auto kind = static_cast<WeaponEquipEnum>(slot);
    // An empty slot, or one that holds a part of another kind, sets the bar at -1, so that even a
    // part with a stat of 0 beats it. With a fitted part of 5 and bagged ones of 4, 7 and 6, the
    // bar rises from 5 to 7 and the index of the 7 is returned.
    float bar = fitted && fitted->WeaponEquipEnum == kind ? PartStat(*fitted) : -1;
    std::optional<int> best;
    for (int i = 0; i < static_cast<int>(PartBag().size()); ++i) {
        const std::optional<WeaponEquipData>& part = PartBag()[static_cast<size_t>(i)];
        if (!part || part->WeaponEquipEnum != kind || PartStat(*part) <= bar) continue;
        bar = PartStat(*part);
        best = i;
    }
    return best;
}

void OpenPartsPage(Driver& driver, int slot) {
    // The buttons count from 1, so slot 0 is "Parts/Slot1".
    Press(driver, Format("Parts/Slot{}", slot + 1));
    driver.Pass(0.3f);
}

// The index is that of the bag's entry, with empty entries counted, since the cells are numbered
// the same way.
void PressPart(Driver& driver, int index) {
    PressInList(driver, Format("PartsPage/Cell{}/Part", index), "PartsPage/List/Window");
}

void FitParts(Driver& driver, std::vector<std::string>& done) {
    for (int slot = 0; slot < kSlots; ++slot) {
        OpenPartsPage(driver, slot);
        const std::optional<int> part = BetterPart(slot);
        if (!part) {
            Press(driver, "PartsPage/btn_CloseWeq");
            continue;
        }
        // A copy, because fitting may change the bag while the condition below still needs to know
        // which part was chosen.
        const WeaponEquipData chosen = *PartBag()[static_cast<size_t>(*part)];
        PressPart(driver, *part);
        PressUntil(
            driver, "PartsPage/btn_Equip",
            [slot, &chosen] {
                const std::optional<WeaponEquipData>& fitted = Guns()[Player().MainWeapon].WeaponEquipEquipDic[slot];
                return fitted && fitted->Name == chosen.Name && fitted->RadioValue == chosen.RadioValue;
            },
            "the part is not fitted");
        done.push_back("fitted " + chosen.Name);
    }
}

// Sells whatever the bag still holds, so it must run after FitParts has taken out the parts worth
// having. The page of slot 0 serves for parts of every kind.
void SellParts(Driver& driver, std::vector<std::string>& done) {
    OpenPartsPage(driver, 0);
    int money = Money();
    for (int i = 0; i < static_cast<int>(PartBag().size()); ++i) {
        if (!PartBag()[static_cast<size_t>(i)]) continue;
        PressPart(driver, i);
        // A sale is complete when the entry at this index is empty. The loop relies on that: the
        // entries behind it keep their indices and can be reached by counting on.
        PressUntil(driver, "PartsPage/btn_Sell", [i] { return !PartBag()[static_cast<size_t>(i)]; }, "not sold");
    }
    if (Money() > money) done.push_back(Format("sold parts for {}", Money() - money));
    Press(driver, "PartsPage/btn_CloseWeq");
}

// The reference to the gun is held across the presses, so the loop sees each new level as the game
// writes it.
void Upgrade(Driver& driver, std::vector<std::string>& done) {
    SaveGunData& gun = Guns()[Player().MainWeapon];
    const int from = gun.GunLevel;
    int spent = 0;
    // The armory's rules and the money are checked apart, and either one ends the loop. With 300
    // in hand and prices of 100, 150 and 200, two levels are bought, `spent` is 250 and the 50
    // left stop the third.
    while (armory::CheckUpgrade(gun) == armory::UpgradeRefusal::None && Money() >= armory::UpgradePrice(gun.GunLevel)) {
        // Level and price are read before the press, since the price depends on the level that the
        // press changes.
        const int level = gun.GunLevel;
        const int price = armory::UpgradePrice(level);
        PressUntil(driver, "Actions/btn_Upgrade", [&gun, level] { return gun.GunLevel == level + 1; }, "no upgrade");
        spent += price;
    }
    if (gun.GunLevel > from)
        done.push_back(Format("{} to level {} for {}", ShowName(Player().MainWeapon), gun.GunLevel, spent));
}

// The order matters. The parts and the upgrade go to the gun that is carried, so that is settled
// first; fitting comes before selling, which empties the bag; and the upgrade comes last, when the
// money from the sales is there to spend.
void ArmGun(Driver& driver, std::vector<std::string>& done) {
    GoHome(driver);
    Press(driver, "Tabs/Row/btn_Weapon");
    AwaitPanel(driver, "UIWeaponPanel");
    driver.Pass(1.5f);
    CarryStrongest(driver, done);
    FitParts(driver, done);
    SellParts(driver, done);
    Upgrade(driver, done);
}

/// What a piece adds to its slot's stat, with its strengthening.
float PieceStat(const EquipData& piece) {
    // The four stats count alike in one sum, which Strengthen raises in per cent: a sum of 40 with
    // a Strengthen of 25 gives 50.
    const float stat = piece.Defence + piece.Health + piece.MoveSpeed + piece.Damage;
    return stat + stat * piece.Strengthen * 0.01f;
}

std::vector<std::optional<EquipData>>& EquipBag() {
    auto& bag = Player().PlayerSpaceEquipList;
    if (!bag) bag.emplace();
    return *bag;
}

/// A bagged piece that beats what its slot wears.
std::optional<int> BetterPiece() {
    // Returns the first piece that is better, not the best one; WearEquipment asks again until
    // there is none. If 10 is worn and the bag holds 12 and 15, the 12 is worn first and then the
    // 15. An equal piece does not count, so two alike are not swapped for ever.
    auto& worn = Player().PlayerEquipEquipDic;
    for (int i = 0; i < static_cast<int>(EquipBag().size()); ++i) {
        const std::optional<EquipData>& piece = EquipBag()[static_cast<size_t>(i)];
        if (!piece) continue;
        const std::optional<EquipData>* there = worn ? worn->Find(piece->EquipEnum) : nullptr;
        // A missing map, a missing key and an empty entry all mean a bare slot, which any piece
        // improves.
        if (!there || !*there || PieceStat(*piece) > PieceStat(**there)) return i;
    }
    return std::nullopt;
}

void PressPiece(Driver& driver, int index) {
    PressInList(driver, Format("Cell{}/Holder", index), "UIEquipPanel/Body/Bag/Grid/Window");
}

void WearEquipment(Driver& driver, std::vector<std::string>& done) {
    GoHome(driver);
    Press(driver, "Tabs/Row/btn_Equip");
    AwaitPanel(driver, "UIEquipPanel");
    driver.Pass(0.5f);
    while (const std::optional<int> index = BetterPiece()) {
        // A copy, since the bag's entry may change once the piece is worn, and both the condition
        // and the report need it afterwards.
        const EquipData piece = *EquipBag()[static_cast<size_t>(*index)];
        const auto worn = [&piece] {
            const std::optional<EquipData>* there = Player().PlayerEquipEquipDic->Find(piece.EquipEnum);
            return there && *there && armory::SamePiece(**there, piece);
        };
        PressPiece(driver, *index);
        PressUntil(driver, "Actions/btn_Equip", worn, "not worn");
        done.push_back("wore " + piece.Name);
    }
    // Nothing left in the bag now beats what is worn, so all of it is sold. As with the parts, a
    // sold piece has to leave an empty entry at its index.
    const int money = Money();
    for (int i = 0; i < static_cast<int>(EquipBag().size()); ++i) {
        if (!EquipBag()[static_cast<size_t>(i)]) continue;
        PressPiece(driver, i);
        PressUntil(driver, "UIEquipPanel/btn_Sell", [i] { return !EquipBag()[static_cast<size_t>(i)]; }, "not sold");
    }
    if (Money() > money) done.push_back(Format("sold equipment for {}", Money() - money));
}

}  // namespace

// `off` returns before any click, `on` does everything, and any other value leaves out only the
// purchase. Buying comes first so that ArmGun can carry the new gun, and equipment is sold before
// ArmGun spends money on upgrades. The result joins what was done with "; " and is empty if
// nothing was.
std::string Spend(Driver& driver, Spending spending) {
    std::vector<std::string> done;
    if (spending == Spending::off) return {};
    if (spending == Spending::on) BuyGun(driver, done);
    WearEquipment(driver, done);
    ArmGun(driver, done);
    GoHome(driver);
    return Join(done, "; ");
}

}  // namespace qm::drive::career
