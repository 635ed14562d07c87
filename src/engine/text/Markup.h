// Reads UTF-8 with `<b>` and `<color=...>` tags into characters that know how they look.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace qm {

/// Stands in for each byte that is no part of valid UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Character {
    char32_t code = 0;
    /// Of its first byte.
    size_t offset = 0;
    bool bold = false;
    std::optional<Color> color;
};

/// Unless `rich`, tags are characters like any others.
std::vector<Character> ReadMarkup(std::string_view text, bool rich);

/// Controls, joiners, direction marks and variation selectors, which take no room.
bool IsInvisible(char32_t code);

}  // namespace qm
