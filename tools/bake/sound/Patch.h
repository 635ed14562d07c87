// The description of a sound or an instrument, and the libraries that patches are shared through.
#pragma once

#include "bake/common/Job.h"
#include "bake/sound/Pattern.h"
#include "bake/sound/Sweep.h"
#include "engine/core/Fields.h"

namespace qm::bake {

enum class Wave { Sine, Triangle, Saw, Square, Pluck, Noise, Rumble, Crackle };

/// Written `[attack, decay]` for what is struck and `[attack, decay, sustain, release]` for what is held.
/// Decay and release are the seconds in which the level falls by 60 dB.
struct Envelope {
    /// Seconds from the start to silence.
    float Length(float hold) const { return sustain > 0 ? hold + release : attack + decay; }
    float Level(float seconds, float hold) const;

    float attack = 0;
    float decay = 0;
    float sustain = 0;
    float release = 0;
};

/// A wave or a mix of layers, and what is done to it. The fields are in the order in which they act.
struct Patch {
    static void Describe(Fields<Patch>& fields);

    std::optional<Wave> wave;
    std::vector<Patch> layers;
    /// Takes the place of the note that is played, here and in the layers.
    Sweep<Hertz> pitch;
    float ratio = 1;
    /// Semitones.
    Sweep<PlainNumber> bend;
    /// Hertz and semitones. Vibrato is regular, jitter is random.
    Vec2 vibrato;
    Vec2 jitter;
    /// Three copies, this many cents apart.
    float unison = 0;
    /// The modulator's ratio, its index, and the seconds in which the index dies away.
    Vec3 fm;
    /// The share of noise.
    float breath = 0;

    Sweep<Vowel> vowel;
    /// Above 1 a larger throat, with lower resonances.
    float throat = 1;
    Sweep<Hertz> lowpass;
    Sweep<Hertz> highpass;
    Sweep<Hertz> bandpass;
    float q = 0.7f;

    std::optional<Envelope> env;
    /// Takes the place of the played note's length.
    std::optional<float> hold;
    /// Hertz and depth.
    Vec2 tremolo;
    float drive = 0;
    /// A low-pass filter after the drive, in hertz.
    float tone = 0;

    /// All of the above is played once for each of these notes, `step` seconds a step.
    std::optional<Pattern> play;
    float step = 0.1f;
    /// Seconds, feedback and level.
    Vec3 echo;
    /// Seconds and level.
    Vec2 reverb;

    /// The peak among the other layers, in decibels.
    float gain = 0;
    /// Written as one time or a list: the layer sounds at each.
    std::vector<float> at{0};
};

/// The patches that a source defines under `patches`, and those of the files that it lists under `include`.
class PatchLibrary {
public:
    /// Takes those two keys out of `source`.
    PatchLibrary(Job& job, Data& source);

    /// A patch with `use: name` is that patch with its own keys laid over it.
    Patch Read(const Data& data) const { return Expand(data, 0).As<Patch>(); }

private:
    void Add(const Data& patches);
    Data Expand(const Data& data, int depth) const;

    Data named{Data::Kind::Map};
};

/// Reads a key and removes it, so that what is left of the map can be read as something else.
template <class T>
T Take(Data& map, std::string_view key, T fallback) {
    T value = map.Get(key, std::move(fallback));
    map.Remove(key);
    return value;
}

}  // namespace qm::bake
