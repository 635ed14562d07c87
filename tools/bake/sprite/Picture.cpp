/*
 * Turns bitmaps into premultiplied float pixels, filters and combines them, and turns them back
 * into straight 8-bit colour. Blurred, Grown and Silhouette leave their own picture alone and
 * return a new one of the same size, whereas the drawing calls and Erase change it in place. Those
 * pair pixels by index, which is why both pictures must have the same size.
 */
#include "bake/sprite/Picture.h"

#include <algorithm>
#include <numeric>

namespace qm::bake {
namespace {

Vec4 Premultiplied(Color color) { return Vec4(color.r, color.g, color.b, 1) * color.a; }

Pixel Straight(Vec4 color, float alpha) {
    const Vec4 bytes = glm::clamp(Vec4(Vec3(color) / color.a, alpha), 0.f, 1.f) * 255.f + 0.5f;
    const glm::vec<4, uint8_t> whole(bytes);
    return {whole.r, whole.g, whole.b, whole.a};
}

}  // namespace

// The division drops a remainder: at a reduction of 4, a bitmap 101 pixels wide gives 25 columns
// and its last column is not read. Adding premultiplied colours weights each by its alpha, so
// clear pixels lend no colour to the average.
Picture::Picture(const Bitmap& bitmap, int reduction) : Picture(bitmap.size / reduction) {
    const float share = 1.f / static_cast<float>(reduction * reduction);
    for (int y = 0; y < size.y * reduction; ++y) {
        for (int x = 0; x < size.x * reduction; ++x) {
            const Pixel pixel = bitmap.At(x, y);
            if (pixel.a > 0) At(x / reduction, y / reduction) += Premultiplied(pixel.ToColor()) * share;
        }
    }
}

Bitmap Picture::ToBitmap() const {
    constexpr float kBleedRadius = 6;
    constexpr float kFaintest = 0.5f / 255;
    // An alpha below half a step of 255 is written as 0 by Straight, so such a pixel can take
    // another colour unseen.
    const auto isClear = [](Vec4 pixel) { return pixel.a < kFaintest; };
    const Picture near = std::ranges::any_of(pixels, isClear) ? Blurred(kBleedRadius) : Picture(IVec2(0));
    // The sum of all pixels colours those that the blur does not reach. Its small positive start
    // keeps its alpha above zero, so a wholly clear picture becomes clear white instead of
    // dividing by zero.
    const Vec4 overall = std::accumulate(pixels.begin(), pixels.end(), Vec4(kFaintest));

    Bitmap bitmap(size);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Vec4 color = !isClear(pixels[i]) ? pixels[i] : !isClear(near.pixels[i]) ? near.pixels[i] : overall;
        bitmap.pixels[i] = Straight(color, pixels[i].a);
    }
    return bitmap;
}

Vec4 Picture::Sample(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return {};
    return pixels[static_cast<size_t>(y) * size.x + x];
}

Picture Picture::Blurred(float radius) const {
    constexpr int kPasses = 3;
    Picture result = *this;
    for (int pass = 0; pass < kPasses; ++pass) {
        // Adding the pass before dividing makes the three radii sum to the rounded radius: 4 gives
        // 1, 1 and 2.
        const int passRadius = (RoundToInt(radius) + pass) / kPasses;
        if (passRadius <= 0) continue;
        result.BoxBlur(0, passRadius);
        result.BoxBlur(1, passRadius);
    }
    return result;
}

void Picture::BoxBlur(int axis, int radius) {
    const int count = size[axis];
    const size_t along = axis == 0 ? 1 : size.x;
    const size_t across = axis == 0 ? size.x : 1;
    const float share = 1.f / static_cast<float>(2 * radius + 1);
    std::vector<Vec4> line(count);
    const auto clamped = [&](int i) { return line[std::clamp(i, 0, count - 1)]; };
    for (int row = 0; row < size[1 - axis]; ++row) {
        Vec4* first = &pixels[row * across];
        // The results overwrite the row while the window still needs the old values, hence the
        // copy.
        for (int i = 0; i < count; ++i) line[i] = first[i * along];
        Vec4 sum;
        for (int i = -radius; i <= radius; ++i) sum += clamped(i);
        for (int i = 0; i < count; ++i) {
            first[i * along] = sum * share;
            // Slides the window by one pixel, so the cost does not grow with the radius. Past
            // either end the edge pixel repeats.
            sum += clamped(i + radius + 1) - clamped(i - radius);
        }
    }
}

Picture Picture::Grown(float radius) const {
    Picture result(size);
    const int reach = CeilToInt(radius);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full weight up to `radius`, then a fade over one more pixel: at 1.5, the offset (1,
            // 1) weighs 1 and (2, 0) weighs 0.5.
            const float weight = Clamp01(radius + 1 - length(Vec2(dx, dy)));
            for (int y = 0; weight > 0 && y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    result.At(x, y).a = std::max(result.At(x, y).a, Sample(x + dx, y + dy).a * weight);
                }
            }
        }
    }
    return result;
}

Picture Picture::Silhouette(Color color, IVec2 offset, float strength) const {
    Picture result(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            result.At(x, y) = Premultiplied(color) * Clamp01(Sample(x - offset.x, y - offset.y).a * strength);
        }
    }
    return result;
}

void Picture::DrawOver(const Picture& top) {
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = top.pixels[i] + pixels[i] * (1 - top.pixels[i].a);
}

void Picture::DrawInside(const Picture& top) {
    for (size_t i = 0; i < pixels.size(); ++i) {
        // The alpha stays as it was, since t * a + a * (1 - t) = a.
        pixels[i] = top.pixels[i] * pixels[i].a + pixels[i] * (1 - top.pixels[i].a);
    }
}

void Picture::Erase(const Picture& shape) {
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] *= 1 - shape.pixels[i].a;
}

}  // namespace qm::bake
