// Checks that every picture which the tables, the shop and the panels find by name ships under that name.
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/data/ArmoryData.h"
#include "game/data/DataManager.h"
#include "game/data/MediumManager.h"
#include "game/data/ShopCatalogue.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

// The element type of the vector alone tells CreateData which table to load, so a caller names
// only the record type.
template <class T>
std::vector<T> Rows() {
    std::vector<T> rows;
    DataManager::CreateData(rows);
    return rows;
}

// Both ends are included and numbers aren't padded: ("sneer", 1, 6) gives sneer1 to sneer6, and an
// empty prefix gives bare numbers. A first above last gives an empty list.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back(prefix + std::to_string(n));
    return names;
}

class ShippedPictures : public WorldTest {
protected:
    void SetUp() override { Resources::SetRoots({QM_SOURCE_DIR "/content", QM_BAKED_DIR}); }

    // The path is built from the enumerator's name, so renaming an atlas means renaming its
    // enumerator too. A lacking atlas ends only this helper, and the calling test goes on to its
    // next atlas; lacking names don't stop the loop, so one run lists them all.
    void ExpectInAtlas(SpriteAtlasEnum atlas, const std::vector<std::string>& names) {
        const std::string path = "Prefabs/UI/" + std::string(EnumName(atlas));
        ASSERT_TRUE(Resources::Exists<SpriteAtlas>(path)) << path;
        const Asset<SpriteAtlas> pictures = Resources::Require<SpriteAtlas>(path);
        for (const std::string& name : names) EXPECT_TRUE(pictures->Find(name)) << path << " lacks " << name;
    }
};

TEST_F(ShippedPictures, EveryGunItemAndSkillOfTheTablesAndEveryOfferHasItsPicture) {
    std::vector<std::string> items;
    for (const EquipData& piece : Rows<EquipData>()) items.push_back(piece.Name);
    for (const WeaponEquipData& part : Rows<WeaponEquipData>()) items.push_back(part.Name);
    // 30 pieces and 20 weapon parts. Without the count, a table that loaded no rows would pass, as
    // there would be no names to look up.
    EXPECT_EQ(items.size(), 50u);
    ExpectInAtlas(SpriteAtlasEnum::EquipIconAtlas, items);

    std::vector<std::string> guns;
    for (const GunData& gun : Rows<GunData>()) guns.push_back(gun.GunName);
    ExpectInAtlas(SpriteAtlasEnum::WeaponAtlas, guns);

    std::vector<std::string> skills;
    for (const SkillData& skill : Rows<SkillData>()) {
        skills.push_back(skill.Name);
        // A skill needs two names in the atlas, its row's name and its type's name, even where
        // both are the same word.
        skills.push_back(EnumName(skill.SkillTypeEnum));
    }
    ExpectInAtlas(SpriteAtlasEnum::SkillAtlas, skills);

    std::vector<std::string> other = {"Icon_Money1", "Icon_Money2",    "Icon_Gold1", "Icon_Gold2", "RewardLock",
                                      "defense",     "health",         "agile",      "damage",     "firepower",
                                      "ammunition",  "criticalstrike", "accuracy"};
    for (const PurchaseData& offer : ShopCatalogue()) other.push_back(offer.IconName);
    other.push_back(PermitOffer().IconName);
    ExpectInAtlas(SpriteAtlasEnum::OtherAtlas, other);
}

TEST_F(ShippedPictures, EveryNumberedPictureIsThere) {
    ExpectInAtlas(SpriteAtlasEnum::NumberAtlas, Numbered("", 0, 9));
    ExpectInAtlas(SpriteAtlasEnum::RankIconAtlas, Numbered("", 1, 31));
    ExpectInAtlas(SpriteAtlasEnum::PhizAtlas, Numbered("sneer", 1, 6));
    // The loading screen draws one of ten, and the stage list cycles through six.
    ExpectInAtlas(SpriteAtlasEnum::ModeAtlas, Numbered("Stage", 1, 10));
    ExpectInAtlas(SpriteAtlasEnum::ModeAtlas, Numbered("Zombie", 1, 6));

    // The count comes from a default-made MediumManager, so raising it there makes this test ask
    // for the added pictures.
    for (const std::string& tattoo : Numbered("Tatto", 1, MediumManager().TattoCount))
        EXPECT_TRUE(Resources::Exists<Texture>("Prefabs/UI/Tatto/" + tattoo)) << tattoo;
    // The cards are single sprites outside an atlas, and their numbers have gaps, so they are
    // listed one by one.
    for (const char* card : {"1", "2", "6", "7"})
        EXPECT_TRUE(Resources::Exists<Sprite>(std::string("Prefabs/UI/Card/") + card)) << card;
}

}  // namespace
}  // namespace qm::test
