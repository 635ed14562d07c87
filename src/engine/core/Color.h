// A colour as an artist writes it: sRGB, each channel from 0 to 1, alpha not premultiplied.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace qm {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(float r, float g, float b, float a = 255) {
        return {r / 255, g / 255, b / 255, a / 255};
    }
    static constexpr Color FromVector(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Vec4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Gives a colour a name that content can use in its place.
void NameColor(std::string_view name, Color color);
/// Reads a hex colour or a name; either may be followed by "/" and an alpha, as in "Ink/0.6".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace qm
