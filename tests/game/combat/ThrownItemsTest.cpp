/*
 * Checks how hard an item is thrown and what a grenade does when its timer runs out: damage,
 * burning, waiting for the floor, or freezing the player. Grenades are made on the spot with a
 * timer of half a second, so a pass of 0.6 s takes a test just beyond the blast. Expected damage
 * and durations are read from the same skill table that the game uses, and so follow changes to
 * it.
 */
#include "ArmsFixture.h"
#include "engine/physics/Collider.h"
#include "game/battle/TriggerVolumes.h"
#include "game/combat/Buffs.h"
#include "game/combat/ThrownItems.h"
#include "game/combat/WeaponManager.h"

namespace qm::test {
namespace {

// Power falls by 0.23 per degree from 13.5 at level aim: 25 degrees down gives 13.5 - 5.75 = 7.75,
// and 50 down gives 13.5 - 11.5 = 2. Fifty degrees up gives 25, and a steeper upward aim adds
// nothing. A pitch of 310 is the same aim as -50.
TEST(ThrowPower, GoesFromTwoLookingDownToTwentyFiveLookingUp) {
    // The arms' pitch in degrees, positive downward, in either of its two readings.
    const std::pair<float, float> cases[] = {{0, 13.5f}, {50, 2},   {25, 7.75f}, {-50, 25},
                                             {310, 25},  {-80, 25}, {80, 8.9f}};
    for (const auto& [pitch, power] : cases) EXPECT_NEAR(ItemScript::ThrowPower(pitch), power, 1e-4f) << pitch;
}

/// Grenades that go off where they are made, among counted targets, with the shipped skill table.
class Grenades : public Arms {
protected:
    Grenades() { files.Write("Flames.yaml", "CustomEntityLogic: {}"); }

