/*
 * Checks how CustomEntityLogic runs its buffs: when they act, when they expire, how buffs of one
 * kind combine and what happens when the list is changed during its own update. CountingBuff makes
 * this visible through counters. The later tests use the real burn and summon buffs, with HitLog
 * on the same object taking the damage. A buff belongs to its list after AddBuff, so a test that
 * outlasts the buff must count through an outside tally.
 */
#include "game/battle/InitGameManager.h"
#include "game/combat/Buffs.h"
#include "game/combat/HealthManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// Counts its actions; may take itself or everything off the list when it acts.
class CountingBuff : public BuffBase {
public:
    using BuffBase::BuffBase;
    void BuffLogic() override {
        ++actions;
        // Counting comes before the clearing below, because this buff is itself on the list that
        // RemoveAllBuff empties.
        if (tally) ++*tally;
        if (clearsList) m_CustomEntityLogic->RemoveAllBuff();
    }
    void OnRemove() override { ++removals; }
    int actions = 0;
    int removals = 0;
    bool clearsList = false;
    /// Outlives the buff, which its list frees once it has been taken off.
    int* tally = nullptr;
};

// Records attacker and damage of the hits in order and takes no health, so a long burn cannot kill
// the object. It also checks that the origin passed along is the object that burns.
class HitLog : public HealthManager {
public:
    void TakeDamage(int UID, float damage, Object* origin) override {
        hits.push_back({UID, damage});
        EXPECT_EQ(origin, &Owner());
    }
    std::vector<std::pair<int, float>> hits;
};
QM_COMPONENT(HitLog);

class Buffs : public WorldTest {
protected:
    // The list is looked up on the entity, so entity must stay declared before list: members are
    // initialized in the order of their declaration.
    Buffs() : entity(Make("CustomEntityLogic: {}\nHitLog: {}")), list(*entity.Get<CustomEntityLogic>()) {}

    CountingBuff& Add(float duration, float interval, bool additive = true, BuffKind kind = BuffKind::FreezeBuff) {
        auto buff = std::make_unique<CountingBuff>(list, kind, duration, interval, additive);
        // The reference is taken before the pointer is moved away and stays good while the list
        // keeps the buff. If a buff that does not add up meets one of its kind, the new one is not
        // kept, so the result must not be used then.
        CountingBuff& added = *buff;
        list.AddBuff(std::move(buff));
        return added;
    }
    const std::vector<std::pair<int, float>>& Hits() const { return entity.Get<HitLog>()->hits; }

    Object& entity;
    CustomEntityLogic& list;
};

TEST_F(Buffs, ActsAtOnceThenEachIntervalAndLeavesWhenItsTimeIsUp) {
    // With an interval of 0.5 it acts at 0 and 0.5. The checks fall at about 0.3, still one
    // action, at 0.6, two, and at 1.2, past the duration of 1. The buff itself is not read after
    // that.
    CountingBuff& buff = Add(1, 0.5f);
    EXPECT_EQ(buff.actions, 0);
    Step();
    EXPECT_EQ(buff.actions, 1) << "the first update acts before any time has passed";
    Pass(0.3f);
    EXPECT_EQ(buff.actions, 1);
    Pass(0.3f);
    EXPECT_EQ(buff.actions, 2);
    Pass(0.6f);
    EXPECT_TRUE(list.m_Buffs.empty());
}

TEST_F(Buffs, AnIntervalLongerThanTheDurationActsOnce) {
    int actions = 0;
    // The buff is gone before the check, so the count is kept outside it.
    Add(1, 1.1f).tally = &actions;
    Pass(2);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(list.m_Buffs.empty());
}

TEST_F(Buffs, ASecondBuffOfAKindThatDoesNotAddUpOnlyRestartsTheFirst) {
    CountingBuff& first = Add(1, 10, false, BuffKind::ReduceHpBuff);
    // The second buff comes at 0.8 of 1 s. Another 0.8 s later 1.6 s have passed, too long for the
    // first run but only 0.8 s into the restarted one.
    Pass(0.8f);
    Add(1, 10, false, BuffKind::ReduceHpBuff);
    ASSERT_EQ(list.m_Buffs.size(), 1u);
    EXPECT_EQ(list.m_Buffs.front().get(), &first);
    Pass(0.8f);
    EXPECT_EQ(list.m_Buffs.size(), 1u) << "its duration started again";
    Add(1, 10, true, BuffKind::ReduceHpBuff);
    EXPECT_EQ(list.m_Buffs.size(), 2u) << "an additive one runs beside it";
}

