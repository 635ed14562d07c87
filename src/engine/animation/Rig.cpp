/*
 * Binds the tracks of all clips to a flat list of channels, one for each animated property of an
 * object, and blends values in them. A frame runs in a fixed order: `Begin` resets the channels to
 * rest, each layer in turn calls `Mix` and then `FinishLayer`, or `Add`, and `Write` puts the
 * results on the objects. Mixing gathers one layer's clips apart from the value built up by the
 * layers below. Masks and bindings use channel indexes, so they hold only for the rig they were
 * made with.
 */
#include "engine/animation/Rig.h"

namespace qm {
namespace {

using Property = AnimationTrack::Property;

Vec4 ToNumbers(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// The quaternion's constructor takes w first, while the vector keeps it last. Blended numbers lose
// unit length, so it is restored here.
Quat ToRotation(Vec4 numbers) { return glm::normalize(Quat(numbers.w, numbers.x, numbers.y, numbers.z)); }

Vec4 RestOf(const Object& object, Property property) {
    if (property == Property::Rotation) return ToNumbers(object.LocalRotation());
    return {property == Property::Position ? object.LocalPosition() : object.LocalScale(), 0};
}

// Compares the exact type and gives the first match. A null type matches nothing, which suits
// tracks that have no component.
Ref<Component> ComponentOn(const Object& object, const ComponentType* type) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (&object.ComponentAt(i).Type() == type) return object.ComponentAt(i);
    }
    return nullptr;
}

Data Blame(const AnimationTrack& track) { return Data(Data::Kind::Null, {}, track.location); }

}  // namespace

Rig::Rig(Object& root, std::vector<Asset<AnimationClip>> all) : clips(std::move(all)) {
    for (const Asset<AnimationClip>& clip : clips) {
        // One list per clip, even if it stays empty, so that a clip's index also finds its
        // bindings. They point into the clips' tracks, which the rig's own list of clips keeps
        // loaded.
        std::vector<Binding>& bound = bindings.emplace_back();
        for (const AnimationTrack& track : clip->tracks) {
            if (const std::optional<size_t> channel = Bind(root, track)) bound.push_back({&track, *channel});
        }
    }
}

std::optional<size_t> Rig::Bind(Object& root, const AnimationTrack& track) {
    const AnimationTrack::Target& target = track.target;
    const auto known = std::ranges::find(channels, target, &Channel::target);
    if (known != channels.end()) return known - channels.begin();

    // A track with a source location was written by hand, so a wrong name in it is a fault. Others
    // may name objects that this model lacks, and are passed over.
    const bool isWritten = track.location.file != nullptr;
    const Ref<Object> object = target.object == "." ? Ref(root) : root.FindBelow(target.object);
    if (!object && isWritten) Blame(track).Fail("there is no '{}' below '{}'", target.object, root.Name());
    if (!object) return std::nullopt;
    if (target.component && !ComponentOn(*object, target.component)) {
        Blame(track).Fail("'{}' has no {}", target.object, target.component->fields().TypeName());
    }
    const size_t channel = AddChannel(*object, target);
    if (!isWritten) HoldAncestors(root, *object);
    return channel;
}

size_t Rig::AddChannel(Object& object, const AnimationTrack::Target& target) {
    // Compares the object rather than its name, so two targets that lead to the same object share
    // a channel instead of overwriting each other.
    const auto same = std::ranges::find_if(channels, [&](const Channel& channel) {
        return channel.object == &object && channel.target.property == target.property &&
               channel.target.field == target.field;
    });
    if (same != channels.end()) return same - channels.begin();
    channels.push_back({target, object, ComponentOn(object, target.component), RestOf(object, target.property)});
    return channels.size() - 1;
}

// The game turns bones after animation. One that no clip turns must be put back too, or the turns would add up.
void Rig::HoldAncestors(const Object& root, Object& bone) {
    // Starts at the bone itself, which may have only a position track, and stops below the root.
    // The bone must be the root or lie below it, or the walk would never meet its end.
    for (Ref<Object> above = bone; above != &root; above = above->Parent()) {
        AddChannel(*above, {above->Name(), Property::Rotation});
    }
}

