/*
 * Expands the short form of SVG in two passes. ExpandParts and ExpandCall call each other to
 * replace part elements with the parts' own markup, substituting values along the way.
 * DefineGradients then works on the finished text, so gradients may contain values and may come
 * out of parts. Random draws come from one source held by the Drawing, so their order, across
 * calls of Expand too, decides the picture.
 */
#include "bake/sprite/Drawing.h"

#include <algorithm>
#include <array>

#include "engine/core/Bitmap.h"

namespace qm::bake {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr int kDeepestPart = 24;

struct GradientKind {
    std::string_view opening;
    std::string_view element;
    std::string_view geometry;
};

// The openings include the quote, so that they match only at the start of an attribute's value.
constexpr std::array kGradients{
    GradientKind{"\"down(", "linearGradient", R"(x1="0%" y1="0%" x2="0%" y2="100%")"},
    GradientKind{"\"right(", "linearGradient", R"(x1="0%" y1="0%" x2="100%" y2="0%")"},
    GradientKind{"\"slant(", "linearGradient", R"(x1="0%" y1="0%" x2="100%" y2="100%")"},
    GradientKind{"\"radial(", "radialGradient", R"(cx="50%" cy="50%" fx="50%" fy="50%" r="50%")"},
};

/// From "#fff, #f80/0.5 0.3, #000".
std::string GradientStops(std::string_view list, const Data& blame) {
    const auto stops = Split(list, ',');
    if (stops.size() < 2) blame.Fail("the gradient '{}' needs two colours", list);
    std::string elements;
    for (size_t i = 0; i < stops.size(); ++i) {
        const auto words = Split(Trim(stops[i]), ' ');
        // A stop without an offset is placed by its index: the middle one of three gets 0.5.
        // Having two stops or more keeps the divisor above 0.
        const float evenly = static_cast<float>(i) / static_cast<float>(stops.size() - 1);
        const auto color = ParseColor(words[0]);
        const auto offset = words.size() > 1 ? ParseNumber<float>(words[1]) : evenly;
        if (!color || !offset) blame.Fail("'{}' is no gradient stop", Trim(stops[i]));
        const Pixel bytes = Pixel::From(*color);
        elements += Format(R"(<stop offset="{:.4f}" stop-color="#{:02x}{:02x}{:02x}" stop-opacity="{:.4f}"/>)", *offset,
                           bytes.r, bytes.g, bytes.b, color->a);
    }
    return elements;
}

std::string DefineGradients(std::string svg, const Data& blame) {
    std::string definitions;
    int count = 0;
    for (const GradientKind& kind : kGradients) {
        for (size_t at = svg.find(kind.opening); at != kNone; at = svg.find(kind.opening, at)) {
            const size_t first = at + kind.opening.size();
            // Stopping at '<' as well keeps a list without its ')' from swallowing later elements.
            const size_t end = svg.find_first_of(")<", first);
            if (end == kNone || svg[end] != ')')
                blame.Fail("a gradient lacks its ')': did YAML read ' #' as a comment?");
            // Built before the replacement below, while the view into the text still holds. Each
            // use gets a definition of its own, and the count runs on across the kinds to keep the
            // ids unique.
            definitions += Format(R"(<{0} id="gradient{1}" {2}>{3}</{0}>)", kind.element, ++count, kind.geometry,
                                  GradientStops(std::string_view(svg).substr(first, end - first), blame));
            // The old ')' stays and closes the new text: "down(#fff, #000)" becomes
            // "url(#gradient1)".
            svg.replace(at, end - at, Format("\"url(#gradient{}", count));
        }
    }
    return Format("<defs>{}</defs>{}", definitions, svg);
}

/// A part is an element whose name begins with a capital, or is chosen by a value.
size_t FindCall(std::string_view svg) {
    for (size_t at = svg.find('<'); at != kNone && at + 1 < svg.size(); at = svg.find('<', at + 1)) {
        if (svg[at + 1] == '$' || (svg[at + 1] >= 'A' && svg[at + 1] <= 'Z')) return at;
    }
    return kNone;
}

struct Call {
    Call(std::string_view tag, const Data& blame) : name(tag.substr(0, tag.find_first_of(" \n"))) {
        // Cut at its quotes, x="1" y="2" gives keys at the even places and values at the odd ones,
        // with a last piece that must be blank. If a key is written twice, the first value stands.
        const auto pieces = Split(tag.substr(name.size()), '"');
        for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
            const std::string_view key = Trim(pieces[i]);
            if (!key.ends_with('=')) blame.Fail("cannot read <{}/>", tag);
            attributes.emplace(key.substr(0, key.size() - 1), pieces[i + 1]);
        }
        if (!Trim(pieces.back()).empty()) blame.Fail("cannot read <{}/>", tag);
    }

