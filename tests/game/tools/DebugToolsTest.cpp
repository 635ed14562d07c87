/*
 * Checks the helpers for trying out enemies and models: spawning by typed id, switching between
 * monsters, explosions, missing animation states and logged start order. The fixture waits for the
 * game's data to load, then each test builds a small scene from YAML and steps it so that its
 * components start. Results are read from the scene itself or, where a tool only reports, from a
 * log listener that collects lines of one level.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Visual.h"
#include "engine/ui/Text.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/enemies/ZombieHealth.h"
#include "game/framework/UIEventListener.h"
#include "game/tools/AnimationTest.h"
#include "game/tools/DebugManager.h"
#include "game/tools/TestInitOrder.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class DebugTools : public WorldTest {
protected:
    DebugTools() {
        MediumManager& hub = *Make("MediumManager: {}").Get<MediumManager>();
        // Loading takes several steps; the limit of 100 keeps a load that doesn't finish from
        // hanging the test run.
        for (int i = 0; i < 100 && !hub.IsLoadFinished; ++i) Step();
    }

    // The manager refers to its pad and text field by their names in the same scene. The agents go
    // in as YAML text, so "[]" stands for an empty list.
    DebugManager& MakeDebugManager(std::string_view agents) {
        Object& scene = Make(Format(R"(
children:
  Pad: {{position: [3, 0, 4]}}
  Field: {{extends: Prefabs/UI/Kit/TextField}}
  Debug: {{DebugManager: {{InitPos: Pad, ZombieID: Field, EnemyAgent: {}}}}}
)",
                                    agents));
        Step();
        return *scene.Find("Debug")->Get<DebugManager>();
    }
    // Looks only at objects at the top of the world, so one spawned below another object wouldn't
    // be counted.
    static int Count(std::string_view name) {
        return static_cast<int>(std::ranges::count_if(
            World::Current().Top().Children(), [&](const Ref<Object>& object) { return object->Name() == name; }));
    }
};

TEST_F(DebugTools, ATypedIdNamesItsZombieAndAnythingAbove2000TheFirstListedAgent) {
    EXPECT_EQ(SaveData::Instance().GameEnum, 0);
    const DebugManager& debug = MakeDebugManager("[Prefabs/Bot/RifleEnemyNew, Prefabs/Bot/SMGEnemyNew]");
    EXPECT_EQ(SaveData::Instance().GameEnum, static_cast<int>(GameEnum::ZOMBIE_MODE));
    // Ids are matched as text once the spaces around them are gone: " 10 " is found but "01"
    // isn't. Above 2000 the number no longer matters and the first agent is taken; 2000 itself is
    // still an unknown id. Unknown or empty text gives no template and no fault.
    const std::pair<std::string_view, std::string_view> cases[] = {{"1", "Shambler"},
                                                                   {" 10 ", "Behemoth"},
                                                                   {"2001", "RifleEnemyNew"},
                                                                   {"99999", "RifleEnemyNew"},
                                                                   {"11", ""},
                                                                   {"2000", ""},
                                                                   {"01", ""},
                                                                   {"abc", ""},
                                                                   {"", ""}};
    for (const auto& [typed, prefab] : cases) {
        const Asset<Template> found = debug.TemplateFor(typed);
        EXPECT_EQ(found ? found->Name() : "", prefab) << "'" << typed << "'";
    }
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(DebugTools, AnEmptyAgentListSpawnsNothingAbove2000) { EXPECT_FALSE(MakeDebugManager("[]").TemplateFor("2001")); }

TEST_F(DebugTools, EachPressSpawnsOneZombieOnThePadAtItsTablesHealth) {
    DebugManager& debug = MakeDebugManager("[]");
    EXPECT_EQ(Count("Shambler"), 0);
    Scene::Find("Field")->Get<TextField>()->SetText("1");
    // The field's text stays after a spawn, so a second press makes a second zombie from the same
    // id.
    debug.Spawn();
    debug.Spawn();
    EXPECT_EQ(Count("Shambler"), 2);
    const Ref<Object> zombie = Scene::Find("Shambler");
    EXPECT_TRUE(Near(zombie->Position(), {3, 0, 4}));
    EXPECT_EQ(zombie->Get<ZombieHealth>()->MaxHealth(), 100.f);
    // Text that names no zombie leaves the count at 2.
    Scene::Find("Field")->Get<TextField>()->SetText("x");
    debug.Spawn();
    EXPECT_EQ(Count("Shambler"), 2);
}

TEST_F(DebugTools, TheNumberedButtonsShowOneChildAndAnOutOfRangeOneHidesThemAll) {
    Make(R"(
name: MonsterParent
children: {A: {}, B: {active: false}, C: {active: false}}
)");
    // The button's number comes from its label, not from its place in the row: the second button
    // is labelled 3. The space in " 3" must not stop it from being read.
    Object& row = Make(R"(
UIMonsterChangeCtrl: {}
children:
  One: {children: {Label: {Text: {text: "1"}}}}
  Three: {children: {Label: {Text: {text: " 3"}}}}
  Word: {children: {Label: {Text: {text: "x"}}}}
  Nine: {children: {Label: {Text: {text: "9"}}}}
)");
    Step();
    // Calls the click handler directly, without a pointer event, and returns one digit per child
    // in order, 1 for active. "001" means that only the third is shown.
    const auto press = [&](std::string_view button) {
        Object& pressed = *row.Find(button);
        UIEventListener::GET(pressed).OnClick(pressed);
        std::string shown;
        for (const Ref<Object>& child : Scene::Find("MonsterParent")->Children())
            shown += child->IsActive() ? "1" : "0";
        return shown;
    };
    EXPECT_EQ(press("Three"), "001");
    // A label that isn't a number changes nothing, whereas 9, a number with no child behind it,
    // hides all three.
    EXPECT_EQ(press("Word"), "001");
    EXPECT_EQ(press("One"), "100");
    EXPECT_EQ(press("Nine"), "000");
}

TEST_F(DebugTools, AnExplodingMonsterLeavesItsBlastForASecondAndComesBack) {
    Object& monster = Make("extends: Prefabs/Tools/Viewer/Exploder");
    Step();
    const auto shown = [&] {
        return std::ranges::all_of(monster.GetAllBelow<Visual>(),
                                   [](const Ref<Visual>& visual) { return visual->IsEnabled(); });
    };
    monster.Get<MonsterAnimChangeCtrl>()->Explode();
    // Asks that not a single visual is enabled. Negating shown() would be weaker, as it already
    // holds when one of them is hidden.
    EXPECT_FALSE(std::ranges::any_of(monster.GetAllBelow<Visual>(),
                                     [](const Ref<Visual>& visual) { return visual->IsEnabled(); }));
    EXPECT_EQ(Count("Explosion"), 1);
    // Just over the second that the blast lasts, so the check doesn't fall on the very frame in
    // which it ends.
    Pass(1.1f);
    EXPECT_TRUE(shown());
    EXPECT_EQ(Count("Explosion"), 0);
    monster.Get<MonsterAnimChangeCtrl>()->Explode();
    // Put away in the middle of a blast, the monster can't be relied on to end it in its own
    // updates, yet both the blast and the hidden visuals must be cleared up.
    monster.SetActive(false);
    Pass(1.1f);
    EXPECT_EQ(Count("Explosion"), 0) << "the blast goes when the monster is put away meanwhile";
    monster.SetActive(true);
    EXPECT_TRUE(shown()) << "and the monster is whole when it is shown again";
}

TEST_F(DebugTools, AStateThatTheModelLacksIsSkippedWithAWarning) {
    std::vector<std::string> warnings;
    const Log::Listener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    Object& monster =
        Make("{name: Spitter, extends: Prefabs/Tools/Viewer/Zombie, with: {model: Spitter, animator: Spitter}}");
    Step();
    Animator& animator = *monster.Get<Animator>();
    // This model has MissileAttack but no Attack. The first call must leave a warning and nothing
    // else, so that a caller can try several names in turn.
    PlayIfPresent(animator, "Attack", 0);
    PlayIfPresent(animator, "MissileAttack", 0);
    EXPECT_EQ(animator.CurrentState(), "MissileAttack");
    EXPECT_THAT(warnings, ElementsAre("Spitter has no state Attack on layer 0"));
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(DebugTools, TheStartOrderAndTheBonesAreLogged) {
    std::vector<std::string> lines;
    const Log::Listener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info) lines.emplace_back(line);
    });
    // The copied object is a file of its own, because the parent creates it from a template while
    // it runs.
    files.Write("Copy.yaml", "Clone: {}");
    Make("TestInitOrder: {go: Copy}");
    Step();
    // Cuts each line up to and including its first space. If there is none, find gives npos,
    // adding 1 wraps to 0, and the line stays whole.
    for (std::string& line : lines) line.erase(0, line.find(' ') + 1);  // the time
    // The child appears only after the parent has started. Its Init falls between its Awake and
    // its Start, so Start can use what Init has set.
    EXPECT_THAT(lines, ElementsAre("ParentAwake", "ParentStart", "ChildAwake", "ChildInit", "ChildStart"));
    // The listener is still collecting, so the earlier lines must go before the bones are counted.
    lines.clear();
    Make("{extends: Models/Characters/SoldierBlueBot, BoneLogTest: {}}").Get<BoneLogTest>()->LogBones();
    ASSERT_FALSE(lines.empty());
    // The first line opens with the number of bones and one line per bone follows, hence the total
    // of bones + 1 below.
    const std::optional<int> bones = ParseNumber<int>(lines.front().substr(0, lines.front().find(' ')));
    ASSERT_TRUE(bones && *bones > 10) << lines.front();
    EXPECT_EQ(std::ssize(lines), *bones + 1);
    EXPECT_THAT(lines, ::testing::Contains("Hips"));
}

}  // namespace
}  // namespace qm::test
