// Ties clips to the objects below a root, mixes them layer by layer, and writes the result.
#pragma once

#include "engine/animation/AnimationClip.h"

namespace qm {

class Rig {
public:
    /// The objects' poses now are their rest. Throws a `ContentError` when a written track moves nothing.
    Rig(Object& root, std::vector<Asset<AnimationClip>> clips);

    /// Which channels lie at or below these objects; all of them for an empty list.
    std::vector<bool> MaskOf(Object& root, const std::vector<std::string>& objects) const;

    /// Starts a pose from the rest.
    void Begin();
    /// Adds a clip's share to the layer being mixed. The shares of a layer come to 1 at most.
    void Mix(int clip, float seconds, float share, const std::vector<bool>& mask);
    /// Lays what was mixed over the pose.
    void FinishLayer(float weight);
    /// Adds to the pose how far the clip has moved from its first keys.
    void Add(int clip, float seconds, float weight, const std::vector<bool>& mask);
    void Write();

private:
    /// One property of one object.
    struct Channel {
        AnimationTrack::Target target;
        Ref<Object> object;
        Ref<Component> component;
        Vec4 rest;
        Vec4 value;
        Vec4 mixed;
        float mixedShare = 0;
        /// A pose always has one. A switch or a field is left alone unless a clip that plays sets it.
        bool hasValue = false;

        bool IsPose() const { return target.property < AnimationTrack::Property::Active; }
        bool IsRotation() const { return target.property == AnimationTrack::Property::Rotation; }
    };
    struct Binding {
        const AnimationTrack* track;
        size_t channel;
    };

    std::optional<size_t> Bind(Object& root, const AnimationTrack& track);
    size_t AddChannel(Object& object, const AnimationTrack::Target& target);
    void HoldAncestors(const Object& root, Object& bone);

    std::vector<Asset<AnimationClip>> clips;
    std::vector<std::vector<Binding>> bindings;
    std::vector<Channel> channels;
};

}  // namespace qm
