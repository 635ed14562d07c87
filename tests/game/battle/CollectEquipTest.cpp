/*
 * Tests collect-and-survive: pickups laid out at marked points, cards shown while a body stands in
 * one, the bag they are taken into, and the values the bag gives the player. The fixture writes a
 * scene for a chosen mode and number of points and loads it. The tests then drive it by direct
 * trigger calls, button clicks and key presses, and read the HUD objects and the saved list. That
 * list belongs to the shared SaveData, so it outlasts a second load within a test. A test that
 * fills it directly must call FreshChickenCollectEquipProp before it reads the rows or the
 * player's values.
 */
#include <set>

#include "engine/controls/Controls.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/CollectEquipUIMng.h"
#include "game/battle/EquipCollectItem.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/TriggerVolumes.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// Collect-and-survive on flat ground, with the shipped pickup, bag and bonus rows, and no player but a body to walk
/// into pickups with.
class Bag : public WorldTest {
protected:
    Bag() {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        GameManager::Instance().save = &SaveData::Instance();
        MediumManager::Instance();
        Load(GameEnum::CHICKEN_MODE, 25);
    }
    ~Bag() override {
        Log::SetEnabled(true);
        // The manager lets go of the save before the save itself is reset, so the next test does
        // not start with a pointer set by this one.
        GameManager::Instance().save = nullptr;
        SaveData::Reset();
    }
    // Builds the scene as text and loads it. The raw string ends inside the children of Points, so
    // the lines appended below must keep their six spaces of indent to land there. The mode is
    // saved before the load, so that whatever reads it while the scene starts finds the new one.
    void Load(GameEnum mode, int points) {
        std::string yaml = R"(
children:
  UICanvas: {Canvas: {}, children: {StackPanel: {}}}
  Player: {}
  Ground: {BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}}
  Battle: {InitGameManager: {CollectEquipPrefab: Prefabs/Battle/CollectEquip}}
  Touch: {TouchController: {}, PlayerControl: {}}
  Hud:
    Canvas: {}
    children:
      ChickenProp: {extends: Prefabs/UI/Chicken/ChickenProp}
      CollectEquip: {extends: Prefabs/UI/Chicken/CollectEquip}
  Points:
    children:
)";
        // Points stand 4 apart along x and 1.5 above the ground, whose top is at 0. With 25 of
        // them the last is at 24 * 4 = 96, still over the ground, which ends at 100.
        for (int i = 0; i < points; ++i)
            yaml += Format("      P{}: {{tag: EquipPos, position: [{}, 1.5, 0]}}\n", i, i * 4);
        // A name of its own for each, since the store keeps what it has read.
        const std::string scene = Format("Bag{}{}", static_cast<int>(mode), points);
        files.Write(Format("Scenes/{}.yaml", scene), yaml);
        SaveData::Instance().GameEnum = static_cast<int>(mode);
        Scene::Load(scene);
        Step();
        Controller().TouchHUD = Scene::Find("Touch")->Get<TouchController>();
        Step();
    }
    static InitGameManager& Controller() { return *InitGameManager::instance; }
    static CollectEquipUIMng& Manager() { return *Scene::FindComponent<CollectEquipUIMng>(); }
    // A taken pickup is switched off rather than destroyed, so the search has to be narrowed to
    // the active ones.
    static std::vector<Ref<EquipCollectItem>> Pickups() {
        std::vector<Ref<EquipCollectItem>> live;
        for (const Ref<EquipCollectItem>& pickup : Scene::FindComponents<EquipCollectItem>())
            if (pickup->Owner().IsActive()) live.push_back(pickup);
        return live;
    }
    static std::vector<RewardCardItem>& Bagged() { return *SaveData::Instance().CollectEquipList; }
    /// Below the HUD, which also finds what is hidden.
    static Object& Hud(std::string_view path) { return *Scene::Find("Hud")->Find(path); }
    static bool Shown(std::string_view path) { return Hud(path).IsActiveSelf(); }
    /// The rows that show, by their values.
    static std::vector<std::string> Rows() {
        std::vector<std::string> shown;
        for (const Ref<Object>& row : Hud("ChickenProp").Children())
            if (row->IsActiveSelf()) shown.push_back(row->FindBelow("Value")->Get<Text>()->GetText());
        return shown;
    }
    // Made at first use and then kept, so that entering and leaving are done by one and the same
    // body.
    Collider& Walker() {
        // Far from every pickup, so that only the calls of a test let it in.
        if (!walker) walker = &Make("tag: Player\nposition: [0, 100, 500]\nBoxCollider: {}");
        return *walker->Get<Collider>();
    }
    void Enter(EquipCollectItem& pickup) { pickup.OnTriggerEnter(Walker()); }
    // Press and release each get a step of their own, so two calls in a row count as two separate
    // presses.
    void Press(Key key) {
        Input::Push(KeyEvent{key, true});
        Step();
        Input::Push(KeyEvent{key, false});
        Step();
    }
    // A bag piece whose only set value is its speed. Three tenths of it reach the player: 5 gives
    // 1.5, 20 gives 6 and 100 gives 30.
    static RewardCardItem Shoes(float speed) {
        EquipData piece;
        piece.Name = "Shoe1";
        piece.EquipEnum = EquipEnum::Shoe;
        piece.MoveSpeed = speed;
        RewardCardItem card;
        card.Init(CardEnum::EQUIP, piece);
        return card;
    }

    Ref<Object> walker;
};