    // The object is made inactive so that the type can be set before the grenade starts, and is
    // switched on afterwards. The extra text is pasted behind the last field inside the braces, so
    // it has to begin with a comma.
    GrenadeScript& Throw(GrenadeType type, Vec3 at, std::string_view more = "") {
        Object& made = Make(Format("{{GrenadeScript: {{grenadeTimer: 0.5, _targetLayers: [Enemy, Player]{}}}}}", more),
                            {.position = at, .active = false});
        GrenadeScript& grenade = *made.Get<GrenadeScript>();
        grenade.grenadeType = type;
        made.SetActive(true);
        return grenade;
    }
    CountedHealth& Target(Vec3 at) {
        return Make("{layer: Enemy, BoxCollider: {size: [0.5, 0.5, 0.5]}}", {.position = at}).Add<CountedHealth>();
    }
};

TEST_F(Grenades, AFragReachesTheSquareOfItsRangeAndHurtsNobodyOnceTheBattleIsOver) {
    const SkillPropValue frag = KindSkillValues(SkillTypeEnum::Grenade);
    // The reach is the range multiplied by itself, so a range of 4 would hit up to 16 m away.
    // Targets stand 1 m to either side of that limit, more than their half width of 0.25 m, so
    // their size cannot blur the result.
    const float reach = frag.range * frag.range;
    ASSERT_GT(reach - 1, frag.range) << "the target inside must lie beyond the plain range";
    CountedHealth& inside = Target({0, 0, reach - 1});
    CountedHealth& outside = Target({0, 0, reach + 1});
    const Ref<GrenadeScript> grenade = &Throw(GrenadeType::Frag, {0, 0, 0}, ", id: 1000");
    Pass(0.6f);
    EXPECT_EQ(inside.hits, 1);
    EXPECT_EQ(inside.lastUID, 1000);
    EXPECT_FLOAT_EQ(inside.total, frag.damage);
    EXPECT_EQ(outside.hits, 0);
    EXPECT_FALSE(grenade) << "it removes itself";

    battle->IsGameFinished = true;
    // The template gives the second blast something visible. Finding it proves that the grenade
    // did go off and that the unchanged hit count is not due to a timer that never ran.
    files.Write("Blast.yaml", "{}");
    Throw(GrenadeType::Frag, {0, 0, 0}, ", explosion: Blast");
    Pass(0.6f);
    EXPECT_EQ(inside.hits, 1);
    EXPECT_TRUE(Scene::Find("Blast")) << "the blast still shows";
}

TEST_F(Grenades, ABotsFireBombBurnsByHalfItsDamageOverTheDurationEveryFifthOfASecond) {
    // Without a floor below it the bomb would not start to burn, so this one gets ground half a
    // metre beneath it.
    Make("{BoxCollider: {size: [20, 1, 20]}}", {.position = Vec3(0, -0.5f, 0)});
    const SkillPropValue fire = KindSkillValues(SkillTypeEnum::FireBomb);
    Throw(GrenadeType::Fire, {0, 0.5f, 0}, ", explosion: Flames, _isEnemy: true, _damage: 100");
    Pass(0.6f);
    const Ref<Object> flames = Scene::Find("Flames");
    ASSERT_TRUE(flames);
    const Ref<CustomEntityLogic> buffs = flames->Get<CustomEntityLogic>();
    ASSERT_EQ(buffs->m_Buffs.size(), 1u);
    const auto& burn = dynamic_cast<const FireBombBuff&>(*buffs->m_Buffs.front());
    // Half of 100 is spread over the duration and then cut into ticks of 0.2 s. With a duration of
    // 5 s that would be 10 per second and 2 per tick.
    EXPECT_FLOAT_EQ(burn._damage, 100 * 0.5f / fire.duration * 0.2f);
    EXPECT_FLOAT_EQ(burn.m_interval, 0.2f);
    EXPECT_FLOAT_EQ(burn.m_duration, fire.duration);
}

TEST_F(Grenades, AFireBombWaitsForTheFloorBeforeItBurns) {
    Throw(GrenadeType::Smoke, {0, 3, 0}, ", explosion: Flames");
    // The timer has long run out after 1 s, so only the absent floor holds the flames back. The
    // floor made next has its top at 2.5, half a metre below the grenade.
    Pass(1);
    EXPECT_FALSE(Scene::Find("Flames"));
    Make("{BoxCollider: {size: [20, 1, 20]}}", {.position = Vec3(0, 2, 0)});
    Step(2);
    EXPECT_TRUE(Scene::Find("Flames"));
}

TEST_F(Grenades, AGrenadeStopsPassingThroughThingsOnItsOwnTimer) {
    Object& made =
        Make("{RigidBody: {useGravity: false}, CapsuleCollider: {trigger: true}, GrenadeScript: {grenadeTimer: 9}}");
    Step();
    EXPECT_TRUE(made.Get<CapsuleCollider>()->IsTrigger());
    // The grenade's own timer is set to 9 s, so the collider turns solid long before any blast and
    // independently of it.
    Pass(0.12f);
    EXPECT_FALSE(made.Get<CapsuleCollider>()->IsTrigger());
}

/// A freeze bomb's sphere with the player in it, and something else in it that is neither an enemy nor the player.
class FreezeBombs : public Grenades {
protected:
    // The player starts 200 m away, while a lone body on the same layer lies at the origin inside
    // the sphere. A hit on the Player layer alone must therefore not be enough to freeze the
    // player.
    FreezeBombs() {
        battle->TouchHUD = Make("{Image: {}}").Add<TouchController>();
        Object& player = Make(R"(
layer: Player
CapsuleCollider: {}
children:
  Guns: {}
  Arm: {layer: Player, BoxCollider: {size: 0.2}, position: [0, 1, 0]}
)",
                              {.position = Vec3(200, 0, 0)});
        manager = &player.Add<WeaponManager>([&](WeaponManager& added) { added._weaponsParent = player.Find("Guns"); });
        Make("{layer: Player, BoxCollider: {}}");  // a body left lying, with no agent
        Step();
    }
    Ref<WeaponManager> manager;
};

TEST_F(FreezeBombs, OnlyThePlayersOwnCollidersFreezeThePlayer) {
    Throw(GrenadeType::Freeze, {0, 0, 0}, ", _isEnemy: true");
    Pass(0.6f);
    EXPECT_FALSE(manager->_isFreezed) << "the player is far away";

    manager->Owner().SetPosition({2, 0, 0});
    Step(2);
    Throw(GrenadeType::Freeze, {0, 0, 0}, ", _isEnemy: true");
    Pass(0.6f);
    EXPECT_TRUE(manager->_isFreezed);
    EXPECT_FALSE(battle->TouchHUD->Owner().IsActive());
    // The freeze began about 0.1 s before this pass, when the timer ran out, so a pass of the full
    // duration ends just after the thaw.
    Pass(KindSkillValues(SkillTypeEnum::Freeze).duration);
    EXPECT_FALSE(manager->_isFreezed);
    EXPECT_TRUE(battle->TouchHUD->Owner().IsActive());
}

}  // namespace
}  // namespace qm::test
