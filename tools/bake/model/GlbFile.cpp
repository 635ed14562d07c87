/*
 * Collects JSON tables and one binary buffer, and joins them into the bytes of a binary glTF file.
 * AddAccessor passes its numbers to Store, which appends them to the buffer and adds a view of
 * them, and then lists the accessor that describes them; the indices given back are positions in
 * those tables. Finish comes last, as the buffer's length must be final by then.
 */
#include "bake/model/GlbFile.h"

#include <algorithm>
#include <bit>

namespace qm::bake {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied into the file as they lie in memory");

constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;
constexpr int kFloat = 5126;

std::string Word(size_t value) {
    const auto bytes = std::bit_cast<std::array<char, 4>>(static_cast<uint32_t>(value));
    return {bytes.begin(), bytes.end()};
}

// Rounds the length up to a multiple of four: 5 bytes become 8, and 8 stay 8.
void Pad(std::string& bytes, char filler) { bytes.resize((bytes.size() + 3) / 4 * 4, filler); }

}  // namespace

Data Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Data object(Data::Kind::Map);
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

int GlbFile::Add(std::string_view table, Data entry) {
    Data* list = root.Find(table);
    // A table comes into being with its first entry.
    std::vector<Data>& entries = (list ? *list : root.Set(table, {})).Items();
    entries.push_back(std::move(entry));
    return static_cast<int>(entries.size()) - 1;
}

template <class T>
Data GlbFile::Store(const std::vector<T>& numbers, int componentType, int width, Use use) {
    const size_t size = numbers.size() * sizeof(T);
    Data view = Object(
        {{"buffer", 0}, {"byteOffset", static_cast<int>(buffer.size())}, {"byteLength", static_cast<int>(size)}});
    if (use != Use::Other) view.Set("target", Data::From(static_cast<int>(use)));
    buffer.append(reinterpret_cast<const char*>(numbers.data()), size);
    // The next view thus starts at a multiple of four, while this one's byteLength leaves the
    // padding out.
    Pad(buffer, '\0');
    const std::string type = width == 1 ? "SCALAR" : width == 16 ? "MAT4" : Format("VEC{}", width);
    return Object({{"bufferView", Add("bufferViews", view)},
                   {"componentType", componentType},
                   {"type", type},
                   {"count", static_cast<int>(numbers.size()) / width}});
}

int GlbFile::AddAccessor(const std::vector<float>& numbers, int width, Use use, bool withRange) {
    Data accessor = Store(numbers, kFloat, width, use);
    if (withRange) {
        std::vector<float> least(width, kInfinity);
        std::vector<float> most(width, -kInfinity);
        // Numbers lie element after element, so with a width of 3 the indices 0, 3 and 6 all
        // belong to the first component.
        for (size_t i = 0; i < numbers.size(); ++i) {
            least[i % width] = std::min(least[i % width], numbers[i]);
            most[i % width] = std::max(most[i % width], numbers[i]);
        }
        accessor.Merge(Object({{"min", least}, {"max", most}}));
    }
    return Add("accessors", accessor);
}

int GlbFile::AddAccessor(const std::vector<uint16_t>& numbers, int width, Use use) {
    return Add("accessors", Store(numbers, kUnsignedShort, width, use));
}

int GlbFile::AddAccessor(const std::vector<uint32_t>& numbers, int width, Use use) {
    return Add("accessors", Store(numbers, kUnsignedInt, width, use));
}

std::string GlbFile::Finish() && {
    Add("buffers", Object({{"byteLength", static_cast<int>(buffer.size())}}));
    std::string json = root.ToJson();
    // Spaces keep the padded text valid JSON.
    Pad(json, ' ');
    // The explicit length of 4 keeps the zero byte, at which a plain literal would end.
    const std::string chunks =
        Word(json.size()) + "JSON" + json + Word(buffer.size()) + std::string("BIN\0", 4) + buffer;
    // The 12 bytes are this header itself: the mark, the version and the total length.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

}  // namespace qm::bake
