// The notation of tunes and drum parts: see docs/sound.md.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Data.h"

namespace qm::bake {

/// What a drum hit plays, and a patch that nothing gives a note.
inline constexpr int kMiddleC = 60;

/// "C4" is 60; "F#3" and "Bb2" have an accidental.
std::optional<int> ParseNote(std::string_view text);

struct Chord {
    /// Reads names such as "Am F C G".
    static std::vector<Chord> ReadAll(const Data& data);

    /// The note of a degree (1, 3, 5, 7, 8, 10 or 12), with the root in the octave from `lowestRoot` up.
    int Note(int degree, int lowestRoot) const;

    /// In semitones above C.
    int root = 0;
    bool isMinor = false;
};

struct Pattern {
    struct Stroke {
        int start = 0;
        int steps = 1;
        /// A note, or a degree of the bar's chord.
        int value = kMiddleC;
        bool isDegree = false;
        float strength = 1;
    };

    /// A bar line must fall on a multiple of `stepsPerBar`.
    static Pattern Read(const Data& data, int stepsPerBar = 1);

    std::vector<Stroke> strokes;
    int steps = 0;
};

}  // namespace qm::bake
