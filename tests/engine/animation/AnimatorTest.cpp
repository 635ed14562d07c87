/*
 * Writes animator controllers as YAML, moves them on by chosen times or by frames, and checks
 * where the bones end up and which events were called. The shared clips hold x at 2 for Low and 10
 * for High, and Slide moves the arm from 5 to 6, so one coordinate tells how clips, fades and
 * layers were mixed. `Build` adds a test's own states to these clips and makes a new figure, which
 * `X` and `TakeNotes` then read.
 */
#include "engine/animation/Animator.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

// Gives the clips a field to animate and a method to call; the notes keep the order of the calls.
class Dial : public Component {
public:
    static void Describe(Fields<Dial>& fields) {
        fields.Add("tint", &Dial::tint);
        fields.Callable("Note", &Dial::Note);
    }
    void Note(const std::string& text) { notes += text; }

    Color tint;
    std::string notes;
};
QM_COMPONENT(Dial);

/// Edits its bone after the animator has posed it.
class Nudge : public Component {
public:
    static void Describe(Fields<Nudge>&) {}

private:
    // Adds to what the bone has now, so its moves would pile up if the pose did not overwrite the
    // position each frame.
    void LateUpdate() override { Owner().SetLocalPosition(Owner().LocalPosition() + kRight); }
};
QM_COMPONENT(Nudge);

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        files.Write("Base.animator.yaml", R"(
parameters: {Speed: 0, Aim: false, Hit: trigger}
clips:
  Low: {length: 1, tracks: {Arm: {position: [[0, [2, 0, 0]]]}, Leg: {position: [[0, [2, 0, 0]]]}}}
  High: {length: 3, tracks: {Arm: {position: [[0, [10, 0, 0]]]}, Leg: {position: [[0, [10, 0, 0]]]}}}
  Slide: {tracks: {Arm: {position: [[0, [5, 0, 0]], [1, [6, 0, 0]]], rotation: [[0, [0, 10, 0]], [1, [0, 90, 0]]]}}}
)");
    }

    Animator& Build(const std::string& controller) {
        const std::string name = Format("Own{}", ++built);
        files.Write(name + ".animator.yaml", "extends: Base\n" + controller);
        figure = Make("Animator: {controller: " + name + "}\nDial:\nchildren: {Arm: {Dial: }, Leg: {}}");
        return *figure->Get<Animator>();
    }
    float X(std::string_view part) const { return figure->Find(part)->LocalPosition().x; }
    std::string TakeNotes() const { return std::exchange(figure->Get<Dial>()->notes, {}); }

    Ref<Object> figure;
    int built = 0;
};

