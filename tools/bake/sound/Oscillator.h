// The raw waves that patches start from.
#pragma once

#include "bake/sound/Patch.h"
#include "bake/sound/Samples.h"
#include "engine/core/Random.h"

namespace qm::bake {

/// The patch's wave, before any filter or envelope. `pitch` is in hertz, one value for each control block.
Samples Oscillate(const Patch& patch, const std::vector<float>& pitch, RandomSource& random);

}  // namespace qm::bake
