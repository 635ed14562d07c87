/*
 * Replaces references such as `$width` in a piece of data by their values, and works out any text
 * that is then a sum. Resolve walks through lists and maps down to single texts. ResolveText puts
 * in what Lookup finds and hands the result to the Calculator. Lookup searches from the innermost
 * scope outwards and calls Resolve again for a value that may hold references of its own, with a
 * depth that stops circular ones.
 */
#include "bake/model/Scope.h"

#include <cctype>
#include <cstdint>

namespace qm::bake {
namespace {

constexpr int kDeepestReference = 40;

// A recursive descent parser: Sum calls Product, which calls Factor, and this order gives the
// operators their precedence. Each takes what it understands off the front of `rest`. An error
// only clears `sound`, and Run checks that at the end.
class Calculator {
public:
    explicit Calculator(std::string_view text) : rest(text) {}

    std::optional<float> Run() {
        const float result = Sum();
        // Text left over means that this was no sum, so "2 apples" gives nothing. Neither does a
        // division by zero, nor the word "inf", which from_chars would accept as a number.
        return sound && Trim(rest).empty() && std::isfinite(result) ? std::optional(result) : std::nullopt;
    }

private:
    bool Take(std::string_view token) {
        rest = Trim(rest);
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    float Sum() {
        // Works from left to right: 5 - 2 - 1 is 2.
        for (float value = Product();;) {
            if (Take("+")) {
                value += Product();
            } else if (Take("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    float Product() {
        for (float value = Factor();;) {
            if (Take("*")) {
                value *= Factor();
            } else if (Take("/")) {
                value /= Factor();
            } else if (Take("%")) {
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    float Factor() {
        if (Take("-")) return -Factor();
        if (Take("(")) return Bracketed();
        // The token includes its opening bracket, so Bracketed only has to find the closing one.
        // Angles are in degrees: sin(30) is 0.5.
        if (Take("sin(")) return std::sin(Radians(Bracketed()));
        if (Take("cos(")) return std::cos(Radians(Bracketed()));
        if (Take("abs(")) return std::abs(Bracketed());
        if (Take("sqrt(")) return std::sqrt(Bracketed());
        if (Take("floor(")) return std::floor(Bracketed());
        if (Take("rand(")) return Scatter({Bracketed(), 0, 0});
        return Number();
    }

    float Bracketed() {
        const float value = Sum();
        if (!Take(")")) sound = false;
        return value;
    }

    float Number() {
        float value = 0;
        // from_chars does not skip spaces, but the attempts of Factor have already trimmed them.
        // When it fails, nothing is taken off.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) sound = false;
        rest.remove_prefix(end - rest.data());
        return value;
    }

    std::string_view rest;
    bool sound = true;
};

// A name consists of letters, digits and dots, so "$w*2" ends before the star and "$size.x" is
// taken whole.
size_t EndOfReference(std::string_view text, size_t dollar) {
    size_t end = dollar + 1;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
    return end;
}

}  // namespace

std::optional<float> Calculate(std::string_view text) { return Calculator(text).Run(); }

float Scatter(Vec3 seed) {
    // The start value is fixed, so the same seed gives the same number in every bake.
    uint32_t bits = 0x9e3779b9;
    for (int axis = 0; axis < 3; ++axis) {
        // Seeds count in thousandths: 1 and 1.0001 give the same result.
        bits ^= static_cast<uint32_t>(RoundToInt(seed[axis] * 1000));
        bits = (bits ^ (bits >> 16)) * 0x7feb352d;
        bits = (bits ^ (bits >> 15)) * 0x846ca68b;
    }
    // The upper 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

Data Scope::Resolve(const Data& data, int depth) const {
    if (data.IsScalar()) return ResolveText(data, depth);
    // Keeps the location, so that later errors still point to the source.
    Data result(data.GetKind(), {}, data.location);
    if (data.IsList()) {
        for (const Data& item : data.Items()) result.Items().push_back(Resolve(item, depth));
    } else if (data.IsMap()) {
        for (const auto& [key, value] : data.Entries()) result.Set(key, Resolve(value, depth));
    }
    return result;
}

Data Scope::ResolveText(const Data& data, int depth) const {
    std::string text = data.Text();
    for (size_t dollar = text.find('$'); dollar != std::string::npos; dollar = text.find('$', dollar)) {
        const size_t size = EndOfReference(text, dollar) - dollar;
        Data value = Lookup(text.substr(dollar + 1, size - 1), data, depth);
        // A text that is nothing but a reference may stand for a whole list or map. Within a
        // longer text only a single value can be put in.
        if (size == text.size()) return value;
        if (!value.IsScalar()) data.Fail("'{}' is not a single value", text.substr(dollar, size));
        // With a width of 3, "2*$width" becomes "2*3" and is worked out as 6 below. The search
        // goes on from the same place, so it also covers the text just put in.
        text.replace(dollar, size, value.Text());
    }
    if (const auto number = Calculate(text)) text = Format("{}", *number);
    return Data(Data::Kind::Text, text, data.location);
}

Data Scope::Lookup(std::string_view path, const Data& user, int depth) const {
    if (depth > kDeepestReference) user.Fail("'${}' depends on itself", path);
    if (const size_t dot = path.find('.'); dot != std::string_view::npos) {
        const Data list = Lookup(path.substr(0, dot), user, depth);
        // Only a single letter from "xyzw" picks an item: `$size.y` is the second. Anything else
        // gives an index beyond the end of any list and fails below.
        const size_t index = path.size() == dot + 2 ? std::string_view("xyzw").find(path.back()) : SIZE_MAX;
        if (!list.IsList() || index >= list.Items().size()) user.Fail("there is no '${}'", path);
        return list.Items()[index];
    }
    // Only the outermost scope resolves its values when they are looked up; those of inner scopes
    // are returned as they stand. The deeper count is what catches a value that refers to itself.
    if (const Data* value = values.Find(path)) return outer ? *value : Resolve(*value, depth + 1);
    if (!outer) user.Fail("there is no value '${}'", path);
    return outer->Lookup(path, user, depth);
}

}  // namespace qm::bake
