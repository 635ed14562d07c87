/*
 * Reads written frequencies and vowels into the values a sweep moves between.
 */
#include "bake/sound/Sweep.h"

#include "bake/sound/Pattern.h"
#include "bake/sound/Samples.h"

namespace qm::bake {

float Hertz::Read(const Data& data) {
    const std::optional<int> note = ParseNote(data.Text());
    // Note names are tried before plain numbers. The logarithm taken below needs a value above 0,
    // and puts 200 Hz midway between 100 and 400.
    const float hertz = note ? NoteFrequency(static_cast<float>(*note)) : data.As<float>();
    if (hertz <= 0) data.Fail("a frequency must be above 0");
    return std::log2(hertz);
}

Vec3 Vowel::Read(const Data& data) {
    static const std::pair<std::string_view, Vec3> kVowels[] = {
        {"a", {730, 1150, 2500}}, {"e", {530, 1840, 2480}}, {"i", {290, 2250, 3000}},
        {"o", {500, 850, 2450}},  {"u", {320, 800, 2250}},  {"m", {240, 1100, 2200}},
    };
    for (const auto& [letter, formants] : kVowels) {
        if (data.Text() == letter) return formants;
    }
    data.Fail("'{}' is not one of a, e, i, o, u and m", data.Text());
}

}  // namespace qm::bake
