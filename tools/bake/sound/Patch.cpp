/*
 * Turns YAML patches into Patch values and computes envelope levels. PatchLibrary gathers named
 * patches from the included files and the source. Expand then resolves `use` and the layers on the
 * raw data, checking each merged patch, and only the result is converted through Describe and the
 * two codecs. Errors are therefore reported against the data itself.
 */
#include "bake/sound/Patch.h"

template <>
struct qm::Codec<qm::bake::Envelope> {
    static void Read(const Data& data, bake::Envelope& envelope, const ReadContext&) {
        auto values = data.As<std::vector<float>>();
        if (values.size() != 2 && values.size() != 4) data.Fail("an envelope has two or four numbers");
        if (std::ranges::min(values) < 0) data.Fail("an envelope has no negative numbers");
        // Two numbers leave sustain and release at 0, and a sustain of 0 is what marks a struck
        // sound in Level and Length.
        values.resize(4);
        envelope = {values[0], values[1], values[2], values[3]};
    }
};

template <>
struct qm::Codec<qm::bake::Pattern> {
    static void Read(const Data& data, bake::Pattern& pattern, const ReadContext&) {
        pattern = bake::Pattern::Read(data);
        // A degree needs a chord to become a note, and a patch's own pattern has none.
        if (std::ranges::any_of(pattern.strokes, &bake::Pattern::Stroke::isDegree)) data.Fail("only music has chords");
    }
};

namespace qm::bake {
namespace {

// Counts steps through `use` and `layers` together, so a cycle through either one ends in an
// error.
constexpr int kDeepestNesting = 24;

// Reaches 0.001 when `seconds` equals `length`, and 0.032 halfway. A length of 0 means instant
// silence.
float Fall(float seconds, float length) { return length > 0 ? std::pow(0.001f, seconds / length) : 0; }

/// These become lengths and places in memory.
void RefuseNegativeTimes(const Data& patch) {
    for (const char* key : {"at", "hold", "step", "echo", "reverb"}) {
        const Data* value = patch.Find(key);
        if (!value) continue;
        // Lists are checked item by item, so an echo's feedback and level cannot be negative
        // either.
        for (const Data& number : value->IsList() ? value->Items() : std::vector{*value}) {
            if (number.As<float>() < 0) number.Fail("'{}' cannot be negative", key);
        }
    }
}

void Check(const Data& patch) {
    // The two negations are equal when both keys are present or both are missing.
    if (!patch.Find("wave") == !patch.Find("layers")) patch.Fail("a patch has either a wave or layers");
    if (patch.Find("wave") && !patch.Find("env")) patch.Fail("a wave needs an envelope");
    if (patch.Get("echo", Vec3()).y >= 1) patch.Fail("an echo's feedback must be below 1");
    if (patch.Get("q", 1.f) <= 0 || patch.Get("ratio", 1.f) <= 0) patch.Fail("q and ratio must be above 0");
    RefuseNegativeTimes(patch);
}

}  // namespace

// Rises in a straight line, then falls from 1 towards sustain. With [0.1, 0.4] the level is 0.5 at
// 0.05 s, 1 at 0.1 s and 0.001 at 0.5 s. Struck sounds ignore `hold`. An attack of 0 skips the
// division.
float Envelope::Level(float seconds, float hold) const {
    const float held = seconds < attack ? seconds / attack : Lerp(sustain, 1.f, Fall(seconds - attack, decay));
    return sustain > 0 && seconds > hold ? held * Fall(seconds - hold, release) : held;
}

// Check, RefuseNegativeTimes and Expand look up some of these keys by name, so a key renamed here
// must be renamed there too.
void Patch::Describe(Fields<Patch>& fields) {
    fields.Add("wave", &Patch::wave);
    fields.Add("layers", &Patch::layers);
    fields.Add("pitch", &Patch::pitch);
    fields.Add("ratio", &Patch::ratio);
    fields.Add("bend", &Patch::bend);
    fields.Add("vibrato", &Patch::vibrato);
    fields.Add("jitter", &Patch::jitter);
    fields.Add("unison", &Patch::unison);
    fields.Add("fm", &Patch::fm);
    fields.Add("breath", &Patch::breath);
    fields.Add("vowel", &Patch::vowel);
    fields.Add("throat", &Patch::throat);
    fields.Add("lowpass", &Patch::lowpass);
    fields.Add("highpass", &Patch::highpass);
    fields.Add("bandpass", &Patch::bandpass);
    fields.Add("q", &Patch::q);
    fields.Add("env", &Patch::env);
    fields.Add("hold", &Patch::hold);
    fields.Add("tremolo", &Patch::tremolo);
    fields.Add("drive", &Patch::drive);
    fields.Add("tone", &Patch::tone);
    fields.Add("play", &Patch::play);
    fields.Add("step", &Patch::step);
    fields.Add("echo", &Patch::echo);
    fields.Add("reverb", &Patch::reverb);
    fields.Add("gain", &Patch::gain);
    fields.Add("at", &Patch::at);
}

PatchLibrary::PatchLibrary(Job& job, Data& source) {
    const Data includes = Take(source, "include", Data());
    for (const Data& path : includes.Items()) {
        if (!job.Exists(path.Text())) path.Fail("there is no file '{}'", path.Text());
        // An included file is itself a map of names to patches, without a `patches` key around
        // them.
        Add(job.ReadYaml(path.Text()));
    }
    Add(Take(source, "patches", Data()));
}

void PatchLibrary::Add(const Data& patches) {
    for (const auto& [name, patch] : patches.Entries()) {
        // Names are shared by the source and its includes, so a source cannot redefine an included
        // patch.
        if (named.Find(name)) patch.Fail("there is already a patch '{}'", name);
        named.Set(name, patch);
    }
}

Data PatchLibrary::Expand(const Data& data, int depth) const {
    if (depth > kDeepestNesting) data.Fail("the patch uses itself");
    Data patch = data;
    if (const Data* name = data.Find("use")) {
        const Data* base = named.Find(name->Text());
        if (!base) name->Fail("there is no patch '{}'", name->Text());
        // Removed before the merge, so that it does not hide a `use` in the base, which the next
        // call has to follow.
        patch.Remove("use");
        Data merged = *base;
        merged.Merge(patch);
        return Expand(merged, depth + 1);
    }
    // Checked only once no `use` is left, since the wave or envelope may come from the base.
    Check(patch);
    if (Data* layers = patch.Find("layers")) {
        for (Data& layer : layers->Items()) layer = Expand(layer, depth + 1);
    }
    // A lone time such as 0.5 becomes [0.5], the list that the field expects.
    if (Data* at = patch.Find("at"); at && at->IsScalar()) *at = Data::From(std::vector{at->As<float>()});
    return patch;
}

}  // namespace qm::bake
