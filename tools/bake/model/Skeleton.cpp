/*
 * Builds the list of bones from a map and answers questions by index into that list. An entry can
 * only name a parent that has already been added, so a parent's index is lower than its child's
 * and the first bone is the sole root. Bindings and rest placements are read against the same
 * indices.
 */
#include "bake/model/Skeleton.h"

namespace qm::bake {

std::string OppositeName(std::string name) {
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

Skeleton::Skeleton(const Data& source) {
    for (const auto& [name, bone] : source.Entries()) Add(name, bone);
}

void Skeleton::Add(const std::string& name, const Data& source) {
    source.AllowOnly({"parent", "at", "mirror", "bend", "slides"});
    if (IndexOfName(bones, name) >= 0) source.Fail("there are two bones '{}'", name);
    Bone bone{name, kNoNode, source.Get("at", kZero), source.Get<std::optional<Vec3>>("bend", {}),
              source.Get("slides", false)};
    if (!bones.empty() || source.Find("parent")) bone.parent = Find(source.At("parent").Text(), source);
    // The root has index 0, so `<= 0` refuses a limb that starts at the root itself. With Root 0,
    // Thigh 1, Shin 2 and Foot 3 the foot passes, because its parent's parent is 1.
    if (bone.bend && (bone.parent == kNoNode || bones[bone.parent].parent <= 0)) {
        source.Fail("a bone with 'bend' needs two bones between it and the root");
    }
    bones.push_back(bone);
    if (!source.Get("mirror", false)) return;

    if (OppositeName(name) == name || bone.parent == kNoNode)
        source.Fail("a mirrored bone has a parent and ends in L or R");
    bone.name = OppositeName(name);
    // A parent with nothing on the other side is its own opposite, so both arms can hang from one
    // chest.
    bone.parent = Opposite(bone.parent);
    bone.position = MirrorX(bone.position);
    if (bone.bend) bone.bend = MirrorX(*bone.bend);
    bones.push_back(bone);
}

int Skeleton::Find(std::string_view name, const Data& user) const {
    const int index = IndexOfName(bones, name);
    if (index < 0) user.Fail("there is no bone '{}'", name);
    return index;
}

int Skeleton::Opposite(int bone) const {
    const int other = IndexOfName(bones, OppositeName(bones[bone].name));
    return other < 0 ? bone : other;
}

Binding Skeleton::ReadBinding(const Data& data, bool mirrored) const {
    const auto read = [&](const Data& name) {
        const int bone = Find(name.Text(), name);
        return mirrored ? Opposite(bone) : bone;
    };
    if (!data.IsList()) return {{read(data), 0}};
    const std::vector<Data>& items = data.Items();
    if (items.size() != 2 && items.size() != 3) data.Fail("expected two bones, and perhaps the second one's share");
    const float blend = items.size() == 3 ? items[2].As<float>() : 0.5f;
    if (blend <= 0 || blend >= 1 || read(items[0]) == read(items[1])) data.Fail("both bones must have a share");
    return {{read(items[0]), read(items[1])}, blend};
}

std::vector<Placement> Skeleton::Rest() const {
    std::vector<Placement> rest;
    for (const Bone& bone : bones) {
        // Subtracting positions is enough because no bone is turned at rest: a bone at (0.2, 1.5,
        // 0) under a parent at (0, 1, 0) gets (0.2, 0.5, 0).
        rest.push_back({bone.position - (bone.parent == kNoNode ? kZero : bones[bone.parent].position)});
    }
    return rest;
}

}  // namespace qm::bake
