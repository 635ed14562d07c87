// Poses the objects at and below its own from clips, each frame before `LateUpdate`: see docs/animation.md.
// Disabling it pauses it; deactivating its object sends it back to its first states and values.
// A state or parameter that the controller lacks is reported as a fault, and the call does nothing.
#pragma once

#include "engine/animation/LayerPlayer.h"

namespace qm {

class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    const Asset<AnimatorController>& Controller() const { return controller; }
    /// The objects' poses now become their rest. Throws a `ContentError` when a clip is missing.
    void SetController(Asset<AnimatorController> value);

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float LayerWeight(int layer) const { return layers.at(layer).weight; }
    void SetLayerWeight(int layer, float weight);

    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }

    /// At once, or over the state's `fadeIn`. Without a time, the current state plays on if it is this one.
    void Play(std::string_view state, int layer = 0, std::optional<float> normalizedTime = {});
    void CrossFade(std::string_view state, float seconds, int layer = 0, std::optional<float> normalizedTime = {});

    bool HasState(std::string_view state, int layer = 0) const;
    /// During a transition, the state that it leads to. Empty when there is no such layer.
    std::string_view CurrentState(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const { return CurrentState(layer) == state; }
    /// How many times over the current state has played. It goes on rising beyond 1.
    float NormalizedTime(int layer = 0) const { return HasLayer(layer) ? layers[layer].NormalizedTime() : 0; }
    bool IsInTransition(int layer = 0) const { return HasLayer(layer) && layers[layer].IsFading(); }
    /// In seconds; 0 when the controller has no such clip.
    float ClipLength(std::string_view clip) const;

    /// For this animator alone, until `owner` is gone. `at` is a share of the clip's length. False without the clip.
    bool AddEvent(std::string_view clip, float at, const Tracked* owner, std::function<void()> handler);

    /// Moves on by this long and poses the objects, as each frame does.
    void Advance(float seconds);

private:
    struct Event {
        int clip;
        float at;
        Ref<const Tracked> owner;
        std::function<void()> handler;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate();

    bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(layers); }
    Asset<AnimationClip> LoadClip(const AnimatorController::Clip& clip, const AnimatorController& from) const;
    void Rewind();
    void CallOperation(const AnimationEvent& event) const;
    void CollectEvents(const LayerPlayer::Stretch& stretch, std::vector<Event>& due) const;
    std::optional<int> ParameterNamed(std::string_view name) const;
    void ReportMissing(std::string_view kind, std::string_view name) const;

    std::string model;
    Asset<AnimatorController> controller;
    float speed = 1;
    bool unscaledTime = false;
    bool callsOperations = true;

    std::shared_ptr<Rig> rig;
    LayerPlayer::Shared shared;
    std::vector<LayerPlayer> layers;
    std::vector<Event> events;
};

}  // namespace qm
