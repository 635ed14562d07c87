// Plays one layer of an animator: its current state, the states that are fading out, and the transitions.
#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"

namespace qm {

class LayerPlayer {
public:
    /// What the layers of one animator share, in the order of the controller's lists.
    struct Shared {
        std::vector<float> parameters;
        std::vector<float> clipLengths;
    };
    /// The stretch of a clip that one step covered, in normalised time.
    struct Stretch {
        /// The normalised times at which it passes this share of the clip.
        std::vector<float> PassesOf(float at) const;

        int clip = 0;
        float from = 0;
        float to = 0;
        bool loops = false;
        /// Only the first step of a state covers its own beginning.
        bool includesFrom = false;
    };

    /// Transitions with an exit time are looked at after a step, and the others before it.
    enum class Due { Untimed, Timed };

    explicit LayerPlayer(const AnimatorController::Layer& layer) : weight(layer.weight), layer(&layer), playing(1) {}

    const AnimatorController::State& Current() const { return layer->states[playing.back().state]; }
    float NormalizedTime() const { return playing.back().time; }
    bool IsFading() const { return playing.size() > 1; }

    void Enter(int state, float normalizedTime, float fadeSeconds);
    /// Takes the first transition that is due, which uses up its triggers.
    void FollowTransitions(const AnimatorController& controller, Shared& shared, Due kind);
    /// Gives what the current state's weightiest clip went through; nothing for an empty state.
    std::optional<Stretch> Advance(float seconds, const Shared& shared);
    void Pose(Rig& rig, const Shared& shared) const;

    float weight;
    std::vector<bool> mask;

private:
    struct Playing {
        int state = 0;
        float time = 0;
        /// How far it has covered the states before it, from 0 to 1.
        float presence = 1;
        float fadeSeconds = 0;
        bool fresh = true;
    };

    bool IsDue(const AnimatorController::Transition& transition, const Shared& shared) const;

    const AnimatorController::Layer* layer;
    /// The last is the current state.
    std::vector<Playing> playing;
};

}  // namespace qm
