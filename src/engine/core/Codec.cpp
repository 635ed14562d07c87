/*
 * Converts plain values, vectors, rotations, colours and enumerations between `Data` and their C++
 * types. The vector codecs share two templates that go back to the codec of the single number, and
 * rotations and colours build on the vectors in turn. Input that does not fit is reported through
 * `Data::Fail`, which is given the offending data.
 */
#include "engine/core/Codec.h"

#include <algorithm>

namespace qm {
namespace {

template <int N, class T>
void ReadVector(const Data& data, glm::vec<N, T>& vector) {
    // A scalar fills every component, so 2 read as a Vec3 gives (2, 2, 2). A list must have
    // exactly N items.
    if (!data.IsScalar() && (!data.IsList() || data.Items().size() != N)) data.Fail("expected a list of {} numbers", N);
    for (int i = 0; i < N; ++i) vector[i] = (data.IsScalar() ? data : data.Items()[i]).template As<T>();
}

template <int N, class T>
Data WriteVector(glm::vec<N, T> vector) {
    Data data;
    for (int i = 0; i < N; ++i) data.Items().push_back(Data::From(vector[i]));
    return data;
}

template <class T>
T ReadNumber(const Data& data, std::string_view what) {
    // White space around the number is ignored, but the message quotes the text as it was written.
    const std::optional<T> number = ParseNumber<T>(Trim(data.Text()));
    if (!number) data.Fail("'{}' is not {}", data.Text(), what);
    return *number;
}

}  // namespace

void Codec<bool>::Read(const Data& data, bool& value, const ReadContext&) {
    // Only these exact spellings pass; "True" or "1" fails.
    if (data.Text() != "true" && data.Text() != "false") data.Fail("'{}' is neither true nor false", data.Text());
    value = data.Text() == "true";
}
Data Codec<bool>::Write(const bool& value) { return Data(Data::Kind::Literal, value ? "true" : "false"); }

void Codec<int>::Read(const Data& data, int& value, const ReadContext&) {
    value = ReadNumber<int>(data, "a whole number");
}
Data Codec<int>::Write(const int& value) { return Data(Data::Kind::Literal, std::to_string(value)); }

void Codec<int64_t>::Read(const Data& data, int64_t& value, const ReadContext&) {
    value = ReadNumber<int64_t>(data, "a whole number");
}
Data Codec<int64_t>::Write(const int64_t& value) { return Data(Data::Kind::Literal, std::to_string(value)); }

void Codec<float>::Read(const Data& data, float& value, const ReadContext&) {
    value = ReadNumber<float>(data, "a number");
}
Data Codec<float>::Write(const float& value) {
    // Infinities and NaN must leave before the suffix is added, or "inf" would become "inf.0".
    std::string digits = Format("{}", value);
    // JSON has no number for these, but as texts they read back.
    if (!std::isfinite(value)) return Data(Data::Kind::Text, digits);
    // Keeps a whole float recognisable as one: 3 is written as 3.0, while 1e+20 already has its
    // "e" and stays as it is.
    if (digits.find_first_of(".e") == std::string::npos) digits += ".0";
    return Data(Data::Kind::Literal, digits);
}

void Codec<std::string>::Read(const Data& data, std::string& value, const ReadContext&) {
    // Null becomes an empty text here. In a lenient read `ReadInto` returns before this, and the
    // old value stays.
    value = data.IsNull() ? "" : data.Text();
}
Data Codec<std::string>::Write(const std::string& value) { return Data(Data::Kind::Text, value); }

void Codec<Data>::Read(const Data& data, Data& value, const ReadContext&) { value = data; }
Data Codec<Data>::Write(const Data& value) { return value; }

void Codec<Vec2>::Read(const Data& data, Vec2& value, const ReadContext&) { ReadVector(data, value); }
void Codec<Vec3>::Read(const Data& data, Vec3& value, const ReadContext&) { ReadVector(data, value); }
void Codec<Vec4>::Read(const Data& data, Vec4& value, const ReadContext&) { ReadVector(data, value); }
void Codec<IVec2>::Read(const Data& data, IVec2& value, const ReadContext&) { ReadVector(data, value); }
Data Codec<Vec2>::Write(const Vec2& value) { return WriteVector(value); }
Data Codec<Vec3>::Write(const Vec3& value) { return WriteVector(value); }
Data Codec<Vec4>::Write(const Vec4& value) { return WriteVector(value); }
Data Codec<IVec2>::Write(const IVec2& value) { return WriteVector(value); }

void Codec<Quat>::Read(const Data& data, Quat& value, const ReadContext&) {
    if (data.Items().size() == 4) {
        const auto parts = data.As<Vec4>();
        // The constructor takes w first, though the list has it last. Normalising makes up for
        // rounded digits in hand-written or stored values.
        value = glm::normalize(Quat(parts.w, parts.x, parts.y, parts.z));
    } else {
        value = Euler(data.As<Vec3>());
    }
}
Data Codec<Quat>::Write(const Quat& value) { return WriteVector(Vec4(value.x, value.y, value.z, value.w)); }

void Codec<Color>::Read(const Data& data, Color& value, const ReadContext&) {
    // In YAML an unquoted # after a space starts a comment, so such a colour arrives as null.
    if (data.IsNull()) data.Fail("expected a colour (one that begins with # needs quotes)");
    if (data.IsList()) {
        // Three channels get an alpha of 1. Any other length is read as a Vec4, which fails unless
        // there are four.
        value = Color::FromVector(data.Items().size() == 3 ? Vec4(data.As<Vec3>(), 1) : data.As<Vec4>());
    } else if (const auto color = ParseColor(data.Text())) {
        value = *color;
    } else {
        data.Fail("'{}' is not a colour", data.Text());
    }
}
Data Codec<Color>::Write(const Color& value) { return WriteVector(value.ToVector()); }

// A name's position in the list is its value, and an empty name marks a value without one. With
// the names "None", "" and "Fire", the text "Fire" gives 2. Empty text must not match such a gap,
// hence the second test; what matches no name is tried as a number.
int detail::ReadEnum(const Data& data, const std::vector<std::string>& names) {
    const auto named = std::ranges::find(names, data.Text());
    if (named != names.end() && !named->empty()) return static_cast<int>(named - names.begin());
    if (const auto number = ParseNumber<int>(data.Text())) return *number;
    std::vector<std::string> known = names;
    std::erase(known, "");
    data.Fail("'{}' is none of {}", data.Text(), Join(known, ", "));
}

}  // namespace qm
