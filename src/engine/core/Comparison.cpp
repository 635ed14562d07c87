/*
 * Parses a line of words into a comparison and evaluates it on two numbers that the caller
 * supplies for its sides.
 */
#include "engine/core/Comparison.h"

#include <algorithm>
#include <array>

namespace qm {

Comparison Comparison::Parse(const Data& data) {
    // The order must match Relation, since the index found here is cast to it.
    constexpr std::array<std::string_view, 6> kSigns = {"<", "<=", "==", "!=", ">=", ">"};
    std::vector<std::string_view> words = Split(data.Text(), ' ');
    std::erase(words, "");
    const bool negated = !words.empty() && words.front() == "not";
    if (negated) words.erase(words.begin());
    if (words.size() == 1) return {.left = std::string(words[0]), .negated = negated};

    const auto* sign = words.size() == 3 ? std::ranges::find(kSigns, words[1]) : kSigns.end();
    if (sign == kSigns.end()) data.Fail("expected 'name', 'not name' or 'name < value', with spaces");
    return {std::string(words[0]), std::string(words[2]), static_cast<Relation>(sign - kSigns.begin()), negated};
}

bool Comparison::Holds(float a, float b) const {
    const std::array results = {a < b, a <= b, a == b, a != b, a >= b, a > b};
    // Comparing with `negated` flips the result: "not name" with 0 turns 0 != 0, which is false,
    // into true.
    return results[static_cast<size_t>(relation)] != negated;
}

}  // namespace qm
