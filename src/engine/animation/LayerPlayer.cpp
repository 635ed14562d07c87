/*
 * Keeps a stack of playing states for one layer, oldest first, in which each newer state covers
 * the older ones as its presence rises to 1. Entering a state pushes it, advancing moves every
 * entry's time and drops those fully covered, and posing hands each clip's share to the rig. The
 * first entry has full presence at all times, and both the dropping and the shares rely on that.
 * Parameters and clip lengths come from a block shared between layers, so a trigger used by one
 * layer is gone for the next.
 */
#include "engine/animation/LayerPlayer.h"

namespace qm {
namespace {

using State = AnimatorController::State;

// Counts the current state too, so rapid changes cannot make the stack grow without end.
constexpr size_t kMostFading = 6;
// An empty state, or a clip of one key, still has an end for a transition to wait for.
constexpr float kShortestClip = 1e-3f;

/// Two neighbouring clips of a state, and the second one's share.
struct Blend {
    int first;
    int second;
    float share;
};

// Needs at least one point. With points at 0, 2 and 6 and a value of 3, it gives the clips at 2
// and 6 with a share of 0.25. Outside the range, or for a plain state, both are the same clip.
Blend BlendOf(const State& state, const LayerPlayer::Shared& shared) {
    const float value = state.blendParameter ? shared.parameters[*state.blendParameter] : 0;
    const auto next = std::ranges::upper_bound(state.points, value, {}, &AnimatorController::BlendPoint::at);
    const auto& low = next == state.points.begin() ? *next : *(next - 1);
    const auto& high = next == state.points.end() ? low : *next;
    return {low.clip, high.clip, InverseLerp(low.at, high.at, value)};
}

/// Normalised time to the second. Blended clips keep step with each other.
float RateOf(const State& state, const LayerPlayer::Shared& shared) {
    float length = 0;
    if (!state.points.empty()) {
        const Blend blend = BlendOf(state, shared);
        length = Lerp(shared.clipLengths[blend.first], shared.clipLengths[blend.second], blend.share);
    }
    const float speed = state.speed * (state.speedParameter ? shared.parameters[*state.speedParameter] : 1);
    // Clips of 1 and 2 seconds blended half and half last 1.5, so time rises by 0.67 a second. A
    // loop without length stands still, as it would otherwise race through a thousand rounds a
    // second.
    return state.loop && length <= 0 ? 0 : speed / std::max(length, kShortestClip);
}

}  // namespace

std::vector<float> LayerPlayer::Stretch::PassesOf(float at) const {
    std::vector<float> passes;
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    const int lastRound = loops ? FloorToInt(high) : 0;
    // The extra round below matters when playing backwards: from 1.3 to 1, an event at share 1
    // belongs to round 0, though the stretch lies in round 1. Without looping, only round 0
    // counts.
    for (int round = loops ? FloorToInt(low) - 1 : 0; round <= lastRound; ++round) {
        const float time = static_cast<float>(round) + at;
        // A loop that begins at the end of one round has not played that round.
        const bool atStart = includesFrom && !(loops && at == 1);
        // A time equal to the start was already reported as the end of the step before. Steps 0.4
        // to 0.5 and 0.5 to 0.6 thus report 0.5 once.
        if (time >= low && time <= high && (time != from || atStart)) passes.push_back(time);
    }
    return passes;
}

void LayerPlayer::Enter(int state, float normalizedTime, float fadeSeconds) {
    if (fadeSeconds <= 0) playing.clear();
    if (playing.size() == kMostFading) playing.erase(playing.begin());
    playing.push_back({state, normalizedTime, 0, fadeSeconds});
    // Whatever is now oldest has nothing beneath it, so it must count in full. This also spares a
    // state entered without a fade from the division by its fade time in `Advance`.
    playing.front().presence = 1;
}

// Transitions from any state are tried before the current state's own, and at most one is taken
// per call.
void LayerPlayer::FollowTransitions(const AnimatorController& controller, Shared& shared, Due kind) {
    for (const auto* transitions : {&layer->fromAny, &Current().transitions}) {
        for (const AnimatorController::Transition& transition : *transitions) {
            if (transition.exit.has_value() != (kind == Due::Timed) || !IsDue(transition, shared)) continue;
            bool triggered = false;
            for (const AnimatorController::Test& test : transition.tests) {
                if (!controller.parameters[test.parameter].isTrigger) continue;
                // Reset only once the whole transition is due, so a trigger waits while another
                // test or the exit time holds it back.
                shared.parameters[test.parameter] = 0;
                triggered = true;
            }
            // A flag that stays set would otherwise start its state again in every frame.
            if (transitions == &layer->fromAny && transition.target == playing.back().state && !triggered) continue;
            Enter(transition.target, 0, transition.fade);
            return;
        }
    }
}

bool LayerPlayer::IsDue(const AnimatorController::Transition& transition, const Shared& shared) const {
    // The time is not wrapped, so a loop with an exit of 0.75 stays due in later rounds as well.
    if (transition.exit && NormalizedTime() < *transition.exit) return false;
    return std::ranges::all_of(transition.tests, [&](const AnimatorController::Test& test) {
        return test.comparison.Holds(shared.parameters[test.parameter], test.value);
    });
}

std::optional<LayerPlayer::Stretch> LayerPlayer::Advance(float seconds, const Shared& shared) {
    const float from = NormalizedTime();
    for (Playing& entry : playing) {
        entry.time += seconds * RateOf(layer->states[entry.state], shared);
        if (entry.presence < 1) entry.presence = Clamp01(entry.presence + std::abs(seconds) / entry.fadeSeconds);
    }
    const auto covering = std::ranges::find(playing.rbegin(), playing.rend(), 1.f, &Playing::presence);
    // With presences 1, 1 and 0.4, the second entry hides the first, which is dropped. The search
    // always finds an entry, because the oldest has presence 1.
    playing.erase(playing.begin(), covering.base() - 1);

    const bool fresh = std::exchange(playing.back().fresh, false);
    if (Current().points.empty()) return std::nullopt;
    const Blend blend = BlendOf(Current(), shared);
    return Stretch{blend.share > 0.5f ? blend.second : blend.first, from, NormalizedTime(), Current().loop, fresh};
}

void LayerPlayer::Pose(Rig& rig, const Shared& shared) const {
    if (weight <= 0) return;
    float uncovered = 1;
    for (auto entry = playing.rbegin(); entry != playing.rend(); ++entry) {
        // Goes from newest to oldest, each taking its part of what is left. Presences 1, 0.5 and
        // 0.4, oldest first, give shares 0.3, 0.3 and 0.4.
        const float share = uncovered * entry->presence;
        uncovered -= share;
        const State& state = layer->states[entry->state];
        // An empty state still uses up its share, so the layers below show through by that much.
        if (state.points.empty()) continue;
        const float time = state.loop ? Repeat(entry->time, 1) : Clamp01(entry->time);
        const auto use = [&](int clip, float part) {
            if (part <= 0) return;
            const float seconds = time * shared.clipLengths[clip];
            // An additive clip goes straight onto the value, so the layer's weight is applied
            // here. For the others `FinishLayer` applies it, once the clips are mixed.
            layer->additive ? rig.Add(clip, seconds, part * weight, mask) : rig.Mix(clip, seconds, part, mask);
        };
        const Blend blend = BlendOf(state, shared);
        use(blend.first, share * (1 - blend.share));
        use(blend.second, share * blend.share);
    }
    rig.FinishLayer(weight);
}

}  // namespace qm
