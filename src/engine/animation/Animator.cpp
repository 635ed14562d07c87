/*
 * Plays the states of a controller on a rig and calls what is due along the way. SetController
 * builds the rig, clip lengths, events and layers together, and they must stay in step, because
 * clips, parameters and layers are found by their index in the controller. Each animation tick
 * goes through Animate to Advance, which moves and poses the layers, writes the rig and then runs
 * the events. A state, layer or parameter that is asked for but missing is logged and the call has
 * no other effect, so game code carries on.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/Ticker.h"

namespace qm {

QM_COMPONENT(Animator);

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("model", &Animator::model);
    fields.Add("controller", &Animator::Controller, &Animator::SetController);
    fields.Add("speed", &Animator::speed);
    fields.Add("unscaledTime", &Animator::unscaledTime);
    fields.Add("callsOperations", &Animator::callsOperations);
}

// Everything of the old controller goes first, so a null value, or a clip that cannot be loaded,
// leaves the animator with none. Handlers added through AddEvent go too and have to be added
// again.
void Animator::SetController(Asset<AnimatorController> value) {
    rig.reset();
    layers.clear();
    events.clear();
    controller = nullptr;
    if (!value) return;

    std::vector<Asset<AnimationClip>> clips;
    // Loaded in the controller's order, so that position i in `clips` matches clip i when the
    // lengths are taken below.
    for (const AnimatorController::Clip& clip : value->clips) clips.push_back(LoadClip(clip, *value));
    rig = std::make_shared<Rig>(Owner(), clips);
    // Has to precede the loops below: AddEvent looks the clip up in `controller`, and `value` is
    // empty after the move.
    controller = std::move(value);
    shared.clipLengths.clear();
    for (int index = 0; const AnimatorController::Clip& clip : controller->clips) {
        shared.clipLengths.push_back(clips[index++]->length);
        for (const AnimationEvent& event : clip.events) {
            AddEvent(clip.name, event.at, this, [this, event] { CallOperation(event); });
        }
    }
    for (const AnimatorController::Layer& layer : controller->layers) {
        layers.emplace_back(layer).mask = rig->MaskOf(Owner(), layer.mask);
    }
    // Comes last because it needs the finished layers and the controller's parameters.
    Rewind();
}

// The clip's own keys come first, then the animator's model, then the controller's. A model
// "Models/Soldier" and a clip "Walk" ask for "Models/Soldier#Walk".
Asset<AnimationClip> Animator::LoadClip(const AnimatorController::Clip& clip, const AnimatorController& from) const {
    if (clip.own) return clip.own;
    const std::string& source = model.empty() ? from.model : model;
    if (source.empty()) clip.mention.Fail("there is no clip '{}', and no model to take it from", clip.name);
    return Resources::Require<AnimationClip>(Format("{}#{}", source, clip.name), clip.mention);
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) {
        layers[layer].weight = Clamp01(weight);
    } else {
        ReportMissing("layer", std::to_string(layer));
    }
}

float Animator::GetFloat(std::string_view name) const {
    const std::optional<int> index = ParameterNamed(name);
    return index ? shared.parameters[*index] : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const std::optional<int> index = ParameterNamed(name)) shared.parameters[*index] = value;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    const AnimatorController::Layer* plan = HasState(state, layer) ? &controller->layers[layer] : nullptr;
    // A state that does not exist still goes on to CrossFade with a fade of 0, which reports it
    // there, and once only.
    CrossFade(state, plan ? plan->states[*plan->FindState(state)].fadeIn.value_or(0) : 0, layer, normalizedTime);
}

// Without a time, a state that is already current is left to play on. With one, even 0, it is
// entered again.
void Animator::CrossFade(std::string_view state, float seconds, int layer, std::optional<float> normalizedTime) {
    if (!HasState(state, layer)) {
        ReportMissing(Format("state on layer {} called", layer), state);
    } else if (normalizedTime || !IsInState(state, layer)) {
        layers[layer].Enter(*controller->layers[layer].FindState(state), normalizedTime.value_or(0), seconds);
    }
}

bool Animator::HasState(std::string_view state, int layer) const {
    return HasLayer(layer) && controller->layers[layer].FindState(state);
}

std::string_view Animator::CurrentState(int layer) const {
    return HasLayer(layer) ? std::string_view(layers[layer].Current().name) : "";
}

float Animator::ClipLength(std::string_view clip) const {
    const std::optional<int> index = controller ? controller->FindClip(clip) : std::nullopt;
    return index ? shared.clipLengths[*index] : 0;
}

bool Animator::AddEvent(std::string_view clip, float at, const Tracked* owner, std::function<void()> handler) {
    const std::optional<int> index = controller ? controller->FindClip(clip) : std::nullopt;
    // The place is kept between 0 and 1, so 1.5 becomes 1. For an unknown clip nothing is stored
    // and the result is false.
    if (index) events.push_back({*index, Clamp01(at), owner, std::move(handler)});
    return index.has_value();
}

// Game code runs only once the layers are done with, for it may play another state or change the controller.
void Animator::Advance(float seconds) {
    const std::shared_ptr<Rig> posed = rig;
    // The controller is set and cleared together with the rig, so this test covers the uses of
    // `*controller` below as well.
    if (!posed) return;
    std::vector<Event> due;
    posed->Begin();
    for (LayerPlayer& layer : layers) {
        // Untimed transitions are followed before the step, so the step already plays the new
        // state. Timed ones follow it, when the layer has reached its new time.
        layer.FollowTransitions(*controller, shared, LayerPlayer::Due::Untimed);
        if (const auto stretch = layer.Advance(seconds, shared)) CollectEvents(*stretch, due);
        layer.FollowTransitions(*controller, shared, LayerPlayer::Due::Timed);
        layer.Pose(*posed, shared);
    }
    // Written once, after each layer has posed, and before any handler runs, so handlers find the
    // finished pose.
    posed->Write();
    for (const Event& event : due) {
        // The owner is tested just before its own handler rather than when the events were
        // collected, since handlers earlier in the list have run in between.
        if (event.owner) Guard("An animation event", event.handler);
    }
}

void Animator::OnEnable() { Ticker<Animator, Phase::Animation, &Animator::Animate>::Join(*this); }

void Animator::OnDisable() {
    // Disabling the component alone keeps its state and parameters; only an inactive object starts
    // afresh. Rewind reads the controller, so there must be one.
    if (controller && !Owner().IsActive()) Rewind();
}

void Animator::Animate() { Advance(speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta())); }

void Animator::Rewind() {
    shared.parameters.clear();
    // Stored in the controller's order, because the index from FindParameter is used on this list.
    for (const auto& parameter : controller->parameters) shared.parameters.push_back(parameter.initial);
    for (size_t i = 0; i < layers.size(); ++i) {
        // Back to the first state at its beginning, with no fade. Weights changed through
        // SetLayerWeight are lost as well.
        layers[i].Enter(0, 0, 0);
        layers[i].weight = controller->layers[i].weight;
    }
}

void Animator::CallOperation(const AnimationEvent& event) const {
    // With `callsOperations` off, nothing is called and nothing is reported.
    if (callsOperations && !Owner().Call(event.operation, event.argument)) {
        ReportMissing("component beside it with the operation", event.operation);
    }
}

// Puts the events in the order in which the stretch meets them, by distance from its start, so it
// works in either direction. From 0.5, passes at 0.75 and 1.75 sort as 0.25 and 1.25. At equal
// distance an event at 1 precedes one at 0, and those at the same place keep the order in which
// they were added.
void Animator::CollectEvents(const LayerPlayer::Stretch& stretch, std::vector<Event>& due) const {
    std::vector<std::pair<float, const Event*>> passed;
    for (const Event& event : events) {
        if (event.clip != stretch.clip) continue;
        for (const float time : stretch.PassesOf(event.at)) passed.emplace_back(std::abs(time - stretch.from), &event);
    }
    // Where one round ends and the next begins, the end comes first.
    std::ranges::sort(passed, {},
                      [](const auto& pass) { return std::tuple(pass.first, -pass.second->at, pass.second); });
    // Copied, because a handler may change the controller, which clears `events`.
    for (const auto& [delay, event] : passed) due.push_back(*event);
}

// Without a controller each name counts as missing and is reported.
std::optional<int> Animator::ParameterNamed(std::string_view name) const {
    const std::optional<int> index = controller ? controller->FindParameter(name) : std::nullopt;
    if (!index) ReportMissing("parameter", name);
    return index;
}

void Animator::ReportMissing(std::string_view kind, std::string_view name) const {
    Log::Fault("The animator on '{}' has no {} '{}'", Owner().Path(), kind, name);
}

}  // namespace qm
