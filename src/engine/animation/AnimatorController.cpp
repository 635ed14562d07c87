/*
 * Turns YAML data into lists of parameters, clips and layers that refer to each other by index, so
 * playback needs no name lookups. The constructor lays the given data over the source of the
 * controller it extends, then reads parameters, clips, layers and events in that order, because
 * each step looks up names that the earlier ones stored. The clip list also grows while states are
 * read, since a state may name a clip that the clips section lacks. A name that cannot be resolved
 * is reported against its place in the source.
 */
#include "engine/animation/AnimatorController.h"

namespace qm {
namespace {

constexpr float kUsualFade = 0.15f;

// Searches in order, so the first of two equal names wins. The index stays right when the list
// grows later, as the clip list does, where a pointer would not.
template <class T>
std::optional<int> IndexOf(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

// An absent key reads as an empty section, so callers can chain lookups and loop over entries
// without checks. The empty value is static because the result is a reference that outlives the
// call.
const Data& Section(const Data& data, std::string_view key) {
    static const Data nothing;
    const Data* section = data.Find(key);
    return section ? *section : nothing;
}

std::shared_ptr<AnimatorController> LoadController(const ResourceFile& file) {
    return std::make_shared<AnimatorController>(file.ReadYaml());
}

const ResourceFormat kControllers = ResourceFormat::Of<AnimatorController>(".animator.yaml", LoadController);

}  // namespace

// Only 'call' is required. Without 'at' the event sits at 0, the beginning of the clip.
void AnimationEvent::Describe(Fields<AnimationEvent>& fields) {
    fields.Add("at", &AnimationEvent::at);
    fields.Require("call", &AnimationEvent::operation);
    fields.Add("with", &AnimationEvent::argument);
}

AnimatorController::AnimatorController(const Data& given) {
    given.AllowOnly({"extends", "model", "parameters", "clips", "events", "states", "any", "layers"});
    if (const Data* base = given.Find("extends")) {
        // The base's source already has its own base worked in, so a chain of any depth resolves
        // one step at a time.
        source = Resources::Require<AnimatorController>(base->Text(), *base)->source;
    }
    source.Merge(given);
    model = source.Get("model", model);
    ReadParameters(Section(source, "parameters"));
    ReadClips(Section(source, "clips"));
    // The top level of the source is itself read as layer 0, the layer that the animator's calls
    // use by default. Those under 'layers' follow from 1.
    layers.push_back(ReadLayer(source));
    for (const auto& [name, data] : Section(source, "layers").Entries()) {
        data.AllowOnly({"states", "any", "mask", "weight", "additive"});
        layers.push_back(ReadLayer(data));
    }
    ReadEvents(Section(source, "events"));
}

std::optional<int> AnimatorController::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }
std::optional<int> AnimatorController::FindClip(std::string_view name) const { return IndexOf(clips, name); }
std::optional<int> AnimatorController::Layer::FindState(std::string_view state) const { return IndexOf(states, state); }

void AnimatorController::ReadParameters(const Data& data) {
    for (const auto& [name, value] : data.Entries()) {
        const bool isTrigger = value.Text() == "trigger";
        const bool isOff = isTrigger || value.Text() == "false";
        // All parameters are kept as floats: 'trigger' and 'false' start at 0, 'true' at 1, and
        // '0.5' at 0.5. Only the trigger is marked, so that a transition can reset it.
        parameters.push_back({name, isOff ? 0 : value.Text() == "true" ? 1 : value.As<float>(), isTrigger});
    }
}

void AnimatorController::ReadClips(const Data& data) {
    for (const auto& [name, clip] : data.Entries()) {
        const int index = MentionClip(name, clip);
        clips[index].own = clip.IsMap() ? AnimationClip::Read(clip) : clip.As<Asset<AnimationClip>>();
    }
}

void AnimatorController::ReadEvents(const Data& data) {
    for (const auto& [name, list] : data.Entries()) {
        // Events are read after the layers, so a clip that only a state names is found here too.
        const std::optional<int> clip = FindClip(name);
        if (!clip) list.Fail("no state plays a clip '{}'", name);
        ReadInto(list, clips[*clip].events);
        for (const AnimationEvent& event : clips[*clip].events) {
            if (event.at < 0 || event.at > 1) list.Fail("'at' is a share of the clip's length, from 0 to 1");
        }
    }
}

AnimatorController::Layer AnimatorController::ReadLayer(const Data& data) {
    Layer layer;
    layer.mask = data.Get("mask", layer.mask);
    layer.weight = data.Get("weight", layer.weight);
    layer.additive = data.Get("additive", layer.additive);

    // Without 'states', each entry of 'clips' becomes a state of the same name. Layers under
    // 'layers' may not have 'clips', so they must list their states.
    const Data& states = data.Find("states") ? data.At("states") : Section(data, "clips");
    if (states.Entries().empty()) data.Fail("a layer needs 'states'");
    for (const auto& [name, state] : states.Entries()) layer.states.push_back({name});
    // A state made from 'clips' has no section of its own. It gets the defaults: it plays the clip
    // of its name once, at normal speed.
    for (State& state : layer.states) ReadState(Section(Section(data, "states"), state.name), state);
    // A transition's fade defaults to its target's, so all states come first.
    for (State& state : layer.states) {
        const Data& written = Section(Section(data, "states"), state.name);
        for (const auto& [target, way] : Section(written, "to").Entries()) {
            state.transitions.push_back(ReadTransition(target, way, layer));
        }
        // 'then' goes in last. Playback takes the first transition that is due, so an entry of
        // 'to' that is due in the same check wins.
        if (const Data& then = Section(written, "then"); !then.IsNull()) {
            state.transitions.push_back(ReadTransition(then.Text(), Data(Data::Kind::Null, {}, then.location), layer));
        }
    }
    for (const auto& [target, way] : Section(data, "any").Entries()) {
        layer.fromAny.push_back(ReadTransition(target, way, layer));
    }
    return layer;
}

void AnimatorController::ReadState(const Data& data, State& state) {
    data.AllowOnly({"clip", "blend", "clips", "loop", "speed", "speedBy", "fadeIn", "to", "then"});
    if (const Data* blend = data.Find("blend")) {
        state.blendParameter = RequireParameter(blend->Text(), *blend);
        for (const auto& [name, at] : data.At("clips").Entries()) {
            // A point without a position is left out, and its clip is not added to the list on its
            // account.
            if (!at.IsNull()) state.points.push_back({MentionClip(name, at), at.As<float>()});
        }
        // Playback finds the neighbours of the parameter's value by binary search, which needs the
        // points in ascending order.
        std::ranges::sort(state.points, {}, &BlendPoint::at);
    } else if (const std::string clip = data.Get("clip", state.name); clip != "none") {
        // Without 'clip', the clip has the state's own name. The word 'none' leaves the points
        // empty, which makes an empty state.
        state.points.push_back({MentionClip(clip, data)});
    }
    if (const Data* by = data.Find("speedBy")) state.speedParameter = RequireParameter(by->Text(), *by);
    // A blend loops unless told otherwise; a plain state plays once unless told otherwise.
    state.loop = data.Get("loop", state.blendParameter.has_value());
    state.speed = data.Get("speed", state.speed);
    if (const Data* fade = data.Find("fadeIn")) state.fadeIn = fade->As<float>();
}

AnimatorController::Transition AnimatorController::ReadTransition(const std::string& target, const Data& data,
                                                                  const Layer& layer) const {
    const std::optional<int> index = layer.FindState(target);
    if (!index) data.Fail("this layer has no state '{}'", target);
    // For a target with a 'fadeIn' of 0.4 the fade is 0.4, for one without it 0.15; a 'fade' on
    // the transition itself overrides both.
    Transition transition{.target = *index, .fade = layer.states[*index].fadeIn.value_or(kUsualFade)};
    // In the short form the value is the condition itself: one test, or a list of tests that must
    // all hold. The map form keeps them under 'if'.
    const Data& tests = data.IsMap() ? Section(data, "if") : data;
    if (data.IsMap()) {
        data.AllowOnly({"if", "exit", "fade"});
        transition.exit = data.Get("exit", transition.exit);
        transition.fade = data.Get("fade", transition.fade);
    }
    for (const Data& test : tests.IsScalar() ? std::vector{tests} : tests.Items()) {
        transition.tests.push_back(ReadTest(test));
    }
    // With no tests and no exit time it would be due at once. An exit of 1 lets the state play
    // through first.
    if (transition.tests.empty() && !transition.exit) transition.exit = 1;
    return transition;
}

AnimatorController::Test AnimatorController::ReadTest(const Data& data) const {
    const Comparison comparison = Comparison::Parse(data);
    // A comparison without a right side is given 0 to compare with. Otherwise the text is wrapped
    // with the original location, so that a bad number is reported where it was written.
    const float value =
        comparison.right.empty() ? 0 : Data(Data::Kind::Text, comparison.right, data.location).As<float>();
    return {RequireParameter(comparison.left, data), comparison, value};
}

int AnimatorController::RequireParameter(std::string_view name, const Data& blame) const {
    const std::optional<int> index = FindParameter(name);
    if (!index) blame.Fail("there is no parameter '{}'", name);
    return *index;
}

int AnimatorController::MentionClip(const std::string& name, const Data& mention) {
    // Only the first mention is kept, so a later fault about the clip can point to that place.
    // Naming it again just gives the same index.
    if (!FindClip(name)) clips.push_back({.name = name, .mention = Data(Data::Kind::Null, {}, mention.location)});
    return *FindClip(name);
}

void Codec<Asset<AnimatorController>>::Read(const Data& data, Asset<AnimatorController>& controller,
                                            const ReadContext&) {
    controller =
        data.IsMap() ? MakeAsset<AnimatorController>(data) : Resources::Require<AnimatorController>(data.Text(), data);
}

}  // namespace qm
