// The states, transitions and layers of an animator, from an ".animator.yaml" file: see docs/animation.md.
// It names its clips, so one controller serves every model that has clips of those names.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Comparison.h"

namespace qm {

struct AnimationEvent {
    static void Describe(Fields<AnimationEvent>& fields);

    /// A share of the clip's length.
    float at = 0;
    std::string operation;
    Data argument;
};

/// Parameters, clips and states refer to each other by their places in these lists.
class AnimatorController {
public:
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };
    struct Clip {
        std::string name;
        /// Empty for one that comes from the model.
        Asset<AnimationClip> own;
        std::vector<AnimationEvent> events;
        /// Where it is first named.
        Data mention;
    };
    struct Test {
        int parameter = 0;
        Comparison comparison;
        float value = 0;
    };
    struct Transition {
        int target = 0;
        std::vector<Test> tests;
        /// The normalised time before which it is not taken.
        std::optional<float> exit;
        float fade = 0;
    };
    struct BlendPoint {
        int clip = 0;
        float at = 0;
    };
    struct State {
        std::string name;
        /// One for a plain state and none for an empty one.
        std::vector<BlendPoint> points;
        std::optional<int> blendParameter;
        std::optional<int> speedParameter;
        float speed = 1;
        std::optional<float> fadeIn;
        bool loop = false;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::optional<int> FindState(std::string_view state) const;

        std::vector<State> states;
        std::vector<Transition> fromAny;
        /// The objects that it moves, each with all below it; everything when empty.
        std::vector<std::string> mask;
        float weight = 1;
        bool additive = false;
    };

    /// Throws a `ContentError` for a wrong source.
    explicit AnimatorController(const Data& given);

    std::optional<int> FindParameter(std::string_view name) const;
    std::optional<int> FindClip(std::string_view name) const;

    std::string model;
    std::vector<Parameter> parameters;
    std::vector<Clip> clips;
    std::vector<Layer> layers;

private:
    void ReadParameters(const Data& data);
    void ReadClips(const Data& data);
    void ReadEvents(const Data& data);
    Layer ReadLayer(const Data& data);
    void ReadState(const Data& data, State& state);
    Transition ReadTransition(const std::string& target, const Data& data, const Layer& layer) const;
    Test ReadTest(const Data& data) const;
    int RequireParameter(std::string_view name, const Data& blame) const;
    int MentionClip(const std::string& name, const Data& mention);

    /// With what it extends worked in.
    Data source;
};

/// Content writes a path, or the controller in place.
template <>
struct Codec<Asset<AnimatorController>> {
    static void Read(const Data& data, Asset<AnimatorController>& controller, const ReadContext&);
};

}  // namespace qm
