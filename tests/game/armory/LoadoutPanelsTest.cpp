/*
 * Works the equipment and skills tabs over a new save and checks that the choice, the bag, the
 * worn pieces and the player's money stay in step. A test fills the save, opens a tab, chooses a
 * piece through the event centre and calls the panel's action. Many of them change the view or the
 * save between choice and action, because the panel must act on the chosen piece in its place and
 * not on whatever a cell shows. Pieces are held by value in the save, so results are read back
 * from there.
 */
#include "ArmoryMenu.h"
#include "Heard.h"
#include "engine/input/Input.h"
#include "game/armory/UIEquipPanel.h"
#include "game/armory/UISkillPanel.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// The text ids of the tips shown while it lives.
struct TipsHeard : HeardValues<std::string> {
    TipsHeard() : HeardValues(EventTypeEnum::ShowTips) {}
};

/// The turns that the menu's soldier is asked for while it lives, added up.
struct TurnsHeard : HeardValues<Vec3> {
    TurnsHeard() : HeardValues(EventTypeEnum::PlayerRotate) {}
    Vec3 Total() const {
        Vec3 total{0};
        for (const Vec3& turn : values) total += turn;
        return total;
    }
};

/// The skills and equipment tabs.
class Loadout : public ArmoryMenu {
protected:
    // An entry without a value is an empty place. Places are known by index, so a sale empties one
    // and does not shift those behind it.
    static std::vector<std::optional<EquipData>>& Bag() { return Player().PlayerSpaceEquipList.value(); }
    static OrderedMap<EquipEnum, std::optional<EquipData>>& Worn() { return Player().PlayerEquipEquipDic.value(); }
    template <class Panel>
    Panel& Open(UIPanelType type) {
        // The panel gets a moment after the push, so its cells are there when a test looks for
        // them.
        UIManager::Instance().PushPanel(type);
        Pass(0.1f);
        return *UIManager::Instance().GetUI(type)->Owner().template Get<Panel>();
    }

    // The same figure goes into all four stats, so the piece has it whichever one its slot shows.
    // The quality sets the sale price, at 200 money a point.
    static EquipData Piece(EquipEnum slot, int id, float stat, float quality = 10) {
        EquipData piece;
        piece.ID = id;
        piece.Name = std::string(EnumName(slot)) + "1";
        piece.EquipEnum = slot;
        piece.Defence = piece.Health = piece.MoveSpeed = piece.Damage = stat;
        piece.Star = 1;
        piece.RadioValue = quality;
        return piece;
    }
    /// So many gloves, the strongest first, which is the order the bag is tidied in.
    static void FillBag(int count) {
        // The first glove has id 100, strength 1000 and quality 0, the next 101, 999 and 1.
        // Quality starts again at 0 after 50 pieces.
        Bag().clear();
        for (int i = 0; i < count; ++i)
            Bag().push_back(Piece(EquipEnum::Glove, 100 + i, static_cast<float>(1000 - i), static_cast<float>(i % 50)));
    }
    // The grid has objects only for the indices in view, so a test must scroll to a cell before
    // asking for it.
    static Draggable& CellHolder(const UIEquipPanel& panel, int index) {
        const Ref<Object> cell = panel.Grid()->ItemAt(index);
        if (!cell) throw std::out_of_range("that cell is not in view");
        return *cell->FindBelow("Holder")->Get<Draggable>();
    }
    // The event carries the shown piece and the object that holds it. The cell must show the piece
    // at this moment; later the panel has to manage without the cell.
    static void Choose(const Draggable& holder) {
        EventCenter::Broadcast(EventTypeEnum::SetEquipmentActive, true, holder.EquipItemView()->equipData,
                               Ref<Object>(&holder.Owner()));
    }
    /// The texts in view below the panel that do not fit their rectangles, with what they say.
    static std::vector<std::string> Clipped(Object& panel) {
        std::vector<std::string> clipped;
        // Hidden parts are passed over, so a page or a details box must be open for its texts to
        // be measured.
        panel.ForEach(Search::ActiveOnly, [&](Object& object) {
            const Ref<Text> text = object.Get<Text>();
            if (text && !text->GetText().empty() && !text->Layout()->fits)
                clipped.push_back(object.Name() + ": " + text->GetText());
        });
        return clipped;
    }
    // Compares places and not positions in the list, so the order of the slots on the panel does
    // not matter.
    static Draggable& Slot(const UIEquipPanel& panel, EquipEnum kind) {
        for (const Ref<Draggable>& slot : panel.LeftGridList())
            if (slot->Place() == armory::EquipPlace::Worn(kind)) return *slot;
        throw std::out_of_range("no such slot");
    }
};

