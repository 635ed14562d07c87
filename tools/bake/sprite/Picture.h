// A picture while it is being worked on: floating point with premultiplied alpha, so that filters need no special
// cases.
#pragma once

#include "engine/core/Bitmap.h"

namespace qm::bake {

/// Rows run from the top down. Lengths are pixels.
class Picture {
public:
    explicit Picture(IVec2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}
    /// Each square of `reduction` pixels a side becomes one pixel.
    explicit Picture(const Bitmap& bitmap, int reduction = 1);

    /// Clear pixels take the colour of what is near them, so that filtering pulls in no dark fringe.
    Bitmap ToBitmap() const;

    IVec2 Size() const { return size; }
    Vec4& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    /// Clear outside the picture.
    Vec4 Sample(int x, int y) const;

    /// Nearly Gaussian, reaching `radius` each way.
    Picture Blurred(float radius) const;
    /// Its shape, fatter by `radius` all round. Only the alpha means anything.
    Picture Grown(float radius) const;
    /// Its shape in one colour, moved by `offset`, with the alpha multiplied by `strength`.
    Picture Silhouette(Color color, IVec2 offset = {}, float strength = 1) const;

    // The other picture has the same size.
    void DrawOver(const Picture& top);
    /// Draws only where there is something already.
    void DrawInside(const Picture& top);
    void Erase(const Picture& shape);

private:
    void BoxBlur(int axis, int radius);

    IVec2 size;
    std::vector<Vec4> pixels;
};

}  // namespace qm::bake
