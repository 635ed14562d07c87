// A piece of music as written: instruments, and sections that say what each of them plays.
#pragma once

#include "bake/sound/Patch.h"

namespace qm::bake {

struct Score {
    /// Steps are sixteenths, four to a beat.
    static constexpr int kStepsPerBar = 16;

    struct Event {
        int start = 0;
        int steps = 1;
        int note = kMiddleC;
        float strength = 1;
    };

    struct Track {
        std::string name;
        Patch patch;
        /// Its loudness against the other tracks, in decibels.
        float level = 0;
        /// From -1, left, to 1.
        float pan = 0;
        /// How much of it goes to the shared reverberation and to the shared echo.
        float hall = 0;
        float delay = 0;
        /// Degrees of a chord count from a root in the octave above this note.
        int lowestRoot = 0;
        std::vector<Event> events;
    };

    static Score Read(const Data& source, const PatchLibrary& library);

    double SecondsOf(int stepCount) const { return stepCount * 15.0 / tempo; }

    /// Beats a minute.
    float tempo = 0;
    float loudness = 0;
    int steps = 0;
    std::vector<Track> tracks;
};

}  // namespace qm::bake