TEST_F(Loadout, TheChosenPieceIsTheOneInItsPlaceWhateverTheCellShowsAfterAScroll) {
    FillBag(120);
    UIEquipPanel& panel = Open<UIEquipPanel>(UIPanelType::UIEquipPanel);
    ASSERT_EQ(panel.Grid()->Count(), 120);
    Draggable& first = CellHolder(panel, 0);
    Choose(first);
    ASSERT_TRUE(panel.NowClickEquip());
    EXPECT_EQ(panel.NowClickEquip()->piece.ID, 100);

    panel.Grid()->JumpTo(90);
    Step();
    ASSERT_FALSE(panel.Grid()->ItemAt(0)) << "the cell that was pressed shows another index now";
    // The sale has to use the remembered place 0. Taking the piece from the recycled cell would
    // sell another glove, which the loop below would notice.
    panel.EquipSell();
    EXPECT_FALSE(Bag()[0]) << "the chosen piece went";
    EXPECT_EQ(panel.SellMoney(), 0) << "its quality was 0";
    for (size_t i = 1; i < Bag().size(); ++i) EXPECT_TRUE(Bag()[i]) << i;
    EXPECT_FALSE(panel.NowClickEquip());
}

TEST_F(Loadout, TidyingTheBagOrClosingTheTabLetsTheChoiceGo) {
    FillBag(3);
    UIEquipPanel& panel = Open<UIEquipPanel>(UIPanelType::UIEquipPanel);
    Choose(CellHolder(panel, 2));
    ASSERT_TRUE(panel.NowClickEquip());
    Close(UIPanelType::UIEquipPanel);
    Step();
    EXPECT_FALSE(panel.NowClickEquip());

    // Chosen while the tab is closed: the panel still hears the event, and so the next opening has
    // a choice to let go of.
    Choose(CellHolder(panel, 2));
    ASSERT_TRUE(panel.NowClickEquip());
    // The strongest glove came to be last: the tidied bag puts it first.
    std::swap(Bag()[0], Bag()[2]);
    // Opening tidies the bag by strength, which brings the glove with id 100 back from place 2 to
    // place 0. A choice kept by place would now mean another glove.
    Open<UIEquipPanel>(UIPanelType::UIEquipPanel);
    EXPECT_FALSE(panel.NowClickEquip());
    EXPECT_EQ(Bag()[0]->ID, 100);
    panel.EquipSell();
    EXPECT_EQ(Bag().size(), 3u) << "with no choice, selling does nothing";
    for (const auto& piece : Bag()) EXPECT_TRUE(piece);
}

