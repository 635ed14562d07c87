// Samples a clip's keyed poses into frames.
#pragma once

#include "bake/model/Pose.h"

namespace qm::bake {

Clip BakeClip(const std::string& name, const Data& source, const Skeleton& skeleton, const PoseBook& poses);

}  // namespace qm::bake
