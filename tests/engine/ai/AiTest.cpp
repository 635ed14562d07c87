/*
 * Runs behaviour trees and state machines written as YAML in a test world and checks the exact
 * order in which their tasks start, abort and end. Each `Work` task appends its marks to one
 * shared string; `Run` steps the world and takes that string away, so an expectation covers just
 * the frames since the last take. A test changes variables, sends events or sets `meddle` between
 * runs to make the brain react.
 */
#include "engine/ai/BehaviourTree.h"
#include "engine/ai/StateMachine.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

// Global because the brains build their tasks from YAML and the tests hold no reference to them.
std::string trace;
// Called once by the next updated task that has `meddles` set, with the brain that runs the task.
std::function<void(Brain&)> meddle;

/// Writes "+name" when it starts, "!name" when it is aborted and "-name" when it ends.
class Work : public Task {
public:
    static void Describe(Fields<Work>& fields) {
        fields.Add("name", &Work::name);
        fields.Add("ticks", &Work::ticks);
        fields.Add("fails", &Work::fails);
        fields.Add("meddles", &Work::meddles);
    }

private:
    void OnStart() override {
        trace += "+" + name;
        // Read at each start, so a task that runs again counts afresh and a bound variable has its
        // current value.
        left = ticks;
    }
    Status OnUpdate() override {
        // The exchange empties `meddle` before the call. A tree that the action restarts therefore
        // runs the same task without meddling a second time.
        if (meddles && meddle) std::exchange(meddle, nullptr)(Host());
        // The count drops first, so `ticks: 1` ends in the first update and `ticks: 3` runs for
        // two updates and ends in the third.
        return --left > 0 ? Status::Running : fails ? Status::Failure : Status::Success;
    }
    void OnAbort() override { trace += "!" + name; }
    void OnEnd() override { trace += "-" + name; }

    std::string name;
    // The default outlasts the frames any test here runs, so a task without `ticks` goes on until
    // something ends it.
    Var<int> ticks = 1000;
    bool fails = false;
    bool meddles = false;
    int left = 0;
};
QM_TASK(Work);

class AiTest : public WorldTest {
protected:
    AiTest() { trace.clear(); }

    // Each call writes a file of a new name, Tree1, Tree2 and so on, and returns the tree of a new
    // object. The variables fill the first line of the file and the root starts on the second,
    // which the tests of error messages count on.
    BehaviourTree& Grow(const std::string& root, const std::string& fields = "") {
        const std::string name = Format("Tree{}", ++grown);
        files.Write(name + ".tree.yaml",
                    "variables: {Go: flag, Health: {float: 10}, Shots: int, Target: object}\nroot: " + root);
        return *Make(Format("BehaviourTree: {{tree: {}, {}}}", name, fields)).Get<BehaviourTree>();
    }
    std::string Run(int frames = 1) {
        Step(frames);
        return std::exchange(trace, {});
    }

    int grown = 0;
};

// Six frames are enough for each case to finish, and `repeat: false` keeps a finished tree from
// starting over. In `[SLOW, LOSE, WIN]` under Parallel, the failure of l ends s without an abort
// mark and w does not start. In the UntilFailure case Shots goes from 0 to 1, so the second round
// fails at its condition and SLOW follows.
TEST_F(AiTest, CompositesAndDecoratorsRunTheirChildren) {
    const auto expand = [](std::string text) {
        text = ReplaceAll(text, "WIN", "{Work: {name: w, ticks: 1}}");
        text = ReplaceAll(text, "LOSE", "{Work: {name: l, ticks: 1, fails: true}}");
        return ReplaceAll(text, "SLOW", "{Work: {name: s, ticks: 2}}");
    };
    const std::pair<const char*, const char*> cases[] = {
        {"{Sequence: [WIN, SLOW, LOSE, WIN]}", "+w-w+s-s+l-l"},
        {"{Selector: [LOSE, SLOW, WIN]}", "+l-l+s-s"},
        {"{Parallel: [SLOW, WIN]}", "+s+w-w-s"},
        {"{Parallel: [SLOW, LOSE, WIN]}", "+s+l-l-s"},
        {"{ParallelSelector: [LOSE, Work: x, SLOW]}", "+l-l+x+s-s-x"},
        {"{Sequence: [Invert: [LOSE], AlwaysSucceed: [LOSE], AlwaysFail: [WIN], WIN]}", "+l-l+l-l+w-w"},
        {"{Repeat: 3, do: [LOSE]}", "+l-l+l-l+l-l"},
        {"{Sequence: [UntilFailure: [If: <Shots> < 1, Set: {Shots: 1}, WIN], SLOW]}", "+w-w+s-s"},
        {"{RandomSelector: [LOSE, LOSE]}", "+l-l+l-l"},
        {"{Sequence: [If: not <Target>, If: <Health> > <Shots>, Chance: 1, WIN, Chance: 0, WIN]}", "+w-w"},
    };
    for (const auto& [root, expected] : cases) {
        const BehaviourTree& tree = Grow(expand(root), "repeat: false");
        EXPECT_EQ(Run(6), expected) << root;
        EXPECT_FALSE(tree.IsRunning()) << root;
    }
}

