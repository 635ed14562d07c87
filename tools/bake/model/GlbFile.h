// The container of a binary glTF file: its JSON tables and the one buffer that they point into.
#pragma once

#include <cstdint>

#include "engine/core/Codec.h"

namespace qm::bake {

/// A JSON value that is written in place: `Json{{"name", name}, {"mesh", 0}}`.
struct Json : Data {
    Json(Data data) : Data(std::move(data)) {}
    Json(const char* text) : Data(Kind::Text, text) {}
    template <class T>
        requires(!std::derived_from<T, Data> && !std::is_array_v<T> && Writable<T>)
    Json(const T& value) : Data(Data::From(value)) {}
};

Data Object(std::initializer_list<std::pair<std::string_view, Json>> members);

class GlbFile {
public:
    /// What an accessor is used for; the values are glTF's.
    enum class Use { Other = 0, Vertices = 34962, Indices = 34963 };

    /// Appends to one of the top-level lists, and gives the index there.
    int Add(std::string_view table, Data entry);
    void Set(std::string_view key, Data value) { root.Set(key, std::move(value)); }

    // Each gives the index of a new accessor whose elements have `width` numbers.
    int AddAccessor(const std::vector<float>& numbers, int width, Use use, bool withRange = false);
    int AddAccessor(const std::vector<uint16_t>& numbers, int width, Use use);
    int AddAccessor(const std::vector<uint32_t>& numbers, int width, Use use);

    std::string Finish() &&;

private:
    template <class T>
    Data Store(const std::vector<T>& numbers, int componentType, int width, Use use);

    Data root = Object({{"asset", Object({{"version", "2.0"}, {"generator", "quellmarch-bake"}})}});
    std::string buffer;
};

}  // namespace qm::bake
