/*
 * Small text helpers, of which `Split` and `Trim` return views that are good only while the
 * caller's text lives, whereas `Join` and `ReplaceAll` return strings of their own.
 */
#include "engine/core/Strings.h"

namespace qm {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is a piece even when empty: "a,,b," gives "a", "", "b" and "".
    pieces.push_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) text.append(i > 0 ? separator : "").append(pieces[i]);
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty `what` matches everywhere, and the loop would not end.
    if (what.empty()) return text;
    // Resumes behind the inserted text, so replacing "a" with "aa" does not match its own output.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace qm
