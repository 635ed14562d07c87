// One face of a font file.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Bitmap.h"

struct FT_FaceRec_;

namespace qm {

struct GlyphImage {
    /// White, with the coverage in its alpha.
    Bitmap bitmap;
    /// From the glyph's origin to the bitmap's bottom left corner, y up.
    IVec2 bearing;
};

class FontFace {
public:
    /// `index` picks a face from a collection. Throws a `ContentError` when the file cannot be read.
    FontFace(const std::string& file, int index);

    bool Has(char32_t character) const;
    /// `shift` moves the glyph right by a fraction of a pixel.
    GlyphImage Rasterize(unsigned glyph, int pixelsPerEm, float shift);
    /// The FreeType face, which keeps this size until it is next used.
    FT_FaceRec_* SizedTo(int pixelsPerEm);

private:
    std::shared_ptr<FT_FaceRec_> face;
    int currentSize = 0;
};

}  // namespace qm
