// Filters, distortion, echo and reverberation.
#pragma once

#include "bake/sound/Samples.h"
#include "bake/sound/Sweep.h"

namespace qm::bake {

enum class Pass { Low, High, Band };

/// Two poles. It stays stable however fast the cutoff moves.
void Filter(Samples& samples, Pass pass, const Sweep<Hertz>& cutoff, float q);
void Filter(Samples& samples, Pass pass, float cutoff, float q = 0.7f);
/// Makes a buzz speak.
void ShapeVowels(Samples& samples, const Sweep<Vowel>& vowel, float throat);
/// Soft clipping, of samples first brought to a peak of `drive`.
void Distort(Samples& samples, float drive);

// These give the effect alone, with its tail.
/// The first repeat is as loud as `dry`; each is duller than the last.
Samples Echoes(const Samples& dry, float seconds, float feedback);
/// As much energy as `dry` has. Rooms of different numbers are alike but uncorrelated, which suits two speakers.
Samples Reverberation(const Samples& dry, float seconds, int room = 0);

}  // namespace qm::bake
