/*
 * Reads clips from data and works out the value of a track at a given time. For each property of
 * each object, Read finds the target, fills the track's keys and stretches the clip to the last of
 * them. Every kind of value is kept as a Vec4, so Sample needs to know only whether a track is
 * stepped or in angles. Sample relies on what ReadKeys enforces: at least one key, times that do
 * not go back, and lists of equal length.
 */
#include "engine/animation/AnimationClip.h"

namespace qm {
namespace {

using Property = AnimationTrack::Property;

AnimationTrack::Target ReadTarget(const std::string& object, const std::string& what, const Data& blame) {
    if (what == "position") return {object, Property::Position};
    if (what == "rotation") return {object, Property::Rotation};
    if (what == "scale") return {object, Property::Scale};
    if (what == "active") return {object, Property::Active};
    const std::vector<std::string_view> names = Split(what, '.');
    // Exactly two names are needed, as in Component.field. Any other count, an unknown component
    // and an unknown field all end in the same failure.
    const ComponentType* type = names.size() == 2 ? ComponentType::Named(names[0]) : nullptr;
    const Field* field = type ? type->fields().Find(names[1]) : nullptr;
    if (!field) blame.Fail("'{}' is not position, rotation, scale, active or a Component.field", what);
    return {object, Property::Field, type, field};
}

bool IsFlag(const Data& data) { return data.IsScalar() && (data.Text() == "true" || data.Text() == "false"); }

Vec4 ReadNumbers(const Data& data) {
    if (IsFlag(data)) return Vec4(data.As<bool>() ? 1 : 0);
    // Text that parses as a number is one; other text is read as a colour.
    if (!data.IsList()) return ParseNumber<float>(data.Text()) ? Vec4(data.As<float>()) : data.As<Color>().ToVector();
    // Must come before the loop, which writes into four places.
    if (data.Items().size() > 4) data.Fail("a value has four numbers at most");
    // What a short list leaves out keeps these values: [1, 0, 0] becomes 1, 0, 0, 1.
    Vec4 numbers{0, 0, 0, 1};
    for (int i = 0; const Data& item : data.Items()) numbers[i++] = item.As<float>();
    return numbers;
}

void ReadKeys(const Data& keys, AnimationTrack& track) {
    if (keys.Items().empty()) keys.Fail("a track needs a key");
    for (const Data& key : keys.Items()) {
        const std::vector<Data>& parts = key.Items();
        if (parts.size() != 2 && parts.size() != 3) key.Fail("a key is [seconds, value] or [seconds, value, ease]");
        const auto time = parts[0].As<float>();
        // Equal times are allowed and make a jump: from that time on, the later of the two keys
        // counts.
        if (!track.times.empty() && time < track.times.back()) key.Fail("keys must be in order of time");
        track.times.push_back(time);
        track.values.push_back(ReadNumbers(parts[1]));
        track.eases.push_back(parts.size() == 3 ? parts[2].As<Ease>() : Ease::Linear);
        track.stepped = IsFlag(parts[1]);
    }
}

std::shared_ptr<AnimationClip> LoadClip(const ResourceFile& file) {
    return std::make_shared<AnimationClip>(std::move(*AnimationClip::Read(file.ReadYaml())));
}

const ResourceFormat kClips = ResourceFormat::Of<AnimationClip>(".clip.yaml", LoadClip);

}  // namespace

Vec4 AnimationTrack::Sample(float seconds) const {
    // The index of the first key after `seconds`. With keys at 0, 1 and 3, time 1 gives 2, so the
    // key at 1 is the one in force.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(times, seconds) - times.begin());
    // Before the first key its value holds, and after the last key that one's does.
    Vec4 value = values[next == 0 ? 0 : next - 1];
    if (next > 0 && next < times.size() && !stepped) {
        // The two times differ even where keys coincide, for the first is not after `seconds` and
        // the second is. Between keys at 1 and 3, time 1.5 gives 0.25.
        const float share = InverseLerp(times[next - 1], times[next], seconds);
        // The ease belongs to the key being approached. Unclamped, so an ease may overshoot the
        // key's value.
        value = LerpUnclamped(value, values[next], eases.empty() ? share : Evaluate(eases[next], share));
    }
    // Tracks that hold quaternions are done here. Angles are turned into one only after they have
    // been interpolated.
    if (!inAngles) return value;
    const Quat rotation = Euler(Vec3(value));
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Asset<AnimationClip> AnimationClip::Read(const Data& data) {
    data.AllowOnly({"length", "tracks"});
    Asset<AnimationClip> clip = MakeAsset<AnimationClip>();
    const Data objects = data.Get("tracks", Data());
    for (const auto& [object, properties] : objects.Entries()) {
        for (const auto& [what, keys] : properties.Entries()) {
            AnimationTrack track{.target = ReadTarget(object, what, keys), .location = keys.location};
            track.inAngles = track.target.property == Property::Rotation;
            ReadKeys(keys, track);
            // ReadKeys has refused an empty track, so there is a last time.
            clip->length = std::max(clip->length, track.times.back());
            clip->tracks.push_back(std::move(track));
        }
    }
    // A length given in the file wins, even over later keys: with last keys at 1.5 and 2 it is 2
    // unless the file says otherwise.
    clip->length = data.Get("length", clip->length);
    return clip;
}

}  // namespace qm
