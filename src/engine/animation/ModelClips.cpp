// Lets "Models/Soldier#Walk" load as a clip.
#include "engine/animation/AnimationClip.h"
#include "engine/render/Model.h"

namespace qm {
namespace {

AnimationTrack::Property Convert(Model::Channel::Property property) {
    if (property == Model::Channel::Property::Position) return AnimationTrack::Property::Position;
    if (property == Model::Channel::Property::Rotation) return AnimationTrack::Property::Rotation;
    return AnimationTrack::Property::Scale;
}

AnimationTrack Convert(const Model::Channel& channel) {
    // The track gets no location here. `Rig::Bind` goes by the location's file: a track with one
    // must find its object, while one without is skipped when the object is absent.
    AnimationTrack track{{channel.node, Convert(channel.property)}, channel.times, channel.values};
    track.stepped = channel.stepped;
    // Only a quaternion means the same with all its signs turned; a position or scale would
    // change.
    if (channel.property != Model::Channel::Property::Rotation) return track;
    // Of a rotation's two quaternions, the one nearer to the last key gives the short way round.
    for (size_t i = 1; i < track.values.size(); ++i) {
        // Each key is compared with the one before as already corrected, so a flip carries on:
        // with signs +, -, -, both the second and the third are turned.
        if (dot(track.values[i - 1], track.values[i]) < 0) track.values[i] = -track.values[i];
    }
    return track;
}

std::shared_ptr<AnimationClip> LoadFromModel(const ResourceFile& file) {
    // The path names the model and the fragment the animation in it. The first animation of that
    // name is taken; with none, the result is null.
    const Asset<Model> model = Resources::Require<Model>(file.path);
    const auto found = std::ranges::find(model->animations, file.fragment, &Model::Animation::name);
    if (found == model->animations.end()) return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    clip->length = found->length;
    for (const Model::Channel& channel : found->channels) clip->tracks.push_back(Convert(channel));
    return clip;
}

const ResourceFormat kInBinary = ResourceFormat::Inside<AnimationClip>(".glb", LoadFromModel);
const ResourceFormat kInText = ResourceFormat::Inside<AnimationClip>(".gltf", LoadFromModel);

}  // namespace
}  // namespace qm