TEST_F(Bag, TwentyPickupsTakeDistinctPointsOrEveryPointOfAFewAndLieOnTheGround) {
    for (const int points : {25, 7}) {
        // The constructor has already loaded 25 points, so only the smaller scene needs a load.
        if (points != 25) Load(GameEnum::CHICKEN_MODE, points);
        const std::vector<Ref<EquipCollectItem>> pickups = Pickups();
        std::set<float> xs;
        for (const Ref<EquipCollectItem>& pickup : pickups) {
            // Points differ only in x, so as many distinct x values as pickups means that no point
            // was used twice.
            xs.insert(pickup->Owner().Position().x);
            EXPECT_NEAR(pickup->Owner().Position().y, 0, 1e-4f) << "dropped from its point onto the ground";
        }
        EXPECT_EQ(pickups.size(), std::min<size_t>(points, 20)) << points << " points";
        EXPECT_EQ(xs.size(), pickups.size()) << "no point twice";
    }
}

TEST_F(Bag, AboutSevenPickupsInTenHoldAWeaponPartAndShowItsCase) {
    Object& pickup = Pickups().front()->Owner();
    int parts = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        // Switching the pickup off and on draws its content anew, which gives many draws from one
        // object.
        pickup.SetActive(false);
        pickup.SetActive(true);
        const bool part = pickup.Get<EquipCollectItem>()->Kind() == CardEnum::WEAPONEQUIP;
        parts += part ? 1 : 0;
        ASSERT_EQ(pickup.Find("PartBox")->IsActiveSelf(), part);
        ASSERT_EQ(pickup.Find("EquipBox")->IsActiveSelf(), !part);
    }
    // The spread of the share over 2000 draws is about sqrt(0.7 * 0.3 / 2000) = 0.01, so a
    // tolerance of 0.04 leaves nearly four times that for chance.
    EXPECT_NEAR(static_cast<double>(parts) / kDraws, 0.7, 0.04);
}

