/*
 * Gives the nodes of a parsed tree checked access, lookup by key, merging, and errors that name
 * their place. A node's kind decides which of its text, items and entries is in use, and the
 * accessors check the kind before they hand that storage out. A map is a vector of pairs, so keys
 * keep their order and lookup is a linear search. Failures go through `Fail` to `Throw`, which
 * puts the node's location, if it has one, before the message.
 */
#include "engine/core/Data.h"

#include <algorithm>

namespace qm {

std::string Location::ToString() const {
    if (!file) return {};
    return line > 0 ? Format("{}:{}", *file, line) : *file;
}

Data::Data() = default;
Data::Data(Kind kind, std::string text, Location location)
    : location(std::move(location)), kind(kind), text(std::move(text)) {}
Data::Data(const Data&) = default;
Data::Data(Data&&) noexcept = default;
Data::~Data() = default;

// By value, so that a node can be given one of its own descendants.
Data& Data::operator=(Data other) noexcept {
    location = std::move(other.location);
    kind = other.kind;
    text = std::move(other.text);
    items = std::move(other.items);
    entries = std::move(other.entries);
    return *this;
}

const std::string& Data::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

const std::vector<Data>& Data::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items;
}

std::vector<Data>& Data::Items() {
    // Without this, items added to a null node would sit in a node that still calls itself null.
    // The const overload leaves the kind alone.
    if (IsNull()) kind = Kind::List;
    return const_cast<std::vector<Data>&>(std::as_const(*this).Items());
}

const std::vector<Data::Entry>& Data::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map of names and values");
    return entries;
}

std::vector<Data::Entry>& Data::Entries() {
    if (IsNull()) kind = Kind::Map;
    return const_cast<std::vector<Entry>&>(std::as_const(*this).Entries());
}

const Data* Data::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
}

Data* Data::Find(std::string_view key) { return const_cast<Data*>(std::as_const(*this).Find(key)); }

const Data& Data::At(std::string_view key) const {
    const Data* value = Find(key);
    if (!value) Fail("'{}' is missing", key);
    return *value;
}

Data& Data::Set(std::string_view key, Data value) {
    // Replacing a value keeps the key's position. A new key goes through `Entries()`, which turns
    // a null node into a map and fails on a list or scalar.
    if (Data* existing = Find(key)) return *existing = std::move(value);
    return Entries().emplace_back(key, std::move(value)).second;
}

void Data::Remove(std::string_view key) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; });
}

void Data::Merge(const Data& over) {
    // A null `over` lands here too, so it replaces a whole map with null.
    if (!IsMap() || !over.IsMap()) {
        *this = over;
        return;
    }
    // {a: 1, b: {c: 2}} under {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}: a stays, b recurses, d is
    // appended.
    for (const auto& [key, value] : over.entries) {
        if (Data* existing = Find(key)) {
            existing->Merge(value);
        } else {
            entries.emplace_back(key, value);
        }
    }
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        if (std::ranges::find(keys, key) != keys.end()) continue;
        // Fails on the value, not on the map, so that the message carries the entry's own
        // location.
        value.Fail("unknown key '{}' (known: {})", key, Join({keys.begin(), keys.end()}, ", "));
    }
}

void Data::Throw(std::string_view message) const {
    throw ContentError(location.file ? Format("{}: {}", location.ToString(), message) : std::string(message));
}

}  // namespace qm
