/*
 * Parses the text notation of notes, chords and rhythms. Pattern::Read splits the text into words
 * and hands each to AddHits or AddNotes, which append strokes and move `steps`, the running
 * position, forward. Degrees stay unresolved in the strokes until Chord::Note turns them into
 * notes.
 */
#include "bake/sound/Pattern.h"

#include <algorithm>

namespace qm::bake {
namespace {

// Degree and semitones above the root. The seventh is the minor one, 10 semitones, for major
// chords too.
constexpr std::pair<int, int> kMajorDegrees[] = {{1, 0}, {3, 4}, {5, 7}, {7, 10}, {8, 12}, {10, 16}, {12, 19}};

// Gives null for an unknown degree. Chord::Note does not test for that, so degrees must be checked
// beforehand, as AddNotes does.
const std::pair<int, int>* FindDegree(int degree) {
    const auto* found = std::ranges::find(kMajorDegrees, degree, &std::pair<int, int>::first);
    return found == std::end(kMajorDegrees) ? nullptr : found;
}

/// Takes a letter and its accidental off the front of `text`.
std::optional<int> TakeSemitones(std::string_view& text) {
    // A letter's place in the string is its semitone: C is 0, E 4, F 5 and B 11. The gaps stand
    // for the black keys, so a space in the text must be ruled out first.
    const size_t letter = text.empty() || text[0] == ' ' ? text.npos : std::string_view("C D EF G A B").find(text[0]);
    if (letter == text.npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

std::vector<std::string> Words(const Data& data) {
    const std::string line = ReplaceAll(data.Text(), "\n", " ");
    std::vector<std::string> words;
    for (const std::string_view word : Split(line, ' ')) {
        if (!word.empty()) words.emplace_back(word);
    }
    return words;
}

// One step for each character: "X.xo" puts strokes at steps 0, 2 and 3 and moves on by 4. The
// caller lets only these four characters in.
void AddHits(Pattern& pattern, std::string_view word) {
    for (const char hit : word) {
        const float strength = hit == 'X' ? 1 : hit == 'x' ? 0.7f : 0.35f;
        if (hit != '.') pattern.strokes.push_back({.start = pattern.steps, .strength = strength});
        ++pattern.steps;
    }
}

void AddNotes(Pattern& pattern, std::string_view names, int steps, const Data& blame) {
    for (const std::string_view name : Split(names, '+')) {
        // A rest adds no stroke, but the steps below still pass.
        if (name == "r") continue;
        const std::optional<int> note = ParseNote(name);
        const int degree = ParseNumber<int>(name).value_or(0);
        if (!note && !FindDegree(degree)) blame.Fail("'{}' is neither a note nor a degree of a chord", name);
        pattern.strokes.push_back({pattern.steps, steps, note.value_or(degree), !note});
    }
    // Moved on once, after the loop, so that names joined by '+' start together.
    pattern.steps += steps;
}

}  // namespace

std::optional<int> ParseNote(std::string_view text) {
    const std::optional<int> semitones = TakeSemitones(text);
    const std::optional<int> octave = text.size() == 1 ? ParseNumber<int>(text) : std::nullopt;
    if (!semitones || !octave) return std::nullopt;
    // "Bb2" gives 10 + 12 * 3 = 46. The octave is a single digit, so none is negative.
    return *semitones + 12 * (*octave + 1);
}

std::vector<Chord> Chord::ReadAll(const Data& data) {
    std::vector<Chord> chords;
    for (const std::string& word : Words(data)) {
        std::string_view rest = word;
        const std::optional<int> root = TakeSemitones(rest);
        if (!root || (!rest.empty() && rest != "m")) data.Fail("'{}' is not a chord", word);
        chords.push_back({*root, rest == "m"});
    }
    if (chords.empty()) data.Fail("there are no chords");
    return chords;
}

int Chord::Note(int degree, int lowestRoot) const {
    // Degrees 3 and 10 are both thirds, and a minor chord lowers them by a semitone.
    const int interval = FindDegree(degree)->second - (isMinor && degree % 7 == 3 ? 1 : 0);
    // The double remainder keeps the offset within 0 to 11 even when `root` is the smaller. The
    // third of Am from 48 up: -39 becomes 9, and 48 + 9 + 3 = 60.
    return lowestRoot + ((root - lowestRoot) % 12 + 12) % 12 + interval;
}

Pattern Pattern::Read(const Data& data, int stepsPerBar) {
    Pattern pattern;
    // Outlives the word, so a length holds until the next colon: in "C4:2 E4" both notes take 2
    // steps.
    int steps = 1;
    for (const std::string& word : Words(data)) {
        if (word == "|") {
            if (pattern.steps % stepsPerBar != 0) data.Fail("a bar line falls after step {}", pattern.steps);
        } else if (word.find_first_not_of("Xxo.") == word.npos) {
            AddHits(pattern, word);
        } else {
            const size_t colon = word.find(':');
            // A missing or unreadable number becomes 0, which the next line refuses.
            if (colon != word.npos) steps = ParseNumber<int>(word.substr(colon + 1)).value_or(0);
            if (steps <= 0) data.Fail("'{}' needs a number of steps after its colon", word);
            AddNotes(pattern, word.substr(0, colon), steps, data);
        }
    }
    if (pattern.steps == 0) data.Fail("the pattern is empty");
    return pattern;
}

}  // namespace qm::bake