// Health starts at 10, so patrol runs until an event or a variable lets a higher branch claim the
// tree. The health condition sits one selector deeper, so its abort has to pass through a nested
// composite.
TEST_F(AiTest, AWatchedConditionAbortsLowerBranchesAndItsOwn) {
    BehaviourTree& tree = Grow(R"(
  Selector:
    - Selector:
        - {Sequence: {abort: Both}, do: [If: <Health> <= 5, Work: flee]}
    - {Sequence: {abort: Both}, do: [HasEvent: Hit, Work: {name: dodge, ticks: 3}]}
    - Work: patrol)");
    EXPECT_EQ(Run(3), "+patrol");
    tree.SendEvent("Hit");
    // The event interrupts patrol, dodge takes three of the four frames, and the repeating tree
    // then falls back to patrol.
    EXPECT_EQ(Run(4), "!patrol-patrol+dodge-dodge+patrol");
    tree.SetVariable("Health", 5.f);
    EXPECT_EQ(Run(3), "!patrol-patrol+flee");
    // Now the watched condition of the running branch itself stops holding, so `Both` aborts flee.
    tree.SetVariable("Health", 9.f);
    EXPECT_EQ(Run(), "!flee-flee+patrol");
    tree.SetVariable("Health", 1.f);
    EXPECT_EQ(Run(), "!patrol-patrol+flee");
}

// The condition stays true after `try` has failed, yet `rest` is not interrupted again and again.
// Only a change of the condition from false to true claims the tree anew.
TEST_F(AiTest, ABranchThatFailsDoesNotStarveTheOnesBelow) {
    BehaviourTree& tree = Grow(R"(
  Selector:
    - {Sequence: {abort: LowerPriority}, do: [If: not <Go>, Work: {name: try, ticks: 1, fails: true}]}
    - Work: rest)");
    EXPECT_EQ(Run(5), "+try-try+rest");
    tree.SetVariable("Go", true);
    // This step lets the tree see the condition fail; without it the two changes would cancel out
    // within one frame.
    Step();
    tree.SetVariable("Go", false);
    EXPECT_EQ(Run(5), "!rest-rest+try-try+rest");
}

TEST_F(AiTest, ACooledBranchClaimsAgain) {
    Grow(R"(
  Selector:
    - Cooldown: 1
      do: [{Sequence: {abort: LowerPriority}, do: [If: <Health>, Work: {name: skill, ticks: 2}]}]
    - Work: rest)");
    // A frame lasts 0.02 s, so 48 frames are 0.96 s and the cooldown of 1 s still holds. Ten more
    // bring it to 1.16 s, and the branch takes over again.
    EXPECT_EQ(Run(48), "+skill-skill+rest");
    EXPECT_EQ(Run(10), "!rest-rest+skill-skill+rest");
}

// The middle child acts on its own brain from inside its update, while a runs and z has not
// started. Most actions end a at once and z stays out. Destroying the owner takes effect later, so
// z still starts before both end.
TEST_F(AiTest, ATaskMayHaltItsOwnTree) {
    files.Write("Other.tree.yaml", "root: {Work: other}");
    const auto tree = [](Brain& brain) -> BehaviourTree& { return dynamic_cast<BehaviourTree&>(brain); };
    const std::pair<std::function<void(Brain&)>, const char*> cases[] = {
        {[&](Brain& b) { tree(b).StopBehaviour(); }, "+a+m-m-a"},
        {[&](Brain& b) { b.SetEnabled(false); }, "+a+m-m-a"},
        {[&](Brain& b) { b.Owner().SetActive(false); }, "+a+m-m-a"},
        {[&](Brain& b) { b.Owner().Destroy(); }, "+a+m-m+z-a-z"},
        {[&](Brain& b) { tree(b).StopBehaviour(), tree(b).StartBehaviour(); }, "+a+m-m-a+a+m-m+z"},
        {[&](Brain& b) { tree(b).SetTree(Resources::Load<TreeFile>("Other")); }, "+a+m-m-a+other"},
        {[&](Brain&) { throw std::runtime_error("broken"); }, "+a+m-a-m"},
    };
    for (const auto& [action, expected] : cases) {
        RestartWorld();
        // Cleared after the restart, to drop marks that the last case's tree left behind.
        trace.clear();
        meddle = action;
        Grow("{Parallel: [Work: a, Work: {name: m, ticks: 1, meddles: true}, Work: z]}");
        EXPECT_EQ(Run(3), expected);
    }
    // Just the thrown exception counts as a fault; the other six actions must leave none.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken")));
}