    std::string Take(const std::string& key, const std::string& fallback = {}) {
        // Taking the entry out of the map keeps a setting such as 'repeat' from reaching the part
        // as a value.
        const auto node = attributes.extract(key);
        return node ? node.mapped() : fallback;
    }

    std::string name;
    Drawing::Values attributes;
};

/// From "x y", "x y scale" or "x y scaleX scaleY".
std::string Placement(std::string_view at, const Data& blame) {
    const auto n = Split(at, ' ');
    if (n.size() < 2 || n.size() > 4) blame.Fail("'at' takes two to four numbers, not '{}'", at);
    const std::string move = Format("translate({} {})", n[0], n[1]);
    // The last number is the only scale of three, or the second of four: "10 20 2" gives
    // translate(10 20) scale(2 2).
    return n.size() == 2 ? move : Format("{} scale({} {})", move, n[2], n.back());
}

}  // namespace

std::string Drawing::Expand(const Data& svg, const Values& values) {
    return DefineGradients(ExpandParts(svg, values, 0), svg);
}

std::string Drawing::ExpandParts(const Data& svg, const Values& values, int depth) {
    if (depth > kDeepestPart) svg.Fail("a part contains itself");
    std::string result;
    std::string_view rest = svg.IsNull() ? std::string_view() : svg.Text();
    for (size_t start = FindCall(rest); start != kNone; start = FindCall(rest)) {
        const size_t end = rest.find('>', start);
        if (end == kNone || rest[end - 1] != '/') svg.Fail("a part must end with '/>'");
        // Text before the call goes first, which keeps the random draws in written order. Inserted
        // values are not searched for further parts.
        result += Substitute(rest.substr(0, start), svg, values);
        result += ExpandCall(rest.substr(start + 1, end - start - 2), svg, values, depth);
        rest.remove_prefix(end + 1);
    }
    return result + Substitute(rest, svg, values);
}

std::string Drawing::ExpandCall(std::string_view tag, const Data& blame, const Values& values, int depth) {
    std::string result;
    std::string steps;
    for (int index = 0, count = 1; index < count; ++index) {
        // Read anew each time round, so that every copy makes draws of its own.
        Call call(Substitute(tag, blame, values), blame);
        const Data* part = parts.Find(call.name);
        if (!part) blame.Fail("there is no part '{}'", call.name);
        const auto repeat = ParseNumber<int>(call.Take("repeat", "1"));
        if (!repeat || *repeat < 1) blame.Fail("'repeat' takes a whole number from 1");
        // The first copy settles the count, even where 'repeat' is itself a random choice.
        if (index == 0) count = *repeat;

        const std::string placement = Placement(call.Take("at", "0 0"), blame);
        // Steps pile up in front of the placement, so they act about the caller's origin: with
        // step="rotate(120)" and repeat="3" the copies are turned by 0, 120 and 240 degrees.
        const std::string transform = Format("{} {} {}", steps, placement, call.Take("transform"));
        steps += call.Take("step") + ' ';
        // Existing keys are left alone, so a call's own attributes win over inherited values. This
        // must follow the takes, or an inherited 'at' or 'step' would move the call.
        call.attributes.insert(values.begin(), values.end());
        result += Format(R"(<g transform="{}">{}</g>)", transform, ExpandParts(*part, call.attributes, depth + 1));
    }
    return result;
}

std::string Drawing::Substitute(std::string_view text, const Data& blame, const Values& values) {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string result;
    for (size_t at = text.find('$'); at != kNone; at = text.find('$')) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        const size_t brace = text.starts_with('{') ? 1 : 0;
        // A bare name ends at the first character that is not a letter, so $size2 is the value
        // 'size' followed by a 2. Choices and ranges need braces.
        const size_t end = brace ? text.find('}') : std::min(text.find_first_not_of(kLetters), text.size());
        if (end == kNone) blame.Fail("a value lacks its '}}'");
        result += Evaluate(text.substr(brace, end - brace), blame, values);
        text.remove_prefix(end + brace);
    }
    return result += text;
}

std::string Drawing::Evaluate(std::string_view expression, const Data& blame, const Values& values) {
    // Choices are tested before ranges and returned as written, without being looked up as names.
    if (const auto choices = Split(expression, '|'); choices.size() > 1) return std::string(random.Pick(choices));
    if (const size_t dots = expression.find(".."); dots != kNone) {
        const auto low = ParseNumber<float>(expression.substr(0, dots));
        const auto high = ParseNumber<float>(expression.substr(dots + 2));
        if (!low || !high) blame.Fail("'{}' is no range of numbers", expression);
        return Format("{:.2f}", random.Range(*low, *high));
    }
    const auto value = values.find(expression);
    if (value == values.end()) blame.Fail("there is no value '{}'", expression);
    return value->second;
}

}  // namespace qm::bake