// Halfway, InQuad gives 0.5 squared, a quarter of the way from 0 to 2, hence a scale of 0.5. The
// turn of 360 degrees is at 180, which shows that the angles are blended; as rotations, both keys
// would be the same and nothing would turn.
TEST_F(AnimatorTest, WrittenClipsMoveSwitchAndTint) {
    Animator& animator = Build(R"(
clips:
  Show:
    tracks:
      Arm:
        scale: [[0, 0], [1, 2, InQuad]]
        rotation: [[0, [0, 0, 0]], [1, [0, 360, 0]]]
        Dial.tint: [[0, "#000000"], [1, "#ff0000"]]
      Leg: {active: [[0, false], [0.6, true]]}
states: {Show: {}})");
    animator.Advance(0.5f);
    const Object& arm = *figure->Find("Arm");
    EXPECT_TRUE(Near(arm.LocalScale(), Vec3(0.5f)));
    EXPECT_TRUE(Near(arm.Forward(), -kForward));
    EXPECT_EQ(arm.Get<Dial>()->tint, (Color{0.5f, 0, 0, 1}));
    EXPECT_FALSE(figure->Find("Leg")->IsActive());
    // The state does not loop, so it holds its last keys however far time goes beyond them.
    animator.Advance(5);
    EXPECT_TRUE(figure->Find("Leg")->IsActive());
    EXPECT_TRUE(Near(arm.LocalScale(), Vec3(2)));
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndExitTimes) {
    Animator& animator = Build(R"(
states:
  Low: {loop: true, to: {High: {if: [Aim, Speed < 1], fade: 1}}}
  High: {to: {Low: not Aim}}
  Slide: {then: Low}
any: {Slide: {if: Hit, fade: 0}})");
    animator.SetBool("Aim", true);
    animator.Advance(0.25f);
    EXPECT_TRUE(animator.IsInState("High") && animator.IsInTransition());
    // A quarter of the fade from 2 to 10 is done: 2 + 0.25 * 8 = 4.
    EXPECT_FLOAT_EQ(X("Arm"), 4);
    animator.SetBool("Aim", false);
    // The way back to Low begins here with no time passed, so it has to start from the mixed pose.
    animator.Advance(0);
    EXPECT_FLOAT_EQ(X("Arm"), 4) << "an interrupted fade must not jump";

    animator.SetTrigger("Hit");
    animator.Advance(0.5f);
    // With a fade of 0 Slide takes over at once, and half a second in the arm is midway between 5
    // and 6. Slide has no track for the leg.
    EXPECT_FLOAT_EQ(X("Arm"), 5.5f);
    EXPECT_FLOAT_EQ(X("Leg"), 0) << "what the state does not move is at rest";
    animator.Advance(0.5f);
    EXPECT_EQ(animator.CurrentState(), "Low");
}

// Speed 1 lies midway between the thresholds, so the clip lengths 1 and 3 blend to 2 s and one
// second is half of it. The positions blend to (2 + 10) / 2 = 6.
TEST_F(AnimatorTest, BlendsKeepStepAndLayersStack) {
    Animator& animator = Build(R"(
states: {Move: {blend: Speed, clips: {Low: 0, High: 2}}}
layers:
  Upper: {mask: [Arm], weight: 0.5, states: {Off: {clip: none}, High: {}}}
  Kick: {additive: true, states: {Off: {clip: none}, Slide: {}}})");
    animator.SetFloat("Speed", 1);
    animator.Advance(1);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(X("Arm"), 6);
    animator.Play("High", 1);
    animator.Play("Slide", 2, 0.5f);
    animator.Advance(0);
    // The upper layer takes the arm halfway from 6 to 10, which is 8. The additive layer adds what
    // Slide has moved since its first key, 5.5 - 5 = 0.5.
    EXPECT_FLOAT_EQ(X("Arm"), 8.5f);
    EXPECT_FLOAT_EQ(X("Leg"), 6);
    // Also a difference from the first key: halfway the angle is 50, less the 10 it began with.
    EXPECT_NEAR(figure->Find("Arm")->LocalAngles().y, 40, 0.01f);
}