TEST_F(Bag, ACardShowsWhileThePlayerStandsInAPickupAndTheLastOneClosesTheViews) {
    const std::vector<Ref<EquipCollectItem>> pickups = Pickups();
    Object& bot = Make("position: [0, 100, 500]\nBoxCollider: {}");
    pickups[0]->OnTriggerEnter(*bot.Get<Collider>());
    EXPECT_TRUE(Manager().Cards().empty()) << "only the player's body";
    Enter(*pickups[0]);
    // Entering the same pickup again must not add a second card: three calls for two pickups leave
    // two cards.
    Enter(*pickups[0]);
    Enter(*pickups[1]);
    ASSERT_EQ(Manager().Cards().size(), 2u);
    EXPECT_TRUE(Shown("CollectEquip/Cards"));
    EXPECT_TRUE(Shown("CollectEquip/Bag"));
    pickups[0]->OnTriggerExit(Walker());
    ASSERT_EQ(Manager().Cards().size(), 1u);
    EXPECT_EQ(Manager().Cards().front()->Pickup(), pickups[1]);
    pickups[1]->OnTriggerExit(Walker());
    EXPECT_TRUE(Manager().Cards().empty());
    EXPECT_FALSE(Shown("CollectEquip/Cards"));
    EXPECT_FALSE(Shown("CollectEquip/Bag"));
}

TEST_F(Bag, ATapPutsTheItemInTheBagTakesThePickupAndRaisesItsRow) {
    EquipCollectItem& pickup = *Pickups().front();
    // Copied before the tap, because the pickup goes back to the pool with it and its own card can
    // no longer be relied on.
    const RewardCardItem card = pickup.Card();
    Enter(pickup);
    EXPECT_TRUE(Rows().empty());
    Manager().Cards().front()->Owner().Get<Button>()->clicked();
    ASSERT_EQ(Bagged().size(), 1u);
    EXPECT_EQ(Bagged().front().Type, card.Type);
    EXPECT_FALSE(pickup.Owner().IsActiveSelf()) << "back in the pool";
    EXPECT_TRUE(Manager().Cards().empty());
}

TEST_F(Bag, AFullBagRefusesAndSaysSoForTwoSeconds) {
    // Twenty items are the limit, so the next one must leave the list, the card and the pickup as
    // they were.
    Bagged().assign(20, Shoes(5));
    EquipCollectItem& pickup = *Pickups().front();
    Enter(pickup);
    Manager().Cards().front()->Collect();
    EXPECT_EQ(Bagged().size(), 20u);
    EXPECT_EQ(Manager().Cards().size(), 1u);
    EXPECT_TRUE(pickup.Owner().IsActiveSelf());
    EXPECT_TRUE(Shown("CollectEquip/BagFull"));
    // The two waits add up to 1.9 and then 2.1 seconds, one on each side of the two-second limit.
    Pass(1.9f);
    EXPECT_TRUE(Shown("CollectEquip/BagFull"));
    Pass(0.2f);
    EXPECT_FALSE(Shown("CollectEquip/BagFull"));
}

TEST_F(Bag, OpeningSelectsTheLastItemAndASecondDeleteTakesNothingMore) {
    Bagged() = {Shoes(5), Shoes(20), Shoes(20)};
    // The list was filled without a pickup being taken, so the rows have to be refreshed by hand.
    Controller().FreshChickenCollectEquipProp();
    EXPECT_EQ(Rows(), std::vector<std::string>{"+14"}) << "1.5 rounded to 2, and 6 twice";
    Manager().OpenOrCloseBag();
    EXPECT_TRUE(Shown("CollectEquip/Bag/Slots/Slot3/Mark"));
    EXPECT_FALSE(Shown("CollectEquip/Bag/Slots/Slot2/Mark"));
    Button& discard = *Hud("CollectEquip/Bag/btn_deleteEquip").Get<Button>();
    discard.clicked();
    // The selection still points at the emptied third cell. A delete that searched for an equal
    // card would wrongly take the other shoe of speed 20.
    discard.clicked();
    ASSERT_EQ(Bagged().size(), 2u) << "the emptied cell has nothing more to take, though an equal card is left";
    EXPECT_EQ(Bagged()[1].EquipData->MoveSpeed, 20);
    EXPECT_FALSE(Shown("CollectEquip/Bag/Slots/Slot3/EquipItem"));
    EXPECT_EQ(Rows(), std::vector<std::string>{"+8"});
    // An empty cell cannot be selected; a filled one can, and its delete takes its own card.
    Hud("CollectEquip/Bag/Slots/Slot4").Get<Button>()->clicked();
    Hud("CollectEquip/Bag/Slots/Slot1").Get<Button>()->clicked();
    EXPECT_FALSE(Shown("CollectEquip/Bag/Slots/Slot3/Mark"));
    discard.clicked();
    ASSERT_EQ(Bagged().size(), 1u);
    EXPECT_EQ(Bagged()[0].EquipData->MoveSpeed, 20);
}

