// Turns a patch into samples.
#pragma once

#include "bake/sound/Patch.h"
#include "bake/sound/Samples.h"
#include "engine/core/Random.h"

namespace qm::bake {

/// Plays one note for `hold` seconds, with its tail. The peak of the result is the patch's gain.
Samples Synthesize(const Patch& patch, int note, float hold, RandomSource& random);

}  // namespace qm::bake
