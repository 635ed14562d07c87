/*
 * Exercises the component that decides which weapon is in the player's hands: swapping guns,
 * pausing, crosshair spread, freezing, and throw skills that borrow the hands and give the gun
 * back. The fixtures build a player whose guns carry the names found through the save, because the
 * holder picks its main and secondary weapon by them. One has plain guns, one has no save at all,
 * and one adds two throwable items. Keys and direct calls start an action, and steps or passes of
 * time let it finish.
 */
#include "ArmsFixture.h"
#include "game/battle/TriggerVolumes.h"
#include "game/combat/SkillBar.h"
#include "game/combat/ThrownItems.h"
#include "game/combat/WeaponManager.h"
#include "game/framework/UIManager.h"

namespace qm::test {
namespace {

class Holder : public Arms {
protected:
    Holder() {
        const PlayerData& saved = *SaveData::Instance().PlayerData;
        // Saved weapon numbers count from 1, while the gun table is indexed from 0. A number
        // outside the table makes at() throw instead of reading past the end.
        mainName = MediumManager::Instance().GetGunDatas().at(saved.MainWeapon - 1).GunName;
        subName = MediumManager::Instance().GetGunDatas().at(saved.SubWeapon - 1).GunName;
        battle->TouchHUD = Make("{Image: {}}").Add<TouchController>();
        Object& player = Make(Format(R"(
children:
  Guns:
    children:
      {}: {{active: false, GunScript: {{}}}}
      {}: {{active: false, GunScript: {{}}}}
      Spare: {{active: false}}
  Cross: {{Image: {{}}}})",
                                     mainName, subName));
        manager = &player.Add<WeaponManager>([&](WeaponManager& added) {
            added._weaponsParent = player.Find("Guns");
            added.CrossHair = player.Find("Cross")->Get<Image>();
        });
        Step();
    }
    // Empty hands give an empty name, so a comparison fails with a readable message and no null is
    // followed.
    std::string Holding() const { return manager->nowSelectWeapon ? manager->nowSelectWeapon->Name() : ""; }

