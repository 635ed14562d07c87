// A picture in memory, and its PNG form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace qm {

/// A `Color` in four bytes.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(Color color) {
        const auto byte = [](float channel) {
            return static_cast<uint8_t>(channel > 0 ? std::lrint(Clamp01(channel) * 255) : 0);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;
};

/// Rows run from the top down. Alpha is not premultiplied.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(IVec2 size, Pixel fill = {}) : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

    /// Throws a `ContentError` that begins with `name` when the bytes are no PNG.
    static Bitmap FromPng(std::string_view bytes, std::string_view name);
    std::string ToPng() const;
    /// Three bytes a pixel, the alpha dropped.
    std::string ToRgbPng() const;

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
    /// Copies `source` so that its top left corner lands on `corner`. What falls outside is dropped.
    void Paste(const Bitmap& source, IVec2 corner);

    IVec2 size;
    std::vector<Pixel> pixels;
};

}  // namespace qm