TEST_F(AnimatorTest, CodeMayCrossFadeChangeTheSpeedAndEditBonesAfterThePose) {
    Animator& animator = Build(R"(
states: {Low: {loop: true}, High: {loop: true}}
layers:
  A: {weight: 0.5, states: {Off: {clip: none}, Low: {}}}
  B: {mask: [Leg], states: {Off: {clip: none}, Low: {}}}
  C: {mask: [Leg], weight: 0.5, states: {Off: {clip: none}, High: {}}})");
    EXPECT_FLOAT_EQ(animator.ClipLength("High"), 3);
    animator.SetSpeed(2);
    Step(10);
    // Ten frames of 0.02 s at double speed are 0.4 s of a clip that lasts 1 s.
    EXPECT_NEAR(animator.NormalizedTime(), 0.4f, 1e-4f) << "each frame moves it on by twice its length";
    animator.SetSpeed(1);
    animator.CrossFade("High", 1);
    animator.Advance(0.5f);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_GT(X("Arm"), 2);
    EXPECT_LT(X("Arm"), 10);
    animator.Advance(0.5f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(X("Arm"), 10);

    for (const int layer : {1, 2, 3}) animator.Play(layer == 3 ? "High" : "Low", layer);
    animator.SetLayerWeight(1, 0);
    animator.Advance(0);
    EXPECT_FLOAT_EQ(X("Arm"), 10);
    // With the first layer's weight at 0 the leg comes from B, which sets it to 2, and C then
    // takes it halfway to 10.
    EXPECT_FLOAT_EQ(X("Leg"), 6) << "the last layer lays half of itself over the one below";

    figure->Find("Arm")->Add<Nudge>();
    Step(3);
    // Three frames with one nudge each would reach 13 if the pose did not put the arm back to 10
    // first.
    EXPECT_FLOAT_EQ(X("Arm"), 11) << "an edit after the pose lasts one frame";
}

TEST_F(AnimatorTest, EventsAreNeitherLostNorDoubled) {
    const std::string events =
        "events: {Low: [{at: 1, call: Note, with: z}, {at: 0, call: Note, with: a}, {at: 0.5, call: Note, with: m}]}\n";
    const std::tuple<const char*, std::vector<float>, const char*> cases[] = {
        {"{loop: true}", {0, 0, 0.5f, 0, 0.5f, 0.25f}, "amza"},
        {"{loop: true}", {2.75f}, "amzamzam"},
        {"{loop: true, speed: -1}", {0.75f}, "am"},
        {"{}", {0.5f, 3, 3}, "amz"},
        {"{then: High}", {1, 1}, "amz"},
    };
    for (const auto& [state, steps, expected] : cases) {
        Animator& animator = Build(Format("{}states: {{Low: {}, High: {{}}}}", events, state));
        for (const float seconds : steps) animator.Advance(seconds);
        EXPECT_EQ(TakeNotes(), expected) << state;
    }
}

// The event at 0 is due in the first step, and its action changes the state while the animator is
// still updating. The twin plays the same clip but must not get the event.
TEST_F(AnimatorTest, AnAddedEventIsOneAnimatorsAndMayPlayAnotherState) {
    Animator& animator = Build("states: {Low: {}, High: {}}");
    const Animator& twin = *Duplicate(*figure).Get<Animator>();
    animator.AddEvent("Low", 0, &animator, [&] { animator.Play("High"); });
    Step();
    EXPECT_EQ(animator.CurrentState(), "High");
    EXPECT_EQ(twin.CurrentState(), "Low");
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingRewinds) {
    Animator& animator = Build("states: {Low: {}, Slide: {}}");
    animator.Play("Slide");
    Pass(0.2f);
    // Playing the state that already runs does not restart it. The second while disabled does not
    // count either, so 0.2 + 0.2 of Slide's 1 s have passed.
    animator.Play("Slide");
    animator.SetEnabled(false);
    Pass(1);
    animator.SetEnabled(true);
    Pass(0.2f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.4f, 1e-4f);
    figure->SetActive(false);
    EXPECT_EQ(animator.CurrentState(), "Low");
}

TEST_F(AnimatorTest, MistakesAreReported) {
    const std::pair<const char*, const char*> cases[] = {
        {"states: {Low: {then: Gone}}", ":2: this layer has no state 'Gone'"},
        {"states: {Low: {to: {Low: Crouch}}}", ":2: there is no parameter 'Crouch'"},
        {"states: {Dance: {}}", ":2: there is no clip 'Dance'"},
        {"clips: {Wag: {tracks: {Tail: {scale: [[0, 1]]}}}}", ":2: there is no 'Tail'"},
    };
    // These mistakes are found when the controller is built and thrown there.
    for (const auto& [source, expected] : cases) EXPECT_THAT(ErrorOf([&] { Build(source); }), HasSubstr(expected));

    // An unknown state in Play and a missing method of an event show up while running, so they are
    // gathered as faults instead of thrown.
    Build("events: {Low: [call: Shout]}").Play("Dance");
    Step();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("'Dance'"), HasSubstr("'Shout'")));
}

}  // namespace
}  // namespace qm::test