TEST_F(Loadout, APieceThatMovedUnderOpenDetailsIsLeftAlone) {
    FillBag(2);
    UIEquipPanel& panel = Open<UIEquipPanel>(UIPanelType::UIEquipPanel);
    Choose(CellHolder(panel, 1));
    // Glove 101 goes from place 1 of the bag to the hand, which leaves glove 100 alone in the bag.
    ASSERT_TRUE(panel.MovePiece(armory::EquipPlace::Bag(1), armory::EquipPlace::Worn(EquipEnum::Glove)));
    EXPECT_FALSE(panel.NowClickEquip()) << "a drop closes the details";
    Choose(Slot(panel, EquipEnum::Glove));
    ASSERT_TRUE(panel.NowClickEquip());
    // Something else changes the save while the details are open.
    std::swap(Worn()[EquipEnum::Glove], Bag()[0]);
    const int goldBefore = Player().PlayerGold;
    // The chosen slot now holds glove 100 and no longer 101. The place alone would still look
    // valid, so the panel has to compare the piece too, and then neither gold nor level may
    // change.
    panel.EquipStrength();
    EXPECT_EQ(Player().PlayerGold, goldBefore);
    EXPECT_EQ(Worn()[EquipEnum::Glove]->Level, 0);
    EXPECT_EQ(Bag()[0]->Level, 0);
}

TEST_F(Loadout, TakingOffIntoAFullBagGrowsTheGridByARowAndShowsTheNewCell) {
    FillBag(60);
    Worn()[EquipEnum::Helmet] = Piece(EquipEnum::Helmet, 7, 20);
    UIEquipPanel& panel = Open<UIEquipPanel>(UIPanelType::UIEquipPanel);
    EXPECT_EQ(panel.Grid()->Count(), 60);
    Choose(Slot(panel, EquipEnum::Helmet));
    // For a worn piece this takes it off. With no empty place in the bag, the helmet is appended
    // at index 60.
    panel.EquipEquipment();
    Step();
    EXPECT_FALSE(Worn()[EquipEnum::Helmet]);
    ASSERT_EQ(Bag().size(), 61u);
    EXPECT_EQ(Bag()[60]->ID, 7);
    // Cells come in whole rows of six: 60 pieces fill ten rows, and the 61st needs an eleventh,
    // which makes 66.
    EXPECT_EQ(panel.Grid()->Count(), 66);
    ASSERT_TRUE(panel.Grid()->ItemAt(60)) << "scrolled to the helmet";
    EXPECT_TRUE(CellHolder(panel, 60).isOccupied()) << "the cells were refreshed after the helmet was appended";
    EXPECT_FALSE(Slot(panel, EquipEnum::Helmet).isOccupied());
}

TEST_F(Loadout, StrengtheningWithoutGoldIsRefusedAndSellingAWornPieceLowersTheRowsAtOnce) {
    FillBag(0);
    Worn()[EquipEnum::Helmet] = Piece(EquipEnum::Helmet, 7, 30, 26);
    // One short of the 10 gold that a strengthening costs.
    Player().PlayerGold = 9;
    UIEquipPanel& panel = Open<UIEquipPanel>(UIPanelType::UIEquipPanel);
    const Text& defence = *panel.Owner().FindBelow("Props")->Child(0).FindBelow("text_PropValue")->Get<Text>();
    // Kept as a string, since the same label is read again after the sale.
    const std::string worn = defence.GetText();
    Choose(Slot(panel, EquipEnum::Helmet));
    {
        TipsHeard tips;
        panel.EquipStrength();
        EXPECT_EQ(tips.values, std::vector<std::string>{"1154"});
    }
    EXPECT_EQ(Player().PlayerGold, 9);
    EXPECT_EQ(Worn()[EquipEnum::Helmet]->Level, 0);
    EXPECT_EQ(Worn()[EquipEnum::Helmet]->Strengthen, 0);

    const int money = Player().PlayerMoney;
    panel.EquipSell();
    // Quality 26 at 200 money a point makes 5200.
    EXPECT_EQ(Player().PlayerMoney, money + 5200);
    EXPECT_FALSE(Worn()[EquipEnum::Helmet]);
    // No frame passes between the sale and this check, so the row must be refreshed within the
    // call itself.
    EXPECT_NE(defence.GetText(), worn);
    EXPECT_FALSE(Slot(panel, EquipEnum::Helmet).isOccupied());
}

