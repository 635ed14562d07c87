/*
 * Draws an SVG document through SDL_image, or a country's flag through raqm and FreeType, into a
 * bitmap with straight alpha. Failures are reported through the Data passed in, so the message can
 * point at the source that asked. The library objects are held by owners local to each call, and
 * the pixels are copied out before those let go.
 */
#include "bake/sprite/Rasterize.h"

#include <algorithm>
#include <array>

#include <SDL_image.h>
#include <raqm.h>

namespace qm::bake {
namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

/// 0 when the font does not join the country's two letters into one flag.
unsigned FlagGlyph(FT_Face face, const std::string& code) {
    constexpr uint32_t kRegionalA = 0x1F1E6;
    if (code.size() != 2 || !std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; })) return 0;
    // Each capital maps to its regional indicator: "BR" becomes 0x1F1E7 and 0x1F1F7.
    const std::array<uint32_t, 2> letters{kRegionalA + (code[0] - 'A'), kRegionalA + (code[1] - 'A')};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), &raqm_destroy);
    raqm_set_text(shaper.get(), letters.data(), letters.size());
    raqm_set_freetype_face(shaper.get(), face);
    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;
    // Two glyphs mean that the font kept the letters apart. The index is read while `shaper` still
    // owns the glyph array.
    return count == 1 ? glyphs->index : 0;
}

Bitmap FromPremultipliedBgra(const FT_Bitmap& source) {
    Bitmap bitmap(IVec2(source.width, source.rows));
    for (int y = 0; y < bitmap.size.y; ++y) {
        // The pitch counts bytes and may exceed the width times four, so each row start is
        // computed from it.
        const uint8_t* bgra = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
        for (int x = 0; x < bitmap.size.x; ++x, bgra += 4) {
            // Undoes the premultiplication, rounding down: 64 under an alpha of 128 gives 127. The
            // alpha test below comes first and keeps the divisor from being zero.
            const auto straight = [&](int channel) { return static_cast<uint8_t>(bgra[channel] * 255 / bgra[3]); };
            if (bgra[3] > 0) bitmap.At(x, y) = {straight(2), straight(1), straight(0), bgra[3]};
        }
    }
    return bitmap;
}

}  // namespace

Bitmap RasterizeSvg(std::string_view document, const Data& blame) {
    // The stream reads the document's memory without copying it, and the SVG loader does not close
    // the stream, so it needs an owner here.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())), &SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        stream ? IMG_LoadSVG_RW(stream.get()) : nullptr, &SDL_FreeSurface);
    if (!surface || surface->w <= 0 || surface->h <= 0) blame.Fail("cannot draw this SVG");
    Bitmap bitmap({surface->w, surface->h});
    // RGBA32 names the order of the bytes in memory, not of the bits in an integer, so it matches
    // on machines of either endianness.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * static_cast<int>(sizeof(Pixel)));
    return bitmap;
}

Bitmap RasterizeFlag(const Data& country) {
    // A library of its own for each call, because jobs run side by side. It closes its faces.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) country.Fail("cannot start FreeType");
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, &FT_Done_FreeType);
    FT_Face face = nullptr;
    // The font holds bitmaps of fixed size, so a size is selected from its list and not set
    // freely. FreeType returns nonzero on failure, which ends the chain.
    if (FT_New_Face(library, kEmojiFont, 0, &face) || FT_Select_Size(face, 0)) {
        country.Fail("cannot read {}: install the package fonts-noto-color-emoji", kEmojiFont);
    }
    // The font draws one question mark for every code that is no country.
    const unsigned glyph = FlagGlyph(face, country.Text());
    if (glyph == 0 || glyph == FlagGlyph(face, "ZZ") || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR)) {
        country.Fail("there is no flag for '{}'", country.Text());
    }
    // The glyph's pixels belong to the face, which goes when `owner` does, so they are copied
    // before the return.
    return FromPremultipliedBgra(face->glyph->bitmap);
}

}  // namespace qm::bake
