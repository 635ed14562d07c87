// Keyed values over time, for the bones of a model ("Models/Soldier#Walk") or for plain objects (".clip.yaml").
#pragma once

#include "engine/core/Ease.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

namespace qm {

struct AnimationTrack {
    enum class Property { Position, Rotation, Scale, Active, Field };
    /// What a track moves.
    struct Target {
        bool operator==(const Target&) const = default;

        /// A path with each name anywhere below the last; "." is the animator's own object.
        std::string object;
        Property property = Property::Position;
        const ComponentType* component = nullptr;
        const Field* field = nullptr;
    };

    /// A rotation comes as a quaternion's x, y, z and w, not normalised.
    Vec4 Sample(float seconds) const;

    Target target;
    std::vector<float> times;
    std::vector<Vec4> values;
    /// Of the way to each key; all linear when empty.
    std::vector<Ease> eases;
    bool stepped = false;
    /// The values of a rotation are Euler angles, so that it can turn more than half way round between two keys.
    bool inAngles = false;
    /// Where it was written. A track from a model has no place, and is skipped when its bone is missing.
    Location location;
};

struct AnimationClip {
    static Asset<AnimationClip> Read(const Data& data);

    float length = 0;
    std::vector<AnimationTrack> tracks;
};

}  // namespace qm
