/*
 * Turns a written score into tracks of timed events. The tracks are read first, because each part
 * of a section is matched to a track by name. Sections are then resolved against earlier ones and
 * laid end to end as the order lists them, with the score's step count serving as the running
 * start. The code after a failed check relies on Fail not returning.
 */
#include "bake/sound/Score.h"

namespace qm::bake {
namespace {

/// Well below the effects, which must be heard over it.
constexpr float kUsualLoudness = -25;

// Works on its own copy of the data: the track's settings are taken first, and library.Read then
// gets that copy as the patch.
Score::Track ReadTrack(const std::string& name, Data data, const PatchLibrary& library) {
    Score::Track track{.name = name};
    track.level = Take(data, "level", 0.f);
    track.pan = Clamp(Take(data, "pan", 0.f), -1.f, 1.f);
    track.hall = Take(data, "hall", 0.f);
    track.delay = Take(data, "delay", 0.f);
    const std::optional<int> lowestRoot = ParseNote(Take<std::string>(data, "from", "C3"));
    if (!lowestRoot) data.Fail("'from' must be a note");
    track.lowestRoot = *lowestRoot;
    track.patch = library.Read(data);
    return track;
}

/// A section with `like: name` is that earlier section with its own keys laid over it.
Data ResolveSections(const Data& written) {
    Data sections(Data::Kind::Map);
    for (const auto& [name, own] : written.Entries()) {
        Data section = own;
        if (const Data* like = own.Find("like")) {
            // Looking only among the sections done so far rules out cycles and lets likeness
            // chain: if B is like A and C like B, C starts from what B ended up with.
            if (!sections.Find(like->Text())) like->Fail("there is no earlier section '{}'", like->Text());
            section = sections.At(like->Text());
            section.Merge(own);
            // Left in place, this key would be taken for a track's name by AddSection.
            section.Remove("like");
        }
        sections.Set(name, section);
    }
    return sections;
}

/// The pattern repeats until the chords, one a bar, run out.
void AddPart(Score::Track& track, const Data& part, const std::vector<Chord>& chords, int firstStep) {
    const Pattern pattern = Pattern::Read(part, Score::kStepsPerBar);
    const int steps = static_cast<int>(chords.size()) * Score::kStepsPerBar;
    // Four chords make 64 steps, so a pattern of 32 plays twice, and one of 48 is refused rather
    // than cut short.
    if (steps % pattern.steps != 0) part.Fail("{} steps do not go into the section's {}", pattern.steps, steps);
    for (int offset = 0; offset < steps; offset += pattern.steps) {
        for (const Pattern::Stroke& stroke : pattern.strokes) {
            const int start = offset + stroke.start;
            // A stroke takes the chord of the bar it starts in, even if it sounds on into the
            // next: step 37 falls in bar 37 / 16 = 2, the third chord.
            const Chord& chord = chords[start / Score::kStepsPerBar];
            const int note = stroke.isDegree ? chord.Note(stroke.value, track.lowestRoot) : stroke.value;
            track.events.push_back({firstStep + start, stroke.steps, note, stroke.strength});
        }
    }
}

void AddSection(Score& score, const Data& section) {
    const std::vector<Chord> chords = Chord::ReadAll(section.At("chords"));
    for (const auto& [name, part] : section.Entries()) {
        if (name == "chords" || part.IsNull()) continue;
        const auto track = std::ranges::find(score.tracks, name, &Score::Track::name);
        if (track == score.tracks.end()) part.Fail("there is no track '{}'", name);
        AddPart(*track, part, chords, score.steps);
    }
    // Moved on only after the parts are added, so that they all count from the same start. The
    // chords alone set the section's length.
    score.steps += static_cast<int>(chords.size()) * Score::kStepsPerBar;
}

}  // namespace

Score Score::Read(const Data& source, const PatchLibrary& library) {
    source.AllowOnly({"tempo", "loudness", "tracks", "sections", "order"});
    Score score{.tempo = source.At("tempo").As<float>(), .loudness = source.Get("loudness", kUsualLoudness)};
    if (score.tempo < 20) source.At("tempo").Fail("the tempo must be at least 20");
    for (const auto& [name, track] : source.At("tracks").Entries()) {
        score.tracks.push_back(ReadTrack(name, track, library));
    }
    const Data sections = ResolveSections(source.At("sections"));
    for (const Data& name : source.At("order").Items()) {
        if (!sections.Find(name.Text())) name.Fail("there is no section '{}'", name.Text());
        AddSection(score, sections.At(name.Text()));
    }
    if (std::ranges::all_of(score.tracks, [](const Track& track) { return track.events.empty(); })) {
        source.Fail("nothing is played");
    }
    return score;
}

}  // namespace qm::bake
