/*
 * Checks how bots shoot: when they hold fire, what damage a bullet, pellet or stab carries, and
 * what each costs in ammunition. The bot's tree only idles, so it does nothing on its own and the
 * tests call Attack themselves. Each attack is then judged from two sides, the bullet count kept
 * as a variable in the bot's tree and the hits that Target has written down. Attack data must be
 * set before the first attack, as the expected damage comes from it.
 */
#include "engine/ai/BehaviourTree.h"
#include "engine/physics/Collider.h"
#include "game/combat/HealthManager.h"
#include "game/data/SportPlayerInfo.h"
#include "game/enemies/BotAttacks.h"
#include "game/enemies/MonsterAgent.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// Notes every hit: its damage, the collider it landed on and the head-shot ratio it came with.
class Target : public HealthManager {
public:
    struct Hit {
        float damage;
        bool head;
        float ratio;
    };
    void TakeDamage(int /*UID*/, Vec3 /*location*/, Vec3 /*direction*/, float damage, Collider* bodyPart,
                    Object* /*origin*/, float headShotRatio) override {
        // Only notes the hit and takes no health, so a target can stand through any number of
        // attacks. A hit without a collider counts as not on the head.
        hits.push_back({damage, bodyPart && bodyPart->HasTag("Head"), headShotRatio});
    }
    void TakeDamage(int UID, float damage, Object* origin) override {
        // Hits that arrive without a place or collider end up in the same list, with a ratio of 0.
        TakeDamage(UID, kZero, kZero, damage, nullptr, origin, 0);
    }
    std::vector<Hit> hits;
};
QM_COMPONENT(Target);

/// A bot at the origin facing +z with one gun, and a target standing in front of it.
class BotGun : public WorldTest {
protected:
    // The `gun` parameter is used as the key of a component, so one bot template serves for each
    // gun. Ten bullets are in the tree from the start, and several checks below count down from
    // them.
    BotGun() {
        files.Write("Trees/Gun.tree.yaml", "variables: {mBulletCount: {int: 10}}\nroot: {Idle: {}}\n");
        files.Write("Mark.yaml", "{}");
        files.Write("Bot.yaml", R"(
params: {gun: PistolShootAttack}
BehaviourTree: {tree: Trees/Gun}
${gun}: {shotMask: [Enemy], targetMask: [Enemy], MissileSpawnPoint: Muzzle, BulletObj: Mark, BulletHole: Mark,
         shotErrorRate: 0}
children:
  Muzzle: {position: [0, 1.4, 0.5]}
)");
        files.Write("Dummy.yaml", R"(
layer: Enemy
Target: {}
children:
  Body: {layer: Enemy, CapsuleCollider: {radius: 0.3, height: 1.6}}
  Head: {layer: Enemy, tag: Head, SphereCollider: {center: [0, 1, 0], radius: 0.2}}
)");
    }
    Object& Bot(std::string_view gun) {
        Object& bot = Make(Format("{{extends: Bot, with: {{gun: {}}}}}", gun));
        // One frame passes before the caller uses the gun, and likewise in Dummy before it is shot
        // at.
        Step();
        return bot;
    }
    Object& Dummy(Vec3 at) {
        Object& dummy = Instantiate(Resources::Require<Template>("Dummy"), {.position = at});
        Step();
        return dummy;
    }
    static int Bullets(Object& bot) { return bot.Get<BehaviourTree>()->GetVariable<int>("mBulletCount"); }
};

TEST_F(BotGun, ABotTurnedAwayHoldsItsFireAndItsDelay) {
    Object& bot = Bot("PistolShootAttack");
    BotShootAttack& gun = *bot.Get<PistolShootAttack>();
    gun.SetAttackData(30, 0.5f, 30, nullptr);
    // At 10 m ahead the sideways offset is 10 x tan(11°), about 1.94 m, and 1.58 m for the nine
    // degrees below. The two positions thus lie close on either side of the limit at which the bot
    // shoots.
    Object& dummy = Dummy({std::tan(glm::radians(11.f)) * 10, 1, 10});
    ASSERT_TRUE(gun.CanAttack());
    gun.Attack(&dummy);
    EXPECT_TRUE(gun.CanAttack()) << "eleven degrees off: no shot, no delay";
    EXPECT_EQ(Bullets(bot), 10);
    dummy.SetPosition({std::tan(glm::radians(9.f)) * 10, 1, 10});
    gun.Attack(&dummy);
    // The shot has started the delay of 0.5 s; no frame passes here, so the gun cannot be ready
    // again.
    EXPECT_FALSE(gun.CanAttack());
    EXPECT_EQ(Bullets(bot), 9);
}

