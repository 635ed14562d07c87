/*
 * Runs coroutines on components and checks when they start, resume and end. The routines below
 * leave their trace in Probe::number, so a test can tell from one number how far a routine came.
 * StartRoutine() runs the body up to its first wait at once, and frames resume it from there. As a
 * frame lasts 0.02 s, waits can be counted in frames.
 */
#include "Probe.h"

namespace qm::test {
namespace {

using Routines = ProbeTest;

Routine CountEvery(Probe* probe, float seconds) {
    for (;;) {
        ++probe->number;
        co_await Seconds(seconds);
    }
}

// Comes to 1 before the wait and 2 after it. `deed` is taken by value, so the coroutine's frame
// has its own copy and does not depend on a temporary at the call.
Routine DoThenCount(Probe* probe, std::function<void()> deed) {
    deed();
    ++probe->number;
    co_await NextFrame();
    ++probe->number;
}

Routine ThrowAfter(Wait wait) {
    co_await wait;
    throw std::runtime_error("inner trouble");
}

Routine Outer(Probe* probe, Wait wait) {
    co_await DoThenCount(probe, [] {});
    co_await ThrowAfter(wait);
    // Reached only if the inner error failed to end this routine too.
    probe->number = -1;
}

TEST_F(Routines, RunAtOnceAndResumeOnTheFrameTheirWaitEnds) {
    Probe& slow = MakeProbe("Slow");
    Probe& quick = MakeProbe("Quick");
    Probe::deeds["Quick.Start"] = [](Probe& probe) { probe.StartRoutine(CountEvery(&probe, 0)); };
    slow.StartRoutine(CountEvery(&slow, 1));
    Step(49);
    EXPECT_EQ(slow.number, 1);
    Step();
    // One second is 50 frames, so the second count comes with the 50th. Quick first counts in its
    // Start in frame 1 and then once a frame, which also makes 50.
    EXPECT_EQ(slow.number, 2);
    EXPECT_EQ(quick.number, 50);
}

TEST_F(Routines, EndWithTheObjectButNotWithTheComponent) {
    Probe& probe = MakeProbe("A");
    const RoutineHandle handle = probe.StartRoutine(CountEvery(&probe, 0));
    probe.SetEnabled(false);
    Step();
    EXPECT_EQ(probe.number, 2);
    probe.Owner().SetActive(false);
    // On an inactive object the body does not even begin, so the number stays at 2.
    EXPECT_FALSE(probe.StartRoutine(CountEvery(&probe, 0)).IsRunning());
    probe.Owner().SetActive(true);
    Step();
    EXPECT_EQ(probe.number, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, MayEndThemselves) {
    const std::function<void(Probe&)> endings[] = {[](Probe& probe) { probe.StopRoutines(); },
                                                   [](Probe& probe) { probe.Owner().SetActive(false); }};
    for (const auto& end : endings) {
        Probe& probe = MakeProbe("A");
        probe.StartRoutine(DoThenCount(&probe, [&] { end(probe); }));
        Step(2);
        // The call that ends the routine comes from inside it: the code up to the next wait still
        // runs and counts 1, but the wait never returns.
        EXPECT_EQ(probe.number, 1);
    }
}

TEST_F(Routines, NestAndPassErrorsUpWhileTimeStandsStill) {
    Time::SetScale(0);
    Probe& probe = MakeProbe("A");
    probe.StartRoutine(Outer(&probe, UnscaledSeconds(0.1f)));
    probe.After(0.01f, [&] { probe.number = -2; });
    Step(5);
    EXPECT_THAT(TakeFaults(), IsEmpty());
    // Frame 1 ends NextFrame() and begins the wait of 0.1 s, or five frames, so the error is due
    // in frame 6. After() counts scaled time, which stands still, so -2 is never written.
    Step();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("inner trouble")));
    EXPECT_EQ(probe.number, 2);
}

}  // namespace
}  // namespace qm::test
