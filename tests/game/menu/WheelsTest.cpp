/*
 * Checks the wheels' angle and roll rules as plain functions, then spins the big and the mini
 * wheel in the menu. A big spin goes from Get or a paid video through kSpinFrames frames to a
 * reward panel; after a further wait three extra prizes open, and picking one refills the won
 * sector and frees the wheel for the next spin. The mini wheel pays gold once and then refuses.
 * Stops are random, so the tests work out the sector from the angle at rest, and each stage has to
 * be stepped through in order.
 */
#include "Heard.h"
#include "MenuTest.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIManager.h"
#include "game/menu/UIRotateMiniPanel.h"
#include "game/menu/UIRotatePanel.h"
#include "game/menu/WheelRules.h"

namespace qm::test {
namespace {

TEST(WheelRules, TheSectorIsTheWholeDegreesOverFortyFive) {
    // A sector includes its lower edge, so 45 is already sector 1, and whole turns drop out: 405
    // is 45. The angle must be wrapped before its fraction is cut off: -0.5 becomes 359.5, then
    // 359 / 45 = 7, whereas cutting first would give 0 and sector 0.
    const std::pair<float, int> cases[] = {{0.f, 0},    {44.99f, 0}, {45.f, 1},  {89.9f, 1}, {180.f, 4},
                                           {359.9f, 7}, {360.f, 0},  {-0.5f, 7}, {405.f, 1}};
    for (const auto& [angle, sector] : cases) EXPECT_EQ(wheel::SectorOf(angle), sector) << angle;
}

TEST(WheelRules, ARollPicksTheKindByItsBandAndGivesNoSkillToAPlayerWithoutOne) {
    // Skill runs up to but not including 0.25, weapon from there to below 0.65, equip holds at 0.9
    // and tatto from 0.95. For a player without a skill the skill band counts as weapon, so 0.2499
    // gives a weapon. A draw of exactly 1 is allowed and belongs to the last band.
    const std::tuple<float, bool, CardEnum> cases[] = {
        {0.f, true, CardEnum::SKILL},         {0.2499f, true, CardEnum::SKILL},   {0.25f, true, CardEnum::WEAPON},
        {0.f, false, CardEnum::WEAPON},       {0.2499f, false, CardEnum::WEAPON}, {0.6499f, true, CardEnum::WEAPON},
        {0.65f, true, CardEnum::WEAPONEQUIP}, {0.9f, true, CardEnum::EQUIP},      {0.95f, true, CardEnum::TATTO},
        {1.f, false, CardEnum::TATTO},
    };
    for (const auto& [draw, owns, kind] : cases) EXPECT_EQ(wheel::RollKind(draw, owns), kind) << draw << owns;
}

TEST(WheelRules, TheMiniWheelComesToRestOnItsPrizeAtBothEndsOfItsDraw) {
    // Steps of 0.5 are exact in a float, so the loop gathers no rounding error on its way to the
    // upper end.
    for (float draw = wheel::kMiniLow; draw <= wheel::kMiniHigh; draw += 0.5f) {
        const float rest = wheel::RestAngle(wheel::FirstTurn(draw));
        // By SectorOf, 151 to 176 lies within sector 3, which runs from 135 up to 180, so no draw
        // comes to rest on an edge.
        EXPECT_GE(rest, 151.f) << draw;
        EXPECT_LE(rest, 176.f) << draw;
    }
}

/// The menu's canvas over the shipped panels and tables, with a new save.
class Wheels : public MenuTest {
protected:
    Wheels() { EnterMenu(); }
    static int Gold() { return Save().PlayerData->PlayerGold; }

