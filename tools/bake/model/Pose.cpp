/*
 * Reads poses, lays them over each other or mirrors them, and solves weighted mixtures of them
 * into a placement for each bone. PoseBook::Read follows names, lists and `from` until a pose has
 * one entry per bone. The Solver first gives all bones their plain turns, moves and scales, and
 * then takes those with a `reach` to their targets, parents and anchors before the bones that rely
 * on them. Its shared state is `locals`: World computes from its current contents, so each step
 * sees what earlier steps changed.
 */
#include "bake/model/Pose.h"

#include <algorithm>

namespace qm::bake {
namespace {

constexpr int kDeepestPose = 32;
// A limb never straightens fully, where its joint would snap.
constexpr float kLongestStretch = 0.998f;

void Overlay(BonePose& pose, const BonePose& over) {
    // This clears everything the pose beneath said of the bone, its turn, move and scale as well
    // as its reach. Fields that `over` sets are filled in again below.
    if (over.isFree) pose = {.isFree = true};
    // The anchor goes with the reach, even when it is empty; otherwise a new reach would be
    // measured from the old anchor.
    if (over.reach) pose.anchor = over.anchor;
    for (const auto field : {&BonePose::turn, &BonePose::move, &BonePose::scale, &BonePose::reach, &BonePose::bend}) {
        if (over.*field) pose.*field = over.*field;
    }
}

struct Target {
    Vec3 position{};
    // All zero, not the identity, because TargetOf adds rotations up in it.
    Quat rotation{0, 0, 0, 0};
    Vec3 bend{};
    float weight = 0;
};

/// Carries one direction to another, and the side on which the joint bends with it.
Quat Swing(Vec3 from, Vec3 fromSide, Vec3 to, Vec3 toSide) {
    return LookRotation(to, toSide) * glm::inverse(LookRotation(from, fromSide));
}

class Solver {
public:
    Solver(const Skeleton& skeleton, const Mixture& mixture)
        : bones(skeleton.bones), mixture(mixture), locals(skeleton.Rest()), isSettled(bones.size()) {
        // All bones are turned before the first one settles, since finding a target means walking
        // up through parents and anchors.
        for (size_t bone = 0; bone < bones.size(); ++bone) Turn(locals[bone], mixture[bone]);
        for (int bone = 0; bone < static_cast<int>(bones.size()); ++bone) Settle(bone);
    }

    const std::vector<Placement>& Locals() const { return locals; }

private:
    /// Takes a bone to its target, once whatever it hangs on or reaches for has got to its own.
    void Settle(int bone) {
        if (bone == kNoNode || isSettled[bone]) return;
        // Set before the calls below, so that bones anchored to each other in a ring end the
        // recursion instead of going round forever.
        isSettled[bone] = true;
        Settle(bones[bone].parent);
        for (const Share& share : mixture[bone]) Settle(share.pose->anchor.value_or(kNoNode));
        const Target target = TargetOf(bone, mixture[bone]);
        // Without a reach the bone keeps the placement that Turn gave it.
        if (target.weight <= 0) return;
        if (bones[bone].bend) {
            BendLimb(bone, target);
        } else {
            MoveTo(bone, target.position, target.weight);
        }
        // Comes last because it converts the rotation into the parent's axes, and BendLimb has
        // just turned the parent.
        TurnTo(bone, target.rotation, target.weight);
    }

    static void Turn(Placement& local, const std::vector<Share>& shares) {
        Vec3 turn{};
        for (const auto& [pose, weight] : shares) {
            // Scales blend as differences from one: a scale of 3 at a weight of 0.5 adds 1.
            local.scale += (pose->scale.value_or(kOne) - kOne) * weight;
            // With a reach, turn and move are in the anchor's axes, and TargetOf applies them.
            if (pose->reach) continue;
            turn += pose->turn.value_or(kZero) * weight;
            local.position += pose->move.value_or(kZero) * weight;
        }
        // The angles are summed before they become a rotation, and the result replaces the one
        // from the skeleton's rest.
        local.rotation = Euler(turn);
    }