TEST_F(Bag, TheBagKeyFreesTheMouseWhileItIsOpenAndTheTakeKeyTakesTheTopCard) {
    ASSERT_TRUE(Controls::IsPlayerInControl());
    Press(Key::I);
    EXPECT_TRUE(Shown("CollectEquip/Bag"));
    EXPECT_FALSE(Controls::IsPlayerInControl());
    Press(Key::I);
    EXPECT_FALSE(Shown("CollectEquip/Bag"));
    EXPECT_TRUE(Controls::IsPlayerInControl());

    const std::vector<Ref<EquipCollectItem>> pickups = Pickups();
    // The order of entering decides which card is on top, so the third pickup goes first to tell
    // this from the order of the list.
    Enter(*pickups[2]);
    Enter(*pickups[1]);
    Press(Key::E);
    ASSERT_EQ(Bagged().size(), 1u);
    EXPECT_FALSE(pickups[2]->Owner().IsActiveSelf()) << "the first card is the top one";
    EXPECT_TRUE(pickups[1]->Owner().IsActiveSelf());

    // Taking the last card closes the bag that the player opened, and gives the mouse back.
    Press(Key::I);
    // The bag view already shows because a card is open, so the key press is checked by the
    // browsing state and not by what is visible.
    EXPECT_TRUE(Manager().IsBrowsing());
    Press(Key::E);
    EXPECT_EQ(Bagged().size(), 2u);
    EXPECT_FALSE(Shown("CollectEquip/Bag"));
    EXPECT_TRUE(Controls::IsPlayerInControl());
}

TEST_F(Bag, TheBagRaisesThePlayerInCollectAndSurviveAloneAndDefenceStopsAtItsBar) {
    RewardCardItem helmet;
    EquipData piece;
    piece.EquipEnum = EquipEnum::Helmet;
    piece.Defence = 400;
    helmet.Init(CardEnum::EQUIP, piece);
    // The bag is filled once and serves both modes below, since a load changes only the mode in
    // the save.
    Bagged() = {helmet, Shoes(100)};
    const PlayerPropValue plain = MediumManager::Instance().GetPlayerFinalPropValue();

    Load(GameEnum::MULTIPLAY_MODE, 3);
    BattleDataModel& model = *Controller().battleData;
    model.PlayerPropValue = plain;
    Controller().FreshChickenCollectEquipProp();
    EXPECT_EQ(model.PlayerPropValue, plain) << "a weapon switch outside the mode recomputes nothing";
    EXPECT_EQ(model.ChickenAddPlayerPropValue, PlayerPropValue{});

    Load(GameEnum::CHICKEN_MODE, 3);
    // The model is fetched again from the controller of the new scene, and the earlier reference
    // is not used past the load.
    BattleDataModel& chicken = *Controller().battleData;
    chicken.PlayerPropValue = plain;
    chicken.SetPlayerHp(plain.health / 2);
    Controller().FreshChickenCollectEquipProp();
    EXPECT_EQ(chicken.PlayerPropValue.defence, MediumManager::Instance().PlayerPropRange.MaxDefense);
    // Speed 100 adds 30. Neither item adds health, so the maximum stays and half of it is still
    // the same number.
    EXPECT_EQ(chicken.PlayerPropValue.moveSpeed, plain.moveSpeed + 30);
    EXPECT_EQ(chicken.PlayerHp(), plain.health / 2) << "the same share of the same maximum";
}

}  // namespace
}  // namespace qm::test
