/*
 * Reads colours from text, as a name from a shared palette or as hex digits, with an optional
 * alpha behind a slash. NameColor adds to the palette or replaces an entry, so a name must be
 * given before text that uses it is parsed.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <map>
#include <string>

#include "engine/core/Strings.h"

namespace qm {
namespace {

std::map<std::string, Color, std::less<>>& Palette() {
    // Built on first use, so names can be added even during static initialisation.
    static std::map<std::string, Color, std::less<>> palette{{"White", kWhite}, {"Black", kBlack}, {"Clear", kClear}};
    return palette;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return std::nullopt;
    const int digits = text.size() == 4 ? 1 : 2;
    // Alpha stays 1 when the text has none. "#f80" gives 15/15, 8/15 and 0/15.
    Vec4 channels(1);
    int channel = 0;
    for (const char* at = text.data() + 1; at != text.data() + text.size(); at += digits) {
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so a short stop means a bad
        // one.
        if (std::from_chars(at, at + digits, value, 16).ptr != at + digits) return std::nullopt;
        channels[channel++] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
    }
    return FromVector(channels);
}

void NameColor(std::string_view name, Color color) { Palette().insert_or_assign(std::string(name), color); }

std::optional<Color> ParseColor(std::string_view text) {
    if (const size_t slash = text.find('/'); slash != std::string_view::npos) {
        const auto color = ParseColor(text.substr(0, slash));
        const auto alpha = ParseNumber<float>(text.substr(slash + 1));
        // The alpha replaces the colour's own: "#ff000080/0.5" ends with 0.5.
        return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
    }
    const auto named = Palette().find(text);
    return named != Palette().end() ? named->second : Color::FromHex(text);
}

}  // namespace qm