    UIRotatePanel& OpenWheel() {
        Stack().PushPanel(UIPanelType::UIRotatePanel);
        Step(2);
        return *Stack().GetUI(UIPanelType::UIRotatePanel)->Owner().Get<UIRotatePanel>();
    }
    // The wheel must have been opened before, because the panel, label and text are dereferenced
    // unchecked.
    std::string Price() {
        return Stack().GetUI(UIPanelType::UIRotatePanel)->Owner().FindBelow("btn_Get/Label")->Get<Text>()->GetText();
    }
};

/// The same card: kind, record and count.
void ExpectSameCard(const RewardCardItem& a, const RewardCardItem& b) {
    EXPECT_EQ(a.Type, b.Type);
    EXPECT_EQ(a.Count, b.Count);
    // Records are compared by ID alone. A missing record counts as -1, so two cards that both lack
    // it agree and a card that has one differs from a card that does not.
    EXPECT_EQ(a.GunData ? a.GunData->ID : -1, b.GunData ? b.GunData->ID : -1);
    EXPECT_EQ(a.SkillData ? a.SkillData->ID : -1, b.SkillData ? b.SkillData->ID : -1);
    EXPECT_EQ(a.EquipData ? a.EquipData->ID : -1, b.EquipData ? b.EquipData->ID : -1);
    EXPECT_EQ(a.WeaponEquipData ? a.WeaponEquipData->ID : -1, b.WeaponEquipData ? b.WeaponEquipData->ID : -1);
    EXPECT_EQ(a.TottaID, b.TottaID);
}

TEST_F(Wheels, TheFirstSpinIsFreeAndGrantsTheSectorUnderThePointerWhichAPickRefills) {
    UIRotatePanel& wheel = OpenWheel();
    ASSERT_EQ(wheel.Sectors().size(), 8u);
    ASSERT_EQ(wheel.Prizes().size(), 3u);
    EXPECT_EQ(Price(), "FREE");
    const int gold = Gold();
    // Made after the wheel is open, so that the count covers the spin and not the opening.
    const Heard redDots(EventTypeEnum::FreshAllRedDot);

    wheel.Get();
    EXPECT_TRUE(wheel.Spinning());
    // The free draw is spent when the spin starts and not when it ends, and the label changes to
    // the price in the same call.
    EXPECT_FALSE(Save().IsFreePrizeDraw);
    EXPECT_EQ(Price(), "20");
    EXPECT_EQ(redDots.count, 1);
    // Closing is refused while the wheel turns, so a spin that has been started also delivers its
    // prize.
    wheel.ClosePanel();
    EXPECT_EQ(Stack().GetTopPanel(), "UIRotatePanel");
    Step(wheel::kSpinFrames + 1);
    ASSERT_FALSE(wheel.Spinning());
    EXPECT_EQ(Gold(), gold);

    // The sector is worked out from the angle at which the wheel came to rest, so the test holds
    // wherever it stops. The reference stays in use below because the pick changes this item's
    // card in place.
    const AwardItem& won = *wheel.Sectors()[static_cast<size_t>(wheel::SectorOf(wheel.TurntableAngle()))];
    EXPECT_TRUE(won.isConceal);
    EXPECT_EQ(Stack().GetTopPanel(), "UIGetRewardPanel");
    EXPECT_TRUE(MediumManager::Instance().isJustOpenCard);
    EXPECT_EQ(MediumManager::Instance().OpenCardType, won.Card().Type);
    // From the win until a pick the wheel is locked. Neither button may start a spin, and
    // WhitchAds staying 0 shows that no video was asked for either.
    EXPECT_FALSE(wheel.CanSpin());
    wheel.Get();
    wheel.Free();
    EXPECT_FALSE(wheel.Spinning());
    EXPECT_EQ(MediumManager::Instance().WhitchAds, 0);

    // Long enough for the wait after the win to run out, after which the three extra prizes are
    // open for picking.
    Pass(2.7f);
    for (const Ref<AwardItem>& prize : wheel.Prizes()) EXPECT_TRUE(prize->isLucency);
    AwardItem& picked = *wheel.Prizes()[1];
    // Copied before the click, so that the comparison does not depend on what the pick does to the
    // prize's own card.
    const RewardCardItem pickedCard = picked.Card();
    picked.GetClick();
    EXPECT_TRUE(wheel.CanSpin());
    EXPECT_FALSE(won.isConceal);
    ExpectSameCard(won.Card(), pickedCard);
    for (const Ref<AwardItem>& prize : wheel.Prizes()) EXPECT_FALSE(prize->isLucency);
    // A second pick changes nothing.
    wheel.Prizes()[0]->GetClick();
    ExpectSameCard(won.Card(), pickedCard);
}

TEST_F(Wheels, APaidSpinTakesTwentyGoldAndNineteenIsRefusedWithNoChange) {
    // Cleared before the wheel opens, so that the label starts with the price and Get goes by the
    // gold balance.
    Save().IsFreePrizeDraw = false;
    Save().PlayerData->PlayerGold = 19;
    UIRotatePanel& wheel = OpenWheel();
    EXPECT_EQ(Price(), "20");
    const float angle = wheel.TurntableAngle();
    wheel.Get();
    EXPECT_FALSE(wheel.Spinning());
    // A refusal must not lock the wheel: the same button works below as soon as there are 20 gold.
    EXPECT_TRUE(wheel.CanSpin());
    EXPECT_EQ(Gold(), 19);
    Step(5);
    // Exact equality is right here, because a wheel that was not started has not been turned at
    // all.
    EXPECT_EQ(wheel.TurntableAngle(), angle);

    Save().PlayerData->PlayerGold = 20;
    wheel.Get();
    EXPECT_TRUE(wheel.Spinning());
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Wheels, AVideoSpinsWithoutPayingAndTheMiniWheelDoesNotHearIt) {
    Save().IsFreePrizeDraw = false;
    // The mini wheel is shown once and put away first, so that it exists and could react to the
    // video's event if it listened for it.
    Stack().PushPanel(UIPanelType::UIRotateMiniPanel);
    Step(2);
    const UIRotateMiniPanel& mini = *Stack().GetUI(UIPanelType::UIRotateMiniPanel)->Owner().Get<UIRotateMiniPanel>();
    Stack().PopPanel("UIRotateMiniPanel");
    UIRotatePanel& wheel = OpenWheel();
    const int gold = Gold();

    wheel.Free();
    // Free only notes which video is wanted. The spin starts with the event that follows, which
    // the test sends itself.
    EXPECT_EQ(MediumManager::Instance().WhitchAds, 1);
    EXPECT_FALSE(wheel.Spinning());
    EventCenter::Broadcast(EventTypeEnum::RewardADRotatePanelFree);
    EXPECT_TRUE(wheel.Spinning());
    EXPECT_FALSE(mini.Spinning());
    EXPECT_FALSE(Save().IsFreePrizeDraw);
    Step(wheel::kSpinFrames + 1);
    EXPECT_FALSE(wheel.Spinning());
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Stack().GetTopPanel(), "UIGetRewardPanel");
}

// Closed in the wait before the extra prizes are rolled, the wheel used to come back with its spins dead for good.
TEST_F(Wheels, ClosingBeforeTheRefreshLeavesItPendingForTheNextShowing) {
    UIRotatePanel& wheel = OpenWheel();
    // Copies of the cards as first rolled, to prove later that reopening did not roll the sectors
    // anew.
    std::vector<RewardCardItem> sectors;
    for (const Ref<AwardItem>& sector : wheel.Sectors()) sectors.push_back(sector->Card());
    wheel.Get();
    Step(wheel::kSpinFrames + 1);
    // The reward panel is taken away so that the big wheel is on top and, no longer spinning, can
    // be closed.
    Stack().PopPanel("UIGetRewardPanel");
    Step(2);
    ASSERT_EQ(Stack().GetTopPanel(), "UIRotatePanel");
    wheel.ClosePanel();
    EXPECT_NE(Stack().GetTopPanel(), "UIRotatePanel");
    // Longer than the 2.7 seconds that are enough while the wheel is showing, so the refresh is
    // held back by the closing and not by a lack of time.
    Pass(3);
    EXPECT_TRUE(wheel.RefreshPending());

    OpenWheel();
    // The wait starts again with the new showing and has to be sat through in full.
    Pass(2.7f);
    EXPECT_FALSE(wheel.RefreshPending());
    ASSERT_TRUE(wheel.Prizes()[0]->isLucency);
    wheel.Prizes()[0]->GetClick();
    EXPECT_TRUE(wheel.CanSpin());
    // The same wheel: only the won sector has changed.
    const auto won = static_cast<size_t>(wheel::SectorOf(wheel.TurntableAngle()));
    // The won sector is left out because the pick has just refilled it.
    for (size_t i = 0; i < sectors.size(); ++i) {
        if (i != won) ExpectSameCard(wheel.Sectors()[i]->Card(), sectors[i]);
    }
    // The free draw went with the first spin, so this one needs its price.
    Save().PlayerData->PlayerGold = 20;
    wheel.Get();
    EXPECT_TRUE(wheel.Spinning());
}

TEST_F(Wheels, TheMiniWheelPaysItsPrizeOnceWhereverItStops) {
    Stack().PushPanel(UIPanelType::UIRotateMiniPanel);
    Step(2);
    UIRotateMiniPanel& mini = *Stack().GetUI(UIPanelType::UIRotateMiniPanel)->Owner().Get<UIRotateMiniPanel>();
    const int gold = Gold();
    // Unlike the big wheel's Free, this one starts the spin directly, with no event in between.
    mini.Free();
    EXPECT_TRUE(mini.Spinning());
    mini.ClosePanel();
    EXPECT_EQ(Stack().GetTopPanel(), "UIRotateMiniPanel");
    Step(wheel::kSpinFrames + 1);
    EXPECT_FALSE(mini.Spinning());
    // The gold comes at the end of the spin, and the refused closing above could not lose it.
    EXPECT_EQ(Gold(), gold + wheel::kMiniPrize);
    EXPECT_GE(mini.TurntableAngle(), 151.f);
    EXPECT_LE(mini.TurntableAngle(), 176.f);

    mini.Free();
    EXPECT_FALSE(mini.Spinning());
    mini.ClosePanel();
    EXPECT_EQ(Stack().GetTopPanel(), "");
    Stack().PushPanel(UIPanelType::UIRotateMiniPanel);
    Step(2);
    // Showing the panel again does not renew the spin.
    mini.Free();
    EXPECT_FALSE(mini.Spinning());
    // A full spin's time is stepped once more, so that a second payment arriving late would show
    // up in the gold.
    Step(wheel::kSpinFrames + 1);
    EXPECT_EQ(Gold(), gold + wheel::kMiniPrize);
}

}  // namespace
}  // namespace qm::test