    /// Scale is left out: it serves to hide or swell a bone, not to carry others.
    Placement World(int bone) const {
        if (bone == kNoNode) return {};
        const Placement parent = World(bones[bone].parent);
        return {parent.position + parent.rotation * locals[bone].position, parent.rotation * locals[bone].rotation};
    }

    // The skeleton's bend direction, carried along by whatever the limb hangs on, so that a knee
    // still points forward when the body turns. A bone with a `bend` needs a parent and a
    // grandparent, which form the limb.
    Vec3 RestingBend(int bone) const {
        if (!bones[bone].bend) return kZero;
        const int upper = bones[bones[bone].parent].parent;
        return World(bones[upper].parent).rotation * *bones[bone].bend;
    }

    Target TargetOf(int bone, const std::vector<Share>& shares) const {
        Target target;
        for (const auto& [pose, weight] : shares) {
            if (!pose->reach) continue;
            const Placement anchor = World(pose->anchor.value_or(kNoNode));
            const Quat rotation = anchor.rotation * Euler(pose->turn.value_or(kZero));
            // A quaternion and its negative are the same rotation, but adding them would cancel
            // out. The sign of the weight so far matters too, since overshooting weights can be
            // negative.
            const bool isOpposed = dot(rotation, target.rotation) * target.weight < 0;
            target.position +=
                (anchor.position + anchor.rotation * (*pose->reach + pose->move.value_or(kZero))) * weight;
            target.rotation += rotation * (isOpposed ? -weight : weight);
            target.bend += Normalized(pose->bend.value_or(RestingBend(bone))) * weight;
            target.weight += weight;
        }
        // Too little weight to divide by; the empty target makes Settle leave the bone alone.
        if (target.weight < 1e-3f) return {};
        // Position is averaged over the reaching poses alone, and the weight then says how far to
        // go there. One such pose at 0.25 gives its full target, and the bone covers a quarter of
        // the way. The bend stays a plain sum, as only its direction is used.
        return {target.position / target.weight, glm::normalize(target.rotation), target.bend, target.weight};
    }

    void MoveTo(int bone, Vec3 position, float weight) {
        const Placement parent = World(bones[bone].parent);
        locals[bone].position =
            Lerp(locals[bone].position, glm::inverse(parent.rotation) * (position - parent.position), weight);
    }

    void TurnTo(int bone, Quat rotation, float weight) {
        const Quat local = glm::inverse(World(bones[bone].parent).rotation) * rotation;
        locals[bone].rotation = Slerp(locals[bone].rotation, local, weight);
    }

    void BendLimb(int end, const Target& target) {
        const int lower = bones[end].parent;
        const int upper = bones[lower].parent;
        const Vec3 upperRest = bones[lower].position - bones[upper].position;
        const Vec3 lowerRest = bones[end].position - bones[lower].position;
        const float a = length(upperRest);
        const float b = length(lowerRest);

        const Vec3 gap = target.position - World(upper).position;
        const Vec3 heading = Normalized(gap);
        // The distance must allow a triangle with the sides a and b. Two bones of 0.5 can span
        // from 0.001 to 0.998.
        const float span = Clamp(length(gap), std::abs(a - b) + 1e-3f, (a + b) * kLongestStretch);
        // A sliding limb moves its upper bone to make up the difference: a target 1.2 away with a
        // span of 0.998 pulls it 0.202 closer.
        if (bones[end].slides) MoveTo(upper, target.position - heading * span, target.weight);

        const Vec3 hinge = Normalized(cross(heading, target.bend));
        const Vec3 restHinge = cross(upperRest + lowerRest, *bones[end].bend);
        // The law of cosines: bones of 0.5 and a span of 0.8 put the joint 0.4 along the heading
        // and 0.3 out to the side of the bend. The max below keeps rounding from giving the root
        // of a negative number.
        const float along = (a * a - b * b + span * span) / (2 * span);
        const Vec3 joint = heading * along + cross(hinge, heading) * std::sqrt(std::max(a * a - along * along, 0.f));
        const Quat upperTurn = Swing(upperRest, restHinge, joint, hinge);
        const Quat lowerTurn = Swing(lowerRest, restHinge, heading * span - joint, hinge);
        TurnTo(upper, upperTurn, target.weight);
        // Relative to the upper bone's solved turn, not to its current one as TurnTo would do. At
        // a partial weight, both bones then blend between their plain and their solved rotations.
        locals[lower].rotation = Slerp(locals[lower].rotation, glm::inverse(upperTurn) * lowerTurn, target.weight);
    }