TEST_F(Loadout, EachStrengtheningRaisesTheLevelAndRollsTheBonusAnew) {
    FillBag(1);
    // Enough for ten rounds at 10 gold each, so none of the five is refused for want of gold.
    Player().PlayerGold = 100;
    UIEquipPanel& panel = Open<UIEquipPanel>(UIPanelType::UIEquipPanel);
    Choose(CellHolder(panel, 0));
    for (int time = 1; time <= 5; ++time) {
        panel.EquipStrength();
        const EquipData& glove = *Bag()[0];
        EXPECT_EQ(glove.Level, time);
        EXPECT_GE(glove.Strengthen, 1);
        // Five rolls added up could come to 100, so a bonus that piled up would in time break this
        // bound.
        EXPECT_LE(glove.Strengthen, 20) << "a new roll, not added to the last";
        EXPECT_EQ(Player().PlayerGold, 100 - 10 * time);
        EXPECT_EQ(CellHolder(panel, 0).Owner().FindBelow("Label")->Get<Text>()->GetText(),
                  *armory::PieceStatText(glove))
            << "the cell shows the new bonus";
        EXPECT_TRUE(panel.NowClickEquip()) << "the details stay open on the piece";
    }
}

TEST_F(Loadout, ADragOnTheSoldierTurnsHimAndADragOfAPieceMovesIt) {
    FillBag(1);
    UIEquipPanel& panel = Open<UIEquipPanel>(UIPanelType::UIEquipPanel);
    // Moves to the start, presses, and covers the way in quarters with a frame for each, so the
    // panel can follow the drag before it is let go.
    const auto drag = [&](Vec2 from, Vec2 to) {
        Input::Push(PointerEvent{PointerAction::Move, kMousePointer, from});
        Input::Push(PointerEvent{PointerAction::Down, kMousePointer, from});
        Step();
        for (int step = 1; step <= 4; ++step) {
            Input::Push(PointerEvent{PointerAction::Move, kMousePointer, from + (to - from) * (0.25f * float(step))});
            Step();
        }
        Input::Push(PointerEvent{PointerAction::Up, kMousePointer, to});
        Step();
    };
    // All three points are taken before the first drag, while the glove still lies in its cell.
    const Vec2 soldier(panel.Owner().FindBelow("Player")->Position());
    const Vec2 glove(CellHolder(panel, 0).Owner().Position());
    const Vec2 slot(Slot(panel, EquipEnum::Glove).Owner().Position());
    {
        TurnsHeard turns;
        drag(soldier, soldier + Vec2(100, 0));
        // 100 pixels to the right at half a degree each make -50 about the y axis.
        EXPECT_NEAR(turns.Total().y, -50, 1e-3) << "half a degree a pixel, the other way";
    }
    // The first listener ended with its block, so this one hears the turns of the second drag
    // alone.
    TurnsHeard turns;
    Heard power(EventTypeEnum::FreshPlayerPower);
    drag(glove, slot);
    EXPECT_EQ(turns.Total(), Vec3(0)) << "the drag began on a piece";
    ASSERT_TRUE(Worn()[EquipEnum::Glove]);
    EXPECT_EQ(Worn()[EquipEnum::Glove]->ID, 100);
    EXPECT_FALSE(Bag()[0]);
    // The move changes the bag and the worn pieces, but the new power is announced once.
    EXPECT_EQ(power.count, 1);
    EXPECT_TRUE(Slot(panel, EquipEnum::Glove).isOccupied());
    EXPECT_FALSE(panel.DragImage()->Owner().IsActiveSelf()) << "the dragged picture went with the drag";
}

