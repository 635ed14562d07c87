// A tree of lists, maps and scalars, as read from YAML, JSON or a table cell.
// Every node knows where it was written, so that an error can name the file and line.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Strings.h"

namespace qm {

/// A file that is missing or says something wrong. The message begins with where.
class ContentError : public std::runtime_error {
    using runtime_error::runtime_error;
};

struct Location {
    Location() = default;
    explicit Location(std::string_view file, int line = 0) : file(std::make_shared<std::string>(file)), line(line) {}

    /// "file:line", or as much of it as is known.
    std::string ToString() const;

    std::shared_ptr<const std::string> file;
    int line = 0;
};

class Data {
public:
    /// A `Literal` is a number or a flag: JSON writes it without quotes. Readers treat it like a `Text`.
    enum class Kind { Null, Text, Literal, List, Map };
    using Entry = std::pair<std::string, Data>;

    Data();
    explicit Data(Kind kind, std::string text = {}, Location location = {});
    Data(const Data&);
    Data(Data&&) noexcept;
    Data& operator=(Data) noexcept;
    ~Data();

    static Data FromYaml(std::string_view text, std::string_view file);
    static Data FromJson(std::string_view text, std::string_view file);
    /// Compact, on one line.
    std::string ToJson() const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Text || kind == Kind::Literal; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // Each of these fails on a node of another kind. A null node serves as an empty list or map.
    const std::string& Text() const;
    const std::vector<Data>& Items() const;
    std::vector<Data>& Items();
    const std::vector<Entry>& Entries() const;
    std::vector<Entry>& Entries();

    /// Null when this is no map or lacks the key.
    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    /// Fails when the key is missing.
    const Data& At(std::string_view key) const;
    /// Replaces the key's value, or adds the key at the end.
    Data& Set(std::string_view key, Data value);
    void Remove(std::string_view key);
    /// Lays `over` on this: maps merge key by key, anything else is replaced.
    void Merge(const Data& over);
    /// Fails on any key but these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // Conversions through `Codec`; they need Codec.h, or Fields.h for a type with a description.
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const Data* value = Find(key);
        return value ? value->As<T>() : fallback;
    }
    template <class T>
    static Data From(const T& value);

    /// Throws a `ContentError` that points here.
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> pattern, Args&&... args) const {
        Throw(fmt::format(pattern, std::forward<Args>(args)...));
    }

    Location location;

private:
    [[noreturn]] void Throw(std::string_view message) const;

    Kind kind = Kind::Null;
    std::string text;
    std::vector<Data> items;
    std::vector<Entry> entries;
};

}  // namespace qm