    const std::vector<Bone>& bones;
    const Mixture& mixture;
    std::vector<Placement> locals;
    std::vector<bool> isSettled;
};

}  // namespace

void Overlay(Pose& pose, const Pose& over) {
    // Both poses must have an entry for the same bones.
    for (size_t bone = 0; bone < pose.size(); ++bone) Overlay(pose[bone], over[bone]);
}

Pose Mirrored(const Pose& pose, const Skeleton& skeleton) {
    Pose image(pose.size());
    for (int bone = 0; bone < static_cast<int>(pose.size()); ++bone) {
        // What is said of one bone lands on its opposite. Scale and `isFree` need no change.
        BonePose& other = image[skeleton.Opposite(bone)] = pose[bone];
        for (const auto field : {&BonePose::move, &BonePose::reach, &BonePose::bend}) {
            if (other.*field) other.*field = MirrorX(*(other.*field));
        }
        // In a mirror, turns around x stay as they are and those around y and z reverse: (10, 20,
        // 30) becomes (10, -20, -30).
        if (other.turn) other.turn = -MirrorX(*other.turn);
        if (other.anchor) other.anchor = skeleton.Opposite(*other.anchor);
    }
    return image;
}

Pose PoseBook::Read(const Data& source, int depth) const {
    if (depth > kDeepestPose) source.Fail("the pose depends on itself");
    if (source.IsScalar()) {
        const bool isImage = source.Text().starts_with('~');
        const Data* found = named.Find(source.Text().substr(isImage ? 1 : 0));
        if (!found) source.Fail("there is no pose '{}'", source.Text());
        // The named pose is read in full before it is mirrored, including any poses it builds on.
        const Pose pose = Read(*found, depth + 1);
        return isImage ? Mirrored(pose, skeleton) : pose;
    }
    Pose pose(skeleton.bones.size());
    if (source.IsList()) {
        for (const Data& layer : source.Items()) Overlay(pose, Read(layer, depth + 1));
        return pose;
    }
    // Read first, so that the bones written next to it are laid over it.
    if (const Data* beneath = source.Find("from")) pose = Read(*beneath, depth + 1);
    for (const auto& [name, bone] : source.Entries()) {
        // These two keys share the map with the bones but name none.
        if (name != "from" && name != "ease") Overlay(pose[skeleton.Find(name, bone)], ReadBone(bone));
    }
    return pose;
}

BonePose PoseBook::ReadBone(const Data& source) const {
    if (source.IsList()) return {.turn = source.As<Vec3>()};
    source.AllowOnly({"turn", "move", "scale", "reach", "in", "bend", "free"});
    // A key that is absent stays empty, which is how Overlay knows to keep what lies beneath.
    const auto read = [&](std::string_view key) { return source.Get<std::optional<Vec3>>(key, {}); };
    BonePose pose{
        read("turn"), read("move"), read("scale"), read("reach"), {}, read("bend"), source.Get("free", false)};
    if (const Data* anchor = source.Find("in")) {
        // Overlay only takes the anchor along with a reach, so on its own it would be lost.
        if (!pose.reach) anchor->Fail("'in' needs 'reach'");
        pose.anchor = skeleton.Find(anchor->Text(), *anchor);
    }
    return pose;
}

std::vector<Placement> Solve(const Skeleton& skeleton, const Mixture& mixture) {
    // Returns a copy, as the Solver ends with this statement.
    return Solver(skeleton, mixture).Locals();
}

std::vector<Placement> Solve(const Skeleton& skeleton, const Pose& pose) {
    Mixture mixture;
    // One share of full weight for each bone. The shares point into `pose`, which outlives the
    // call.
    for (const BonePose& bone : pose) mixture.push_back({{&bone, 1}});
    return Solve(skeleton, mixture);
}

}  // namespace qm::bake
