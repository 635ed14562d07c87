/*
 * Checks tweens by letting time pass and reading where the target has got to. Most tests slide one
 * object along x with a linear ease, so a position follows from the elapsed share of the time.
 * `calls` counts the callbacks that ran. Pass() takes seconds and Step() takes frames.
 */
#include "engine/scene/Tween.h"
#include "support/WorldTest.h"

namespace qm::test {

class Tweens : public WorldTest {
protected:
    float X() const { return object.LocalPosition().x; }
    Tween SlideTo(float x, float seconds) { return TweenLocalX(object, x, seconds).SetEase(Ease::Linear); }

    Object& object = Object::Create("Target");
    int calls = 0;
};

TEST(Eases, AllAreContinuousFromZeroToOne) {
    // Fixes the number of InOutCirc, so an ease added before it is noticed here.
    ASSERT_EQ(static_cast<int>(Ease::InOutCirc), 22);
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            const float t = static_cast<float>(i) / 1000;
            // Neighbouring samples are 0.001 apart in time, so a jump between two parts of a curve
            // shows as a large difference.
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05f) << EnumName(ease) << " at " << t;
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
}

TEST_F(Tweens, EaseOutByDefaultAndRunWhileTheTargetIsInactive) {
    object.SetActive(false);
    const Tween tween = TweenLocalX(object, 4, 1).OnComplete(&object, [&] { ++calls; });
    TweenScale(object, 2, 0).OnComplete(&object, [&] { calls += 10; });
    Pass(0.5f);
    // The default ease slows down towards the end: halfway through the time it has covered 3 of
    // the 4 units.
    EXPECT_NEAR(X(), 3, 1e-3f);
    Pass(0.5f);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(Tweens, DieWithTheirTargetOrTheOwnerOfTheirCallback) {
    Object& doomed = Object::Create("Doomed");
    TweenLocalX(doomed, 1, 0.1f).OnComplete(&object, [&] { ++calls; });
    SlideTo(5, 0.1f).OnComplete(&doomed, [&] { ++calls; });
    doomed.Destroy();
    Pass(1);
    EXPECT_EQ(calls, 0);
    // Destruction waits for the end of the frame, so the slide gets one of its five frames, 5 / 5
    // = 1, before its callback's owner is gone.
    EXPECT_NEAR(X(), 1, 1e-3f);
}

TEST_F(Tweens, RestartFromTheirFirstStartValue) {
    const Tween tween = SlideTo(2, 1).Relative().Unscaled().Reusable().OnComplete(&object, [&] { ++calls; });
    // The start value is read when the tween begins to run, not when it is made, so the relative 2
    // leads from 1 to 3. Restart() goes back to 1 and does not add another 2.
    object.SetLocalPosition({1, 0, 0});
    Time::SetScale(0);
    Pass(2);
    EXPECT_EQ(X(), 3);
    tween.Restart();
    EXPECT_EQ(X(), 1);
    Pass(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweens, YoyoUntilKilled) {
    SlideTo(1, 1).SetDelay(0.5f).SetLoops(kForever, LoopKind::Yoyo);
    Pass(1.8f);
    // After the delay of 0.5 s, 1.3 s remain: one way up and 0.3 of the way back. The delay is not
    // repeated for the second loop.
    EXPECT_NEAR(X(), 0.7f, 1e-3f);
    KillTweens(object);
    Pass(1);
    EXPECT_NEAR(X(), 0.7f, 1e-3f);
}

TEST_F(Tweens, ALoopingSequenceReplaysItsStepsAndCalls) {
    const Sequence sequence(object);
    // One round lasts 2 s: a slide with the scaling beside it, a pause, and a slide from 1 to 5.
    // At 1.76 s the last slide is 0.26 / 0.5 = 0.52 done, so x is 1 + 4 * 0.52 = 3.08.
    sequence.Append(SlideTo(1, 1)).Join(TweenScale(object, 3, 0.5f)).AppendPause(0.5f).Append(SlideTo(5, 0.5f));
    sequence.AppendCall([&] { ++calls; }).SetLoops(2);
    Pass(1.76f);
    EXPECT_NEAR(X(), 3.08f, 1e-2f);
    Pass(0.34f);
    // At 2.1 s the second round is 0.1 s old, and both x and the scale have started again from
    // their first values.
    EXPECT_NEAR(X(), 0.1f, 1e-2f);
    EXPECT_LT(object.LocalScale().x, 2);
    EXPECT_EQ(calls, 1);
    Pass(3);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(Tweens, PathsKeepAnEvenPaceAndPunchesReturn) {
    TweenLocalPath(object, {{3, 0, 0}, {3, 1, 0}}, 4).SetEase(Ease::Linear);
    Pass(3.5f);
    // The path is 3 + 1 = 4 long and takes 4 s, so 3.5 s end halfway up the last unit. Equal time
    // for both parts would give 0.75.
    EXPECT_TRUE(Near(object.LocalPosition(), {3, 0.5f, 0}));
    Pass(0.5f);
    PunchPosition(object, {10, 0, 0}, 1);
    Step(2);
    EXPECT_GT(X(), 10);
    Pass(1);
    EXPECT_TRUE(Near(object.LocalPosition(), {3, 1, 0}));
}

}  // namespace qm::test