    std::string mainName, subName;
    Ref<WeaponManager> manager;
};

TEST_F(Holder, TheSwapKeyTradesMainAndSecondaryButNotWithoutControlOrAfterTheEnd) {
    // With equal names a swap could not be told from no swap.
    ASSERT_NE(mainName, subName);
    EXPECT_EQ(Holding(), mainName);
    EXPECT_EQ(UIManager::Instance().GetTopPanel(), "UIReadyPanel");
    Tap(Key::Q);
    Step();
    EXPECT_EQ(Holding(), subName);
    EXPECT_FALSE(manager->MainWeapon->IsActive());
    EXPECT_EQ(manager->lastSelectWeapon, manager->MainWeapon);

    battle->disableControl = true;
    Tap(Key::Q);
    Tap(Key::Escape);
    Step();
    EXPECT_EQ(Holding(), subName);
    EXPECT_EQ(UIManager::Instance().GetTopPanel(), "UIReadyPanel") << "Pause opens nothing";

    // Control is given back first, so that from here on only the finished battle can be what
    // blocks the keys.
    battle->disableControl = false;
    battle->IsGameFinished = true;
    Tap(Key::Q);
    Tap(Key::Escape);
    Step();
    EXPECT_EQ(Holding(), subName);
    EXPECT_EQ(UIManager::Instance().GetTopPanel(), "UIReadyPanel");
    EXPECT_TRUE(battle->TouchHUD->Owner().IsActive());
}

TEST_F(Holder, PauseHidesTheHudTakesControlAndAsksWhetherToQuit) {
    Tap(Key::Escape);
    EXPECT_EQ(UIManager::Instance().GetTopPanel(), "UIQuitTipsPanel");
    EXPECT_TRUE(battle->disableControl);
    EXPECT_FALSE(battle->TouchHUD->Owner().IsActive());
}

TEST_F(Holder, TheCrosshairGrowsUpToItsCapAndShrinksBackAtOneUnitASecond) {
    // Three shots reach the cap of 1.3. At one unit a second, 0.2 s brings it to 1.1, and a
    // further 0.2 s would give 0.9, but the scale stops at 1. The wider tolerance in between
    // allows for the length of a frame.
    for (int shot = 0; shot < 3; ++shot) manager->CrossHairUp();
    EXPECT_FLOAT_EQ(manager->crossHairScale, 1.3f);
    EXPECT_TRUE(Near(manager->CrossHair->Owner().LocalScale(), Vec3(1.3f)));
    Pass(0.2f);
    EXPECT_NEAR(manager->crossHairScale, 1.1f, 0.021f);
    Pass(0.2f);
    EXPECT_FLOAT_EQ(manager->crossHairScale, 1);
}

TEST_F(Holder, AFreezeBlocksTheSwapUntilItThawsAndARespawnThawsAtOnce) {
    manager->Freeze(3);
    EXPECT_FALSE(manager->NowGun()->IsEnabled());
    Tap(Key::Q);
    Step();
    EXPECT_EQ(Holding(), mainName);
    Pass(3.1f);
    EXPECT_FALSE(manager->_isFreezed);
    EXPECT_TRUE(manager->NowGun()->IsEnabled());

    manager->Freeze(3);
    manager->UnlockDebuff();
    EXPECT_FALSE(manager->_isFreezed);
    EXPECT_TRUE(manager->NowGun()->IsEnabled());
    // The first freeze would have thawed after 3 s. Were its timer still pending, it would end
    // this 5 s freeze about two seconds early, which the check at 3.1 s would notice.
    manager->Freeze(5);
    Pass(3.1f);
    EXPECT_TRUE(manager->_isFreezed) << "the thaw from before the respawn never runs";
}

TEST_F(Holder, OtherSkillsLeaveTheHandsAlone) {
    for (const SkillTypeEnum skill :
         {SkillTypeEnum::Platform, SkillTypeEnum::Shield, SkillTypeEnum::NightVision, SkillTypeEnum::Needle}) {
        manager->UseSkill(skill);
    }
    Step(2);
    EXPECT_EQ(Holding(), mainName);
    // A skill that took the hands could still be in the middle of its change after two steps, so
    // the held gun alone would not prove that nothing began.
    EXPECT_FALSE(manager->isChanging);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

using BareHolder = WorldTest;

TEST_F(BareHolder, WithoutASaveItHoldsNothingAndLeavesQuietly) {
    // Resetting without data leaves no saved weapons to look up. The holder must then start with
    // empty hands and also get through its own destruction, which the last step carries out.
    SaveData::Reset();
    Make("children: {StackPanel: {}}").SetName("UICanvas");
    Object& holder = Make("{}");
    holder.Add<WeaponManager>();
    Step();
    EXPECT_FALSE(holder.Get<WeaponManager>()->nowSelectWeapon);
    holder.Destroy();
    Step();
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

/// The holder with two throw items that throw at once, having no clips.
class Thrower : public Arms {
protected:
    Thrower() {
        const PlayerData& saved = *SaveData::Instance().PlayerData;
        const std::string mainName = MediumManager::Instance().GetGunDatas().at(saved.MainWeapon - 1).GunName;
        const std::string subName = MediumManager::Instance().GetGunDatas().at(saved.SubWeapon - 1).GunName;
        // The long timer keeps thrown grenades in the scene for the whole test. One that went off
        // would remove itself and spoil the count.
        for (const char* kind : {"Frag", "Smoke"})
            files.Write(Format("Prefabs/Missile/{}.yaml", kind), "GrenadeScript: {grenadeTimer: 100}");
        battle->TouchHUD = Make("{Image: {}}").Add<TouchController>();
        Object& player = Make(Format(R"(
children:
  Guns:
    children:
      {}: {{active: false, GunScript: {{}}}}
      {}: {{active: false, GunScript: {{}}}}
      FragItem: {{active: false, ItemScript: {{grenadeType: Frag}}}}
      SmokeItem: {{active: false, ItemScript: {{grenadeType: Smoke}}}})",
                                     mainName, subName));
        manager = &player.Add<WeaponManager>([&](WeaponManager& added) {
            added._weaponsParent = player.Find("Guns");
            added.Grenade = player.Find("Guns/FragItem");
            added.Smoke = player.Find("Guns/SmokeItem");
        });
        Step();
    }
    // Counts the grenades now in the scene; the items in the hands carry another component and are
    // not included.
    static int Grenades() { return static_cast<int>(Scene::FindComponents<GrenadeScript>().size()); }

    Ref<WeaponManager> manager;
};

TEST_F(Thrower, TwoThrowSkillsInARowThrowTwiceAndHandTheGunBack) {
    manager->UseSkill(SkillTypeEnum::Grenade);
    Pass(0.25f);
    EXPECT_EQ(Grenades(), 1);
    // The second skill arrives shortly after the first throw, so the two follow each other
    // closely. Afterwards the remembered weapon must be the gun too, or a later swap could bring
    // back a spent item.
    manager->UseSkill(SkillTypeEnum::Smoke);
    Pass(2);
    EXPECT_EQ(Grenades(), 2);
    EXPECT_EQ(manager->nowSelectWeapon, manager->MainWeapon);
    EXPECT_EQ(manager->lastSelectWeapon, manager->MainWeapon);
    Pass(2);
    EXPECT_EQ(Grenades(), 2) << "no more throws";
}

TEST_F(Thrower, AThawGivesBackTheLogicOfTheWeaponThatWasFrozenEvenWhenItWasPutAway) {
    manager->Freeze(1);
    // The freeze switched off the main gun's script, and the grenade then takes its place in the
    // hands. The thaw has to switch on the script it had switched off, not that of whatever is
    // held at the time.
    manager->UseSkill(SkillTypeEnum::Grenade);
    Step(2);
    EXPECT_EQ(manager->nowSelectWeapon, manager->Grenade);
    Pass(1.1f);
    EXPECT_TRUE(manager->MainWeapon->Get<GunScript>()->IsEnabled());
}

TEST_F(Thrower, AnItemFrozenInTheHandsThrowsOnceAfterTheThaw) {
    manager->UseSkill(SkillTypeEnum::Grenade);
    Step(2);
    // The freeze catches the item before its throw. The throw must then neither be lost nor happen
    // twice, so the count after the thaw is exactly one.
    manager->Freeze(0.1f);
    Pass(2);
    EXPECT_EQ(Grenades(), 1);
    EXPECT_EQ(manager->nowSelectWeapon, manager->MainWeapon);
}

TEST_F(Thrower, AThawAfterTheEndLeavesTheControlsOff) {
    manager->Freeze(1);
    // The battle ends while the player is frozen. The freeze itself still runs out, but the touch
    // controls it had hidden must not come back.
    battle->IsGameFinished = true;
    Pass(1.1f);
    EXPECT_FALSE(manager->_isFreezed);
    EXPECT_FALSE(battle->TouchHUD->Owner().IsActive());
}

TEST_F(Thrower, TheSwapKeyWithAnItemInHandCancelsTheSkillInUse) {
    Object& bar = Make("SkillManager: {}");
    SkillBase& skill = *Make("SkillBase: {}", {.parent = &bar}).Get<SkillBase>();
    bar.Get<SkillManager>()->list_SKill.push_back(&skill);
    skill.isUse = true;
    // The item is put into the hands directly, without a running throw, so that the swap call is
    // the only thing that can clear the skill's use flag.
    manager->nowSelectWeapon = manager->Grenade;
    manager->ChangeGunButton(false);
    EXPECT_FALSE(skill.isUse);
}

}  // namespace
}  // namespace qm::test
