/*
 * Opens one face through FreeType and turns its glyphs into white bitmaps with coverage as alpha.
 * The face has one current size and one glyph slot, so each load replaces the glyph before it, and
 * Rasterize copies the pixels out. All faces share one library, made on first use.
 */
#include "engine/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/core/Data.h"

namespace qm {
namespace {

std::shared_ptr<FT_LibraryRec_> Library() {
    static const std::shared_ptr<FT_LibraryRec_> library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made)) throw std::runtime_error("cannot start FreeType");
        return std::shared_ptr<FT_LibraryRec_>(made, &FT_Done_FreeType);
    }();
    return library;
}

}  // namespace

FontFace::FontFace(const std::string& file, int index) {
    FT_Face opened = nullptr;
    if (FT_New_Face(Library().get(), file.c_str(), index, &opened)) throw ContentError(file + ": not a usable font");
    // Holding the library makes it outlive the face, whichever is destroyed first at exit.
    face.reset(opened, [library = Library()](FT_Face done) { FT_Done_Face(done); });
}

bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(face.get(), character) != 0; }

FT_Face FontFace::SizedTo(int pixelsPerEm) {
    // A width of 0 means the same as the height. The size is set again only when it changes.
    if (std::exchange(currentSize, pixelsPerEm) != pixelsPerEm) FT_Set_Pixel_Sizes(face.get(), 0, pixelsPerEm);
    return face.get();
}

GlyphImage FontFace::Rasterize(unsigned glyph, int pixelsPerEm, float shift) {
    // Light hinting sharpens the horizontal edges and leaves the widths as they were laid out.
    if (FT_Load_Glyph(SizedTo(pixelsPerEm), glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) return {};
    FT_GlyphSlot slot = face->glyph;
    // Outlines are in 64ths of a pixel, so a shift of a third becomes 21. It has to come before
    // rendering.
    FT_Outline_Translate(&slot->outline, RoundToInt(shift * 64), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT)) return {};

    const FT_Bitmap& coverage = slot->bitmap;
    Bitmap bitmap(IVec2(coverage.width, coverage.rows));
    // Rows lie a pitch apart, which can be more than the width. A blank glyph has no rows and
    // gives an empty bitmap.
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x)
            bitmap.At(x, y) = {255, 255, 255, coverage.buffer[y * coverage.pitch + x]};
    }
    // The top is measured up from the baseline: a top of 10 and a height of 12 put the bottom at
    // -2.
    const IVec2 bearing(slot->bitmap_left, slot->bitmap_top - bitmap.size.y);
    return {std::move(bitmap), bearing};
}

}  // namespace qm