TEST_F(Loadout, NoTextOfEitherTabIsClippedInAnyLanguage) {
    // High figures make for long texts, which are the ones likely to outgrow their rectangles.
    Player().PlayerLevel = 30;
    Player().PlayerSelectSkill = {1, 5};
    Player().PlayerMoney = 9'999'999;
    FillBag(3);
    Worn()[EquipEnum::Medicine] = Piece(EquipEnum::Medicine, 7, 2400, 50);
    for (const int language : {10, 15, 23, 6, 22, 1, 28, 30}) {
        // Set before either tab is opened, so both are laid out in this language. Each is closed
        // again before the next, and the round starts afresh.
        SaveData::Instance().SystemData->Language = language;
        UISkillPanel& skills = Open<UISkillPanel>(UIPanelType::UISkillPanel);
        EXPECT_EQ(Clipped(skills.Owner()), std::vector<std::string>{}) << language;
        Close(UIPanelType::UISkillPanel);
        UIEquipPanel& equipment = Open<UIEquipPanel>(UIPanelType::UIEquipPanel);
        // Opens the details as well, so that their texts are measured with the rest.
        Choose(Slot(equipment, EquipEnum::Medicine));
        Step();
        EXPECT_EQ(Clipped(equipment.Owner()), std::vector<std::string>{}) << language;
        Close(UIPanelType::UIEquipPanel);
        Step();
    }
}

TEST_F(Loadout, ASkillIsOwnedOnceThePlayerReachesItsLevel) {
    Player().PlayerLevel = 2;
    UISkillPanel& panel = Open<UISkillPanel>(UIPanelType::UISkillPanel);
    auto& owned = SaveData::Instance().SaveSkillDataDic.value();
    EXPECT_TRUE(owned.Contains(1));
    EXPECT_FALSE(owned.Contains(2)) << "the needle opens at level 3";
    // The items are listed from 0 and the skills counted from 1, so index 1 is skill 2.
    EXPECT_FALSE(panel.SkillItems()[1]->IsUnlocked());
    Close(UIPanelType::UISkillPanel);
    // Raised while the tab is closed. It is the next opening that compares levels and adds the
    // skill to the save, at level 1 and without cards.
    Player().PlayerLevel = 3;
    Open<UISkillPanel>(UIPanelType::UISkillPanel);
    ASSERT_TRUE(owned.Contains(2));
    EXPECT_EQ(owned[2].SkillLevel, 1);
    EXPECT_EQ(owned[2].SkillCard, 0);
    EXPECT_TRUE(panel.SkillItems()[1]->IsUnlocked());
}

TEST_F(Loadout, AnUpgradeShortOfCardsOrMoneyChangesNothing) {
    Player().PlayerSelectSkill = {1};
    SaveSkillData& grenade = SaveData::Instance().SaveSkillDataDic.value()[1];
    // Written before the tab opens, so the slot works out its price from level 4. The reference
    // stays on the entry in the save, where the upgrade is read back.
    grenade = SaveSkillData(4, 1);
    UISkillPanel& panel = Open<UISkillPanel>(UIPanelType::UISkillPanel);
    SkillSelectItem& slot = *panel.Slots()[0];
    EXPECT_EQ(slot.upgradeMoney, 2000);
    struct Case {
        int cards, money;
        std::vector<std::string> tips;
        int level;
    };
    // Level 4 takes 40 cards and 2000 money. The first two cases are one short of either, and the
    // third pays both: 45 - 40 leaves 5 cards and no money.
    for (const Case& c : {Case{39, 5000, {"1161"}, 4}, Case{40, 1999, {"1157"}, 4}, Case{45, 2000, {}, 5}}) {
        // Everything is set again in each round, so no case depends on the one before.
        grenade.SkillLevel = 4;
        grenade.SkillCard = c.cards;
        Player().PlayerMoney = c.money;
        TipsHeard tips;
        slot.UpgradeSkill();
        EXPECT_EQ(tips.values, c.tips) << c.cards << " " << c.money;
        EXPECT_EQ(grenade.SkillLevel, c.level);
        EXPECT_EQ(grenade.SkillCard, c.level == 5 ? 5 : c.cards);
        EXPECT_EQ(Player().PlayerMoney, c.level == 5 ? 0 : c.money);
    }
    // The slot shows the next price at once: 500 for each level reached, so 2000 at level 4 and
    // 2500 at level 5.
    EXPECT_EQ(slot.upgradeMoney, 2500);
}

}  // namespace
}  // namespace qm::test
