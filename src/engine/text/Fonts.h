// The installed typefaces, and which of them draws which character.
#pragma once

#include <string>
#include <string_view>

namespace qm {

class FontFace;

/// `Display` is Play, falling back to Noto for what it lacks. `Plain` is Noto throughout.
enum class FontFamily { Display, Plain };

/// Chinese characters take a different shape in each of these.
enum class CjkLanguage { Japanese, Korean, Chinese };

namespace Fonts {

inline constexpr const char* kSystemFolder = "/usr/share/fonts";

/// A label sees the change when it next asks for its layout.
void SetCjkLanguage(CjkLanguage language);
CjkLanguage GetCjkLanguage();

/// Whether the text is valid UTF-8 and every character that shows has a glyph.
bool CanShow(std::string_view text, FontFamily family = FontFamily::Display);

/// Throws a `ContentError` that names the package to install, if a font is missing from `folder`.
void CheckInstalled(const std::string& folder = kSystemFolder);

/// The first face of the family that has the character, or else the one that draws a box for it.
FontFace& FaceFor(char32_t character, FontFamily family, bool bold);

}  // namespace Fonts
}  // namespace qm