/// Damage times the repeat delay a bullet, with head-shot ratio 3 for the receiver to apply on the head.
TEST_F(BotGun, APistolBulletCarriesDamageTimesItsDelay) {
    Object& bot = Bot("PistolShootAttack");
    BotShootAttack& gun = *bot.Get<PistolShootAttack>();
    gun.SetAttackData(30, 0.5f, 30, nullptr);
    Object& dummy = Dummy({0, 1, 10});
    gun.Attack(&dummy);
    Step();
    const auto& hits = dummy.Get<Target>()->hits;
    ASSERT_EQ(hits.size(), 1u);
    // Damage 30 times delay 0.5 is 15. The ratio of 3 comes beside it and is not multiplied in.
    EXPECT_FLOAT_EQ(hits[0].damage, 15);
    EXPECT_FLOAT_EQ(hits[0].ratio, 3);
}

TEST_F(BotGun, AShotgunBlastSpendsOneBulletForFivePellets) {
    Object& bot = Bot("ShotGunShootAttack");
    BotShootAttack& gun = *bot.Get<ShotGunShootAttack>();
    gun.SetAttackData(30, 0.5f, 30, nullptr);
    Object& dummy = Dummy({0, 1, 3});
    gun.Attack(&dummy);
    Step();
    EXPECT_EQ(Bullets(bot), 9);
    const auto& hits = dummy.Get<Target>()->hits;
    // Spread may carry pellets past the dummy, so the count is a range; the upper end is the
    // number fired.
    EXPECT_GE(hits.size(), 3u) << "at three metres most pellets land";
    EXPECT_LE(hits.size(), 5u);
    for (const Target::Hit& hit : hits) EXPECT_FLOAT_EQ(hit.damage, 30) << "the full damage a pellet";
}

/// From within two metres half of the attacks are stabs; a stab spends no bullet and deals damage over delay for the
/// shotgun, damage times delay for the pistol.
TEST_F(BotGun, CloseUpHalfTheAttacksAreStabsThatSpendNoBullet) {
    // With damage 30 and delay 0.5 a pistol stab deals 30 x 0.5 = 15 and a shotgun stab 30 / 0.5 =
    // 60.
    for (const auto& [gunName, knife] : {std::pair{"PistolShootAttack", 15.f}, std::pair{"ShotGunShootAttack", 60.f}}) {
        SCOPED_TRACE(gunName);
        Object& bot = Bot(gunName);
        BotShootAttack& gun = *bot.Get<BotShootAttack>();
        gun.SetAttackData(30, 0.5f, 30, nullptr);
        Object& dummy = Dummy({0, 1, 1.5f});
        int stabs = 0;
        const int attacks = 60;
        for (int i = 0; i < attacks; ++i) {
            const int before = Bullets(bot);
            const size_t hitsBefore = dummy.Get<Target>()->hits.size();
            gun.Attack(&dummy);
            // Longer than the delay of 0.5 s, so the next attack is not held back, and long enough
            // for a stab to land and end.
            Pass(1.2f);
            // An unchanged count is what marks a stab, so the count has to be read anew before
            // each attack.
            if (Bullets(bot) == before) {
                ++stabs;
                const auto& hits = dummy.Get<Target>()->hits;
                ASSERT_EQ(hits.size(), hitsBefore + 1);
                EXPECT_FLOAT_EQ(hits.back().damage, knife);
                EXPECT_FALSE(gun.IsKnifeShoot) << "the stab is over";
            }
            // Refilled each round, since about thirty of the sixty attacks are shots and ten
            // bullets would soon run out.
            bot.Get<BehaviourTree>()->SetVariable("mBulletCount", 10);
        }
        // Sixty even draws give 30 on average with a standard deviation of about 3.9, so the
        // limits of 15 and 45 lie nearly four deviations away and chance alone seldom breaks them.
        EXPECT_GT(stabs, attacks / 4);
        EXPECT_LT(stabs, attacks * 3 / 4);
        // Both go before the next gun is tried, because the new bot and dummy are made in the same
        // places.
        bot.Destroy();
        dummy.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace qm::test
