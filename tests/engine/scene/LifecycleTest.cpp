/*
 * Pins down the order in which the engine calls components, moves time on, keeps the object tree
 * and swaps scenes. Objects come from short YAML texts given to Make() or from scene files, and
 * Probe writes a line such as "A.Start" to a shared diary for the hooks it receives. Diary()
 * empties that diary as it reads it, so an expectation covers just what happened since the last
 * call, and a bare Diary() throws the set-up away. Step() runs frames; what a test expects without
 * a Step() in between must happen at once.
 */
#include "Probe.h"
#include "engine/scene/ScenePlaced.h"

namespace qm::test {

QM_COMPONENT(Probe);

/// Counts the fixed steps that it is given.
class Stepper : public Component {
public:
    // Nothing is offered to data, so `steps` starts at 0 and is changed by the hook alone.
    static void Describe(Fields<Stepper>&) {}
    int steps = 0;

private:
    void FixedUpdate() override { ++steps; }
};
QM_COMPONENT(Stepper);

using Lifecycle = ProbeTest;
using Hierarchy = ProbeTest;
using Scenes = ProbeTest;

TEST_F(Lifecycle, AwakeRunsOnFirstActivationAndStartBeforeTheFirstUpdate) {
    Object& object = Make("{name: A, active: false, Probe: {}}");
    Step();
    EXPECT_EQ(Diary(), "");
    // Activation runs Awake and OnEnable inside this call, while Start waits for the next frame.
    object.SetActive(true);
    EXPECT_EQ(Diary(), "A.Awake A.OnEnable");
    Step();
    object.SetActive(false);
    object.SetActive(true);
    Step();
    // Turning the object off and on again repeats OnDisable and OnEnable, but neither Awake nor
    // Start.
    EXPECT_EQ(Diary(), "A.Start A.Update A.OnDisable A.OnEnable A.Update");
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    Object& object = Make("{name: A, Probe: {}, children: {B: {Probe: {}}, C: {active: false, Probe: {}}}}");
    const Ref<Object> child = object.Find("B");
    Step();
    Diary();
    // `child` must still be usable while its parent's OnDestroy runs; the reference becomes empty
    // only once the frame is over.
    Probe::deeds["A.OnDestroy"] = [&](Probe&) { EXPECT_TRUE(child); };
    object.Destroy();
    object.Destroy();
    child->Destroy();
    Step();
    // Three calls to Destroy() lead to one OnDestroy for each of A and B, after a last Update. C
    // was never active, so it has no hooks to run down.
    EXPECT_EQ(Diary(), "A.Update B.Update A.OnDisable B.OnDisable A.OnDestroy B.OnDestroy");
    EXPECT_FALSE(child);
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsOwnHook) {
    // `companion` was not set, so using it throws. The fault names the hook, the component and the
    // object, and B is still updated in the same frame.
    Probe::deeds["A.Update"] = [](Probe& probe) { probe.companion->SetActive(true); };
    MakeProbe("A");
    MakeProbe("B");
    Step();
    EXPECT_THAT(Diary(), HasSubstr("A.Update B.Update"));
    EXPECT_THAT(TakeFaults(), ElementsAre("Update of Probe on 'A': used an empty reference to Object"));
}

TEST_F(Lifecycle, PauseAndQuitReachComponentsBeforeTheyAreDestroyed) {
    MakeProbe("A");
    Diary();
    world->SetFocus(false);
    // Losing a focus that is already lost tells the components nothing, so the diary has a single
    // "Paused".
    world->SetFocus(false);
    world->SetFocus(true);
    world->Quit();
    EXPECT_EQ(Diary(), "A.Paused A.Resumed A.Quit A.OnDisable A.OnDestroy");
}

TEST_F(Lifecycle, TheTimeScaleSlowsScaledTimeAndTheFixedStepsFromTheNextFrame) {
    Stepper& stepper = *Make("Stepper: {}").Get<Stepper>();
    Step();
    Time::SetScale(0.5f);
    const float scaledStart = Time::Now();
    const float unscaledStart = Time::UnscaledNow();
    const int stepsBefore = stepper.steps;
    Step(11);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.01f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.02f);
    EXPECT_NEAR(Time::Now() - scaledStart, 11 * 0.01f, 1e-5f);
    EXPECT_NEAR(Time::UnscaledNow() - unscaledStart, 11 * 0.02f, 1e-5f);
    // The 11 frames of 0.02 s last 0.11 s in scaled time, so about half as many fixed steps as
    // frames are due. The tolerance of 1 allows for time left over from before.
    EXPECT_NEAR(stepper.steps - stepsBefore, 5, 1);

    Time::SetScale(0);
    Step(2);
    // The count is taken two frames after the stop; from there on no fixed step may follow.
    const int stepsWhenStopped = stepper.steps;
    Step(5);
    EXPECT_EQ(stepper.steps, stepsWhenStopped);
}

TEST_F(Lifecycle, ACaptureFrameRateFixesTheLengthOfEachFrameFromTheNextOneUntilItIsZero) {
    world->Step(0.02f);
    Time::SetCaptureFrameRate(60);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.02f);
    Time::SetScale(0.5f);
    const float start = Time::Now();
    // The lengths passed to Step() are ignored while a capture rate is set: three frames make 3/60
    // s, or 1.5/60 s at half speed.
    for (const float took : {0.001f, 0.2f, 3.f}) {
        world->Step(took);
        EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1 / 60.f);
        EXPECT_FLOAT_EQ(Time::Delta(), 0.5f / 60);
    }
    EXPECT_NEAR(Time::Now() - start, 1.5f / 60, 1e-6f);

    // A rate below zero is stored as 0, which turns capture off, and the next frame lasts as long
    // as it is told.
    Time::SetCaptureFrameRate(-5);
    EXPECT_EQ(Time::CaptureFrameRate(), 0);
    world->Step(0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.1f);
}

