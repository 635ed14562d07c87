/*
 * Walks the bytes once from front to back and gives each decoded character the bold and colour
 * state in force at that point. At every position a tag is tried first, and only if none is read
 * is one character decoded. Tags change the state in OpenTags and leave no character behind, so
 * the offsets can skip bytes but still rise.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <string>

namespace qm {
namespace {

struct Decoded {
    char32_t code = kReplacementCharacter;
    size_t bytes = 1;
};

// Needs at least one byte. The leading one bits of the first byte give the length: 0xE3 0x81 0x82
// has three, and its payloads 3, 1 and 2 join to 0x3042. A failure takes one byte, so decoding
// resumes at the next.
Decoded DecodeFirst(std::string_view text) {
    constexpr std::array<char32_t, 5> kLeastForLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t bytes = std::countl_one(lead);
    if (bytes == 0) return {lead, 1};
    if (bytes == 1 || bytes > 4 || bytes > text.size()) return {};
    char32_t code = lead & (0x7F >> bytes);
    for (size_t i = 1; i < bytes; ++i) {
        if ((text[i] & 0xC0) != 0x80) return {};
        code = code << 6 | (text[i] & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must reach.
    return code < kLeastForLength[bytes] || code > 0x10FFFF || isSurrogate ? Decoded() : Decoded{code, bytes};
}

class OpenTags {
public:
    /// The length of the tag that the text begins with, or 0 if it begins with none.
    size_t Read(std::string_view text) {
        // Brackets included. It also bounds the search, so a text full of '<' is not scanned to
        // its end for each one.
        constexpr size_t kLongestTag = 48;
        const size_t end = text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
        return end != std::string_view::npos && Apply(text.substr(1, end - 1)) ? end + 1 : 0;
    }

    bool IsBold() const { return boldDepth > 0; }
    std::optional<Color> GetColor() const { return colors.empty() ? std::nullopt : std::optional(colors.back()); }

private:
    // Tag names in any case, as "<Color=#25FF00>"; a colour's name keeps its own.
    bool Apply(std::string_view given) {
        constexpr std::string_view kColor = "color=";
        std::string lowered(given.substr(0, std::min(given.size(), kColor.size())));
        for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string tag = lowered + std::string(given.substr(lowered.size()));
        if (tag == "b") {
            ++boldDepth;
        } else if (tag == "/b" && IsBold()) {
            --boldDepth;
        } else if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
        } else if (const auto color = tag.starts_with(kColor) ? ParseColor(tag.substr(kColor.size())) : std::nullopt) {
            colors.push_back(*color);
        } else {
            // A closing tag with nothing to close ends up here too, and is shown as text.
            return false;
        }
        return true;
    }

    // A count, so that closing an inner bold leaves the outer one in force.
    int boldDepth = 0;
    std::vector<Color> colors;
};

}  // namespace

std::vector<Character> ReadMarkup(std::string_view text, bool rich) {
    std::vector<Character> characters;
    OpenTags tags;
    for (size_t at = 0; at < text.size();) {
        if (const size_t tagBytes = rich ? tags.Read(text.substr(at)) : 0) {
            at += tagBytes;
            continue;
        }
        const auto [code, bytes] = DecodeFirst(text.substr(at));
        characters.push_back({code, at, tags.IsBold(), tags.GetColor()});
        at += bytes;
    }
    return characters;
}

bool IsInvisible(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    return (code < ' ' && code != '\t') || within(0x7F, 0x9F) || within(0x200B, 0x200F) || within(0x2028, 0x202E) ||
           within(0x2060, 0x206F) || within(0xFE00, 0xFE0F) || code == 0xFEFF;
}

}  // namespace qm