TEST_F(Buffs, ABuffThatIsTakenOffDuringTheUpdateIsNotUsedAgain) {
    int actions = 0;
    Add(5, 0.1f).tally = &actions;
    CountingBuff& clearing = Add(5, 0.1f);
    clearing.tally = &actions;
    clearing.clearsList = true;
    Step(3);
    EXPECT_TRUE(list.m_Buffs.empty());
    // The newest updates first and takes everything off, so the older one never acts.
    EXPECT_EQ(actions, 1) << "a removed buff acted";
}

TEST_F(Buffs, RemovingAllTellsEachBuffOnce) {
    CountingBuff& first = Add(5, 1);
    CountingBuff& second = Add(5, 1);
    list.RemoveAllBuff();
    EXPECT_TRUE(list.m_Buffs.empty());
    // Both references are read after they have left the list, which relies on removed buffs being
    // freed later. No step may come between the removal and these lines.
    EXPECT_EQ(first.removals, 1);
    EXPECT_EQ(second.removals, 1);
}

TEST_F(Buffs, ABurnHurtsEveryFifthOfASecondInTheAttackersNameUntilTheBattleEnds) {
    Object& battleObject = Make("{}");
    InitGameManager& battle = battleObject.Add<InitGameManager>();
    // The burn asks the battle whether it is over. The instance is static, so it is set back to
    // null at the end of the test.
    InitGameManager::instance = battle;
    list.AddBuff(std::make_unique<ReduceHpBuff>(list, BuffKind::ReduceHpBuff, 5, 0.2f, 7, false, 2003));
    EXPECT_EQ(entity.ChildCount(), 1) << "the player burns in one flame";
    // Hits are due at 0, 0.2, 0.4, 0.6, 0.8 and 1.0 s, which makes six; frame rounding may push
    // the last one past the check, so five pass too.
    Pass(1.01f);
    ASSERT_GE(Hits().size(), 5u);
    EXPECT_LE(Hits().size(), 6u);
    EXPECT_EQ(Hits().front(), std::make_pair(2003, 7.f));
    battle.IsGameFinished = true;
    // Only about 1 of the burn's 5 seconds is over, so if the hits stop now, it is the end of the
    // battle that stops them.
    const size_t before = Hits().size();
    Pass(1);
    EXPECT_EQ(Hits().size(), before);
    InitGameManager::instance = nullptr;
}

TEST_F(Buffs, ASummonPlacesOneBodyInTheRingAroundItsOwner) {
    files.Write("Summoned.yaml", "name: Summoned\nNavAgent: {height: 1.5, radius: 0.3}");
    entity.SetPosition({10, 0, -4});
    // The interval of 1.1 is longer than the duration of 1, so the buff acts once and one body is
    // expected. The ring reaches from 2 to 3 around the owner.
    list.AddBuff(std::make_unique<SummonBuff>(list, BuffKind::SummonBuff, 1, 1.1f,
                                              Resources::Require<Template>("Summoned"), 2, 3));
    Pass(1.5f);
    std::vector<Ref<Object>> summoned;
    for (const Ref<Object>& object : World::Current().Top().Children())
        if (object->Name() == "Summoned") summoned.push_back(object);
    ASSERT_EQ(summoned.size(), 1u);
    const Vec3 offset = summoned.front()->Position() - entity.Position();
    EXPECT_NEAR(offset.y, 0, 1e-4f);
    EXPECT_GE(length(Vec2(offset.x, offset.z)), 2 - 1e-4f);
    EXPECT_LE(length(Vec2(offset.x, offset.z)), 3 + 1e-4f);
}

TEST_F(Buffs, TheRingOffsetStaysInTheRing) {
    // The offset is random, so many draws are checked; the small slack allows for rounding at both
    // edges.
    for (int i = 0; i < 200; ++i) {
        const float r = length(SummonBuff::RingOffset(2, 5));
        EXPECT_GE(r, 2 - 1e-4f);
        EXPECT_LE(r, 5 + 1e-4f);
    }
}

}  // namespace
}  // namespace qm::test
