// Poses as a source writes them, and the solver that turns a mixture of them into bone placements.
#pragma once

#include "bake/model/Skeleton.h"

namespace qm::bake {

/// What a pose says of one bone. What it leaves unsaid comes from the pose beneath.
struct BonePose {
    std::optional<Vec3> turn;
    std::optional<Vec3> move;
    std::optional<Vec3> scale;
    /// Where the bone is to be, measured from the bone `anchor`. `turn` and `move` are then in that bone's axes.
    std::optional<Vec3> reach;
    std::optional<int> anchor;
    /// Where the elbow or knee points, in model space.
    std::optional<Vec3> bend;
    /// Cancels the reach of the pose beneath.
    bool isFree = false;
};

/// One entry for each bone.
using Pose = std::vector<BonePose>;

void Overlay(Pose& pose, const Pose& over);
Pose Mirrored(const Pose& pose, const Skeleton& skeleton);

/// Reads poses, which may build on the named ones.
class PoseBook {
public:
    PoseBook(const Skeleton& skeleton, Data named) : skeleton(skeleton), named(std::move(named)) {}

    /// Reads a name ("~Name" for its mirror image), a list of poses laid over each other, or a map of bones.
    Pose Read(const Data& source, int depth = 0) const;

private:
    BonePose ReadBone(const Data& source) const;

    const Skeleton& skeleton;
    Data named;
};

struct Share {
    const BonePose* pose;
    float weight;
};
/// For each bone, the poses that it is between. The weights add up to 1, and may overshoot.
using Mixture = std::vector<std::vector<Share>>;

/// Each bone relative to its parent.
std::vector<Placement> Solve(const Skeleton& skeleton, const Mixture& mixture);
std::vector<Placement> Solve(const Skeleton& skeleton, const Pose& pose);

}  // namespace qm::bake