// The component sets Ticks to 1 over the 9 of the included file, so both tasks end within the
// single frame of the run. If the included trees kept their own value, the trace would stop at
// "+y". The first include names its task y and the second falls back to the default x.
TEST_F(AiTest, SubtreesShareVariablesWhichAreThereBeforeTheObjectWakes) {
    files.Write("Sub.tree.yaml",
                "params: {as: x}\nvariables: {Ticks: {int: 9}, Agent: component}\n"
                "root: {Work: {name: $as, ticks: <Ticks>}}");
    files.Write("Top.tree.yaml",
                "variables: {Post: object}\nroot: {Sequence: [{Include: Sub, with: {as: y}}, Include: Sub]}");
    Object& original = Make("{BehaviourTree: {tree: Top, variables: {Ticks: 1, Post: Flag}}, children: {Flag: {}}}",
                            {.active = false});
    Object& copy = Duplicate(original);
    BehaviourTree& tree = *copy.Get<BehaviourTree>();
    // The reference in the copy points to the copy's own child and not to the original's.
    EXPECT_EQ(tree.GetVariable<Ref<Object>>("Post"), copy.Find("Flag"));
    EXPECT_TRUE(tree.SetVariable("Agent", &tree));
    EXPECT_EQ(tree.GetVariable<Ref<BehaviourTree>>("Agent"), &tree);
    // An unknown name is answered with false, but a known one with a value of the wrong type is an
    // error.
    EXPECT_FALSE(tree.SetVariable("Unknown", 1));
    EXPECT_THAT(ErrorOf([&] { tree.SetVariable("Ticks", 1.5f); }), HasSubstr("no float variable 'Ticks'"));
    copy.SetActive(true);
    EXPECT_EQ(Run(), "+y-y+x-x");
}

TEST_F(AiTest, WrongTreesNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Dance", ":2: there is no task 'Dance'"},
        {"{If: <Speed> > 1}", ":2: there is no variable 'Speed'"},
        {"{Wait: <Go>}", ":2: <Go> has the type flag, not float"},
        {"{Idle: [Idle]}", ":2: Idle takes no tasks"},
        {"{Include: Tree5}", ":2: 'Tree5' contains itself"},
    };
    // The last case depends on the count in `Grow`: it is the fifth call, so its file is Tree5 and
    // includes itself.
    for (const auto& [root, expected] : cases) EXPECT_THAT(ErrorOf([&] { Grow(root); }), HasSubstr(expected));
}

// RunEvent waits while the machine goes through WindUp and Release back to Ready; the event Done
// leaves Release before `never` can start. The failing state and the unknown event fail their
// tasks, and Invert lets the sequence go on to Stuck.
TEST_F(AiTest, ATreeWaitsForItsMachine) {
    files.Write("Skills.machine.yaml", R"(
states:
  Ready: {on: {Throw: WindUp}}
  WindUp: {do: [Work: {name: a, ticks: 1}, Work: {name: b, ticks: 3}], on: {Finished: Release}}
  Release: {do: [SendEvent: Done, Work: never], on: {Done: Ready}}
  Fumble: {do: [Work: {name: f, ticks: 1, fails: true}], on: {Failed: Ready}}
  Stuck: {do: [Work: s]})");
    files.Write("User.tree.yaml", R"(
root:
  Sequence:
    - RunEvent: Throw
    - Invert: [RunState: Fumble]
    - Invert: [RunEvent: Unknown]
    - RunState: Stuck)");
    const Object& bot = Make("{BehaviourTree: {tree: User}, StateMachine: {machine: Skills}}");
    EXPECT_EQ(Run(2), "+a-a+b");
    EXPECT_EQ(Run(3), "-b+f-f+s");
    bot.Get<BehaviourTree>()->StopBehaviour();
    EXPECT_EQ(Run(), "-s");
    // Stopping the tree also ended the state that it was waiting for.
    EXPECT_EQ(bot.Get<StateMachine>()->CurrentState(), "Ready");
}

// A and B have nothing to do, so each finishes at once and leads to the other. The two steps must
// return all the same, and Quit must still get the machine out of the ring.
TEST_F(AiTest, AMachineSurvivesARingOfStatesAndAnActionThatDisablesIt) {
    files.Write("Ring.machine.yaml", R"(
on: {Quit: Last}
states:
  A: {on: {Finished: B}}
  B: {on: {Finished: A}}
  Last: {do: [Work: {name: m, meddles: true}, Work: never]})");
    StateMachine& machine = *Make("StateMachine: {machine: Ring}").Get<StateMachine>();
    Step(2);
    meddle = [](Brain& brain) { brain.SetEnabled(false); };
    machine.SendEvent("Quit");
    EXPECT_EQ(Run(), "+m-m");
    // A disabled machine is in no state, and `never` after the disabling task does not start.
    EXPECT_EQ(machine.CurrentState(), "");
}

}  // namespace
}  // namespace qm::test
