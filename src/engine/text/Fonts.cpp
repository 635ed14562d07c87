/*
 * Finds the face for a character by trying the typefaces in table order, opening each on first
 * need and keeping it open. The CJK language is shared state that picks a face within the
 * collection, so a change affects later lookups and leaves opened faces alone. CanShow uses the
 * same lookup as FaceFor's other callers, while CheckInstalled tests that the files exist without
 * opening them.
 */
#include "engine/text/Fonts.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "engine/core/Data.h"
#include "engine/core/Files.h"
#include "engine/text/FontFace.h"
#include "engine/text/Markup.h"

namespace qm::Fonts {
namespace {

struct Typeface {
    std::string_view package;
    std::string_view regular;
    std::string_view bold;
    /// A collection with one face for each `CjkLanguage`, in that order.
    bool isCjk = false;
};

/// In the order in which they are tried.
constexpr std::array kTypefaces{
    Typeface{"fonts-play", "truetype/play/Play-Regular.ttf", "truetype/play/Play-Bold.ttf"},
    Typeface{"fonts-noto-core", "truetype/noto/NotoSans-Regular.ttf", "truetype/noto/NotoSans-Bold.ttf"},
    Typeface{"fonts-noto-core", "truetype/noto/NotoSansArabic-Regular.ttf", "truetype/noto/NotoSansArabic-Bold.ttf"},
    Typeface{"fonts-noto-cjk", "opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc", true},
    Typeface{"fonts-noto-core", "truetype/noto/NotoSansSymbols2-Regular.ttf",
             "truetype/noto/NotoSansSymbols2-Regular.ttf"},
};

CjkLanguage cjkLanguage = CjkLanguage::Chinese;

std::string InstalledFile(const std::string& folder, const Typeface& typeface, bool bold) {
    std::string file = Format("{}/{}", folder, bold ? typeface.bold : typeface.regular);
    if (!Files::Exists(file))
        throw ContentError(Format("{} is missing: install the package {}", file, typeface.package));
    return file;
}

FontFace& Open(const Typeface& typeface, bool bold) {
    // Keyed by the address of the table entry, so a copy of a typeface would be opened again. Map
    // nodes stay put, which keeps returned references valid as more faces are added.
    static std::map<std::tuple<const Typeface*, bool, int>, FontFace> faces;
    const int index = typeface.isCjk ? static_cast<int>(cjkLanguage) : 0;
    const std::tuple key(&typeface, bold, index);
    if (const auto open = faces.find(key); open != faces.end()) return open->second;
    // If the file is missing or unusable this throws and adds nothing, so the next call tries
    // again.
    return faces.try_emplace(key, InstalledFile(kSystemFolder, typeface, bold), index).first->second;
}

}  // namespace

void SetCjkLanguage(CjkLanguage language) { cjkLanguage = language; }
CjkLanguage GetCjkLanguage() { return cjkLanguage; }

bool CanShow(std::string_view text, FontFamily family) {
    return std::ranges::all_of(ReadMarkup(text, false), [family](const Character& character) {
        const char32_t code = character.code;
        // The replacement character fails even where a font has it, since it stands for broken
        // input. The face is asked again because FaceFor returns one even when none has the
        // character.
        return IsInvisible(code) || code == '\t' ||
               (code != kReplacementCharacter && FaceFor(code, family, false).Has(code));
    });
}

void CheckInstalled(const std::string& folder) {
    for (const Typeface& typeface : kTypefaces) {
        for (const bool bold : {false, true}) InstalledFile(folder, typeface, bold);
    }
}

FontFace& FaceFor(char32_t character, FontFamily family, bool bold) {
    // Plain skips the first entry. A character that is found nowhere opens every remaining
    // typeface on the way.
    for (const Typeface& typeface : std::span(kTypefaces).subspan(family == FontFamily::Display ? 0 : 1)) {
        if (FontFace& face = Open(typeface, bold); face.Has(character)) return face;
    }
    // Entry 1 belongs to both families, so either gets the same box.
    return Open(kTypefaces[1], bold);
}

}  // namespace qm::Fonts
