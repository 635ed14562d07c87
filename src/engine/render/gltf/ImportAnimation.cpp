/*
 * Turns one glTF animation into the engine's channels, one for each position, rotation or scale
 * track, mirrored along x. The property of a channel is settled before its keys are read, because
 * both the width of a value and its mirroring depend on it. Tracks of other kinds are passed over
 * and do not lengthen the animation.
 */
#include "engine/render/gltf/Import.h"

namespace qm::gltf {
namespace {

using Property = Model::Channel::Property;

/// Nothing for what the engine does not animate, such as morph weights.
std::optional<Property> PropertyAt(std::string_view path) {
    if (path == "translation") return Property::Position;
    if (path == "rotation") return Property::Rotation;
    if (path == "scale") return Property::Scale;
    return std::nullopt;
}

// Reflecting x negates a position's x and a quaternion's y and z, and leaves scale alone. The
// rotation (0, 0.6, 0, 0.8) becomes (0, -0.6, 0, 0.8).
Vec4 MirrorOf(Property property) {
    if (property == Property::Scale) return Vec4(1);
    return property == Property::Rotation ? Vec4(1, -1, -1, 1) : Vec4(-1, 1, 1, 1);
}

/// A spline keeps its keys and loses its tangents.
void ReadKeys(const Document& document, const tinygltf::AnimationSampler& sampler, Model::Channel& channel) {
    channel.stepped = sampler.interpolation == "STEP";
    channel.times = document.Numbers(sampler.input, 1);
    const std::vector<Vec4> values = document.Vectors(sampler.output, channel.property == Property::Rotation ? 4 : 3);
    const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    if (values.size() != channel.times.size() * perKey || !std::ranges::is_sorted(channel.times)) {
        document.blame.Fail("the keys of '{}' do not fit its times", channel.node);
    }
    // A spline stores in-tangent, value and out-tangent for each key, so with `perKey` 3 the
    // values are at 1, 4, 7. With `perKey` 1 the start is 0 and each entry is taken.
    for (size_t i = perKey / 2; i < values.size(); i += perKey)
        channel.values.push_back(values[i] * MirrorOf(channel.property));
}

}  // namespace

Model::Animation ImportAnimation(const Document& document, const tinygltf::Animation& source,
                                 const std::vector<std::string>& nodeNames) {
    Model::Animation animation{.name = source.name};
    if (!source.extras_json_string.empty())
        animation.extras = Data::FromJson(source.extras_json_string, document.file.file);
    for (const tinygltf::AnimationChannel& given : source.channels) {
        const std::optional<Property> property = PropertyAt(given.target_path);
        if (!property) continue;
        Model::Channel channel{document.At(nodeNames, given.target_node, "node"), *property};
        ReadKeys(document, document.At(source.samplers, given.sampler, "animation sampler"), channel);
        animation.length = std::max(animation.length, channel.times.back());
        animation.channels.push_back(std::move(channel));
    }
    return animation;
}

}  // namespace qm::gltf