std::vector<bool> Rig::MaskOf(Object& root, const std::vector<std::string>& objects) const {
    // Without names the mask lets every channel through. It has one entry per channel, so it must
    // be made after all clips are bound.
    std::vector<bool> mask(channels.size(), objects.empty());
    for (const std::string& name : objects) {
        const Ref<Object> top = root.FindBelow(name);
        if (!top) throw ContentError(Format("a layer's mask names '{}', which is not below '{}'", name, root.Name()));
        for (size_t i = 0; i < channels.size(); ++i) mask[i] = mask[i] || channels[i].object->IsWithin(*top);
    }
    return mask;
}

void Rig::Begin() {
    for (Channel& channel : channels) {
        channel.value = channel.rest;
        // A channel that is not part of the pose starts without a value, so `Write` leaves its
        // target alone unless some clip sets it.
        channel.hasValue = channel.IsPose();
    }
}

void Rig::Mix(int clip, float seconds, float share, const std::vector<bool>& mask) {
    for (const auto& [track, index] : bindings[clip]) {
        if (!mask[index]) continue;
        Channel& channel = channels[index];
        const Vec4 sample = track->Sample(seconds);
        const Vec4 near = channel.mixedShare > 0 ? channel.mixed : channel.value;
        // A quaternion and its negative are the same rotation, but summed with opposite signs they
        // cancel out. Each sample is therefore turned towards the mix so far or, for the first,
        // towards the value below.
        channel.mixed += sample * (channel.IsRotation() && dot(sample, near) < 0 ? -share : share);
        channel.mixedShare += share;
    }
}

void Rig::FinishLayer(float weight) {
    for (Channel& channel : channels) {
        if (channel.mixedShare <= 0) continue;
        const float share = std::exchange(channel.mixedShare, 0);
        // Divides by the share that really reached this channel. If only one clip, with share
        // 0.25, moves it to 8 over a value of 4, the mix is 2 / 0.25 = 8 and the result at full
        // weight 4 + 4 * 0.25 = 5.
        Vec4 mixed = std::exchange(channel.mixed, {}) / share;
        if (channel.IsRotation()) mixed = Normalized(dot(mixed, channel.value) < 0 ? -mixed : mixed);
        // Without an earlier value there is nothing to blend from, so the mix is taken whole. The
        // exchange stands first so that it runs in either case and marks the channel as set.
        const bool replaces = !std::exchange(channel.hasValue, true) || share * weight >= 1;
        channel.value = replaces ? mixed : LerpUnclamped(channel.value, mixed, share * weight);
    }
}

void Rig::Add(int clip, float seconds, float weight, const std::vector<bool>& mask) {
    for (const auto& [track, index] : bindings[clip]) {
        if (!mask[index]) continue;
        Channel& channel = channels[index];
        // What is added is the change since the clip's first frame: a position that went from 1 to
        // 3 adds 1 at weight 0.5. A clip at its beginning adds nothing.
        const Vec4 first = track->Sample(0);
        const Vec4 now = track->Sample(seconds);
        if (channel.IsRotation()) {
            const Quat turn = glm::conjugate(ToRotation(first)) * ToRotation(now);
            // The turn is multiplied on the right, so it happens about the object's own axes as
            // the layers below have left them.
            channel.value = ToNumbers(ToRotation(channel.value) * Lerp(kNoRotation, turn, weight));
        } else {
            channel.value += (now - first) * weight;
        }
    }
}

void Rig::Write() {
    for (const Channel& channel : channels) {
        Object* object = channel.object.Get();
        // Skips objects that have gone since binding, and channels that no layer gave a value.
        if (!object || !channel.hasValue) continue;
        switch (channel.target.property) {
            case Property::Position:
                object->SetLocalPosition(Vec3(channel.value));
                break;
            case Property::Rotation:
                object->SetLocalRotation(ToRotation(channel.value));
                break;
            case Property::Scale:
                object->SetLocalScale(Vec3(channel.value));
                break;
            case Property::Active:
                // Blending can give a number between off and on; the object is active above one
                // half.
                object->SetActive(channel.value.x > 0.5f);
                break;
            case Property::Field:
                if (channel.component &&
                    !channel.target.field->SetNumbers(channel.component->Record(), channel.value)) {
                    throw ContentError(Format("the field '{}' cannot be animated", channel.target.field->name));
                }
        }
    }
}

}  // namespace qm
