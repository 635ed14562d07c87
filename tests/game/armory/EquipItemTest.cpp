/*
 * Shows a worn piece and then a weapon part in one equipment view, and checks the text, colour and
 * icon position it takes on and the identity it keeps.
 */
#include "game/armory/EquipItem.h"
#include "game/data/MediumManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class EquipView : public WorldTest {
protected:
    EquipView() {
        // Five colours that differ, so that a text's colour tells which star level was picked.
        // They are set before a view is filled, since it takes its colour from the hub.
        MediumManager::Instance().LevelColorInfo = {.LevelOne = {1, 0, 0, 1},
                                                    .LevelTwo = {0, 1, 0, 1},
                                                    .LevelThree = {0, 0, 1, 1},
                                                    .LevelFour = {1, 1, 0, 1},
                                                    .LevelFive = {0, 1, 1, 1}};
    }
    // The view hangs two levels below C, the third child. Its parent index must therefore be that
    // of the cell, 2, and not its own place under Holder, which is 0.
    static Object& Cells() {
        return Make(
            "children: {A: {}, B: {}, C: {children: {Holder: {children: {View: {extends: "
            "Prefabs/UI/Equip/EquipItem}}}}}}");
    }
};

TEST_F(EquipView, APieceIsShownAndKeptAndAPartOnlyShown) {
    EquipItem& view = *Cells().FindBelow("View")->Get<EquipItem>();
    const Object& icon = *view.Owner().Find("Icon");
    const Text& stat = *view.Owner().FindBelow("Label")->Get<Text>();
    EquipData helmet;
    helmet.ID = 7;
    helmet.EquipEnum = EquipEnum::Helmet;
    helmet.Defence = 10;
    helmet.Strengthen = 25;
    helmet.Star = 3;
    view.Init(helmet, GridEnum::Equip);
    EXPECT_EQ(view.ID, 7);
    EXPECT_EQ(stat.GetText(), "DE+12") << "12.5 with its strengthening, to the even neighbour";
    EXPECT_EQ(stat.GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(icon.LocalPosition(), kZero) << "worn, the icon is centred";
    view.SetGridEnum(GridEnum::Grid);
    EXPECT_EQ(icon.LocalPosition(), Vec3(0, 12, 0));

    WeaponEquipData clip;
    clip.WeaponEquipEnum = WeaponEquipEnum::Clip;
    clip.Bullet = 12;
    clip.Star = 9;
    // SetShow changes the picture and the text but not what the view stands for: the id 7 and the
    // grid place set earlier remain.
    view.SetShow(clip);
    EXPECT_EQ(stat.GetText(), "Am+12%");
    EXPECT_EQ(stat.GetColor(), (Color{0, 1, 1, 1})) << "past four stars, the fifth colour";
    EXPECT_EQ(view.ID, 7);
    EXPECT_EQ(view.GridEnum(), GridEnum::Grid);
    EXPECT_EQ(view.GetParentIndex(), 2);
}

}  // namespace
}  // namespace qm::test
