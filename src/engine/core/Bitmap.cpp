/*
 * Decodes PNG bytes into four-byte pixels, encodes them again with or without alpha, and copies
 * one picture into another. Both encoders share EncodePng, which takes tightly packed rows, just
 * as the pixel vector holds them.
 */
#include "engine/core/Bitmap.h"

#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/Data.h"

namespace qm {

Bitmap Bitmap::FromPng(std::string_view bytes, std::string_view name) {
    constexpr int kLongestSide = 16384;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto count = static_cast<int>(bytes.size());
    IVec2 size;
    // The signature keeps out the other formats that stb_image can read. The size comes from the
    // header, so an oversized picture is refused before memory is taken for its pixels.
    if (!bytes.starts_with("\x89PNG") || !stbi_info_from_memory(data, count, &size.x, &size.y, nullptr) ||
        std::max(size.x, size.y) > kLongestSide) {
        throw ContentError(Format("{}: not a usable PNG file", name));
    }
    // Asking for four channels makes the decoder expand grey or RGB files, so the copy below fits
    // Pixel byte for byte.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, count, &size.x, &size.y, nullptr, sizeof(Pixel)), &stbi_image_free);
    if (!decoded) throw ContentError(Format("{}: damaged PNG file", name));
    Bitmap bitmap(size);
    std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.pixels.size() * sizeof(Pixel));
    return bitmap;
}

namespace {

std::string EncodePng(IVec2 size, int channels, const void* bytes) {
    std::string png;
    // Without captures the lambda converts to the C callback that stb expects; the string travels
    // through the void pointer.
    const auto append = [](void* to, void* data, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), count);
    };
    if (size.x <= 0 || size.y <= 0 || !stbi_write_png_to_func(append, &png, size.x, size.y, channels, bytes, 0)) {
        throw std::runtime_error(Format("cannot encode a picture of {} x {}", size.x, size.y));
    }
    return png;
}

}  // namespace

std::string Bitmap::ToPng() const { return EncodePng(size, sizeof(Pixel), pixels.data()); }

std::string Bitmap::ToRgbPng() const {
    std::vector<uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (const Pixel pixel : pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    return EncodePng(size, 3, rgb.data());
}

// Pixels are replaced, not blended. A 5 x 5 source at corner (-2, 3) in a 10 x 10 picture fills x
// 0 to 2 and y 3 to 7, starting from source column 2. Without overlap the loops do not run.
void Bitmap::Paste(const Bitmap& source, IVec2 corner) {
    const IVec2 from = glm::max(corner, IVec2(0));
    const IVec2 to = glm::min(corner + source.size, size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) At(x, y) = source.At(x - corner.x, y - corner.y);
    }
}

}  // namespace qm