TEST_F(Hierarchy, ReparentingKeepsThePoseThatWasAskedFor) {
    Object& parent = Make("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
    Object& stays = Make("position: [10, 0, 4]");
    Object& follows = Make("position: [0, 0, 1]");
    stays.SetParent(parent);
    follows.SetParent(parent, Keep::Local);
    // The world offset (0, 0, 4) is turned back by 90 degrees and halved by the parent's scale,
    // which gives (-2, 0, 0). With Keep::Local the numbers stay instead, and (0, 0, 1) lands 2
    // along the parent's forward axis, at x = 12.
    EXPECT_TRUE(Near(stays.LocalPosition(), {-2, 0, 0}));
    EXPECT_TRUE(Near(stays.Forward(), kForward));
    EXPECT_TRUE(Near(stays.Scale(), kOne));
    EXPECT_TRUE(Near(follows.Position(), {12, 0, 0}));

    const uint32_t version = follows.PoseVersion();
    // A scale of 0 in y cannot be undone, so the height of 5 asked for below is lost and local y
    // comes out as 0 instead of infinite.
    parent.SetLocalScale({1, 0, 1});
    EXPECT_NE(follows.PoseVersion(), version);
    follows.SetPosition({11, 5, 0});
    EXPECT_TRUE(Near(follows.LocalPosition(), {0, 0, 1}));
    EXPECT_THAT(ErrorOf([&] { parent.SetParent(stays); }), HasSubstr("below itself"));
}

TEST_F(Hierarchy, SiblingsCanBeReorderedAndFound) {
    Object& top = Make("children: {A: {children: {X: {tag: Deep}}}, B: {active: false, tag: Deep}, X: {}}");
    // The front is the end of the list: A, B, X becomes B, X, A. The index of -5 then counts as 0
    // and puts X first.
    top.Child(0).BringToFront();
    top.Find("X")->SetSiblingIndex(-5);
    EXPECT_EQ(top.Child(0).Name() + top.Child(1).Name() + top.Child(2).Name(), "XBA");
    EXPECT_EQ(top.FindBelow("X")->Path(), "Test/X");
    // B has the same tag and now stands before A, but it is inactive, so the search passes it
    // over. The path may begin at A, below the root.
    EXPECT_EQ(Scene::Find("A/X"), Scene::FindTagged("Deep"));
    EXPECT_FALSE(Scene::Find("B"));
}

TEST_F(Hierarchy, ComponentsAreFoundByTypeOnLiveObjectsOnly) {
    Make("children: {A: {active: false, Probe: {number: 1}}, B: {Probe: {number: 2}}, C: {Probe: {number: 3}}}");
    EXPECT_EQ(Scene::FindComponent<Probe>()->number, 2);
    EXPECT_EQ(Scene::FindComponents<Probe>().size(), 2);
    EXPECT_FALSE(Scene::FindComponent<Stepper>());
}

TEST_F(Scenes, EveryAwakeAndStartComesBeforeTheFirstUpdate) {
    files.Write("Scenes/界 面.yaml", "children: {A: {Probe: {}}, B: {Probe: {}}}");
    // C is made in the middle of A's Start, so it wakes at once, ahead of B's Start, and still
    // gets its own Start before the first Update.
    Probe::deeds["A.Start"] = [](Probe&) { MakeProbe("C"); };
    MakeProbe("Old");
    Object::Create("Kept").KeepAcrossScenes();
    Step();
    Diary();
    Scene::Load("界 面");
    Step(2);
    EXPECT_EQ(Diary(),
              "Old.Update Old.OnDisable Old.OnDestroy A.Awake A.OnEnable B.Awake B.OnEnable "
              "A.Start C.Awake C.OnEnable B.Start C.Start A.Update B.Update C.Update");
    EXPECT_TRUE(Scene::Find("Kept"));
}

TEST_F(Scenes, AnAsynchronousLoadIsHeldUntilItMayAppear) {
    files.Write("Game.project.yaml", "scenes: [First, Second]");
    files.Write("Scenes/Second.yaml", "children: {A: {Probe: {}}}");
    // The world starts anew with the project file in place, so index 1 means Second in its list of
    // scenes.
    RestartWorld();
    const Asset<SceneLoad> load = Scene::LoadAsync(1);
    load->allowActivation = false;
    Step(5);
    // A held load stops at 0.9 and wakes nothing, however many frames pass.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Diary(), "");
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scene::BuildIndex(), 1);
}

TEST_F(Scenes, WorkForAPlacedSceneComesAfterItsStartsAndBeforeItsFirstFrame) {
    files.Write("Scenes/Next.yaml", "children: {A: {Probe: {}}}");
    // The callback writes to the diary itself, which shows its place among the hooks. The scene's
    // name is already the new one by then.
    Scene::WhenPlaced([] { Probe::diary.emplace_back(Format("placed {}", Scene::Name())); });
    Scene::Load("Next");
    Step(3);
    EXPECT_EQ(Diary(), "A.Awake A.OnEnable A.Start placed Next A.Update A.Update");
}

TEST_F(Scenes, ABrokenSceneLeavesTheCurrentOne) {
    files.Write("Scenes/Broken.yaml", "children:\n  A: {Probe: {number: many}}");
    Object::Create("Old");
    Scene::Load("Broken");
    Step(3);
    EXPECT_TRUE(Scene::Find("Old"));
    // Three frames bring one fault, so the broken load is not tried again.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Broken.yaml:2: 'many' is not a whole number")));
}

}  // namespace qm::test
