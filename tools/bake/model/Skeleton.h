// The bones of a model. At rest no bone is turned, so every pose is written in the model's own axes.
#pragma once

#include <optional>

#include "bake/model/Model.h"
#include "engine/core/Codec.h"

namespace qm::bake {

struct Bone {
    std::string name;
    int parent = kNoNode;
    /// At rest, in model space.
    Vec3 position{};
    /// Set on a hand or foot: where the elbow or knee above it points at rest.
    std::optional<Vec3> bend;
    /// The whole limb follows a target that it cannot reach.
    bool slides = false;
};

class Skeleton {
public:
    explicit Skeleton(const Data& source);

    /// Fails at `user` when there is no such bone.
    int Find(std::string_view name, const Data& user) const;
    /// The same bone on the other side, or the bone itself.
    int Opposite(int bone) const;
    /// Reads a name, two names, or two names and the second one's share.
    Binding ReadBinding(const Data& data, bool mirrored) const;
    /// Each bone relative to its parent.
    std::vector<Placement> Rest() const;

    std::vector<Bone> bones;

private:
    void Add(const std::string& name, const Data& source);
};

inline Vec3 MirrorX(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
inline Quat MirrorX(Quat rotation) { return {rotation.w, rotation.x, -rotation.y, -rotation.z}; }
/// "HandL" for "HandR" and the other way round; any other name stays.
std::string OppositeName(std::string name);

}  // namespace qm::bake
