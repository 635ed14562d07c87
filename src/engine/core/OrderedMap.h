// A small map that remembers the order in which its keys were added.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>

namespace qm {

/// Look-ups are linear. References to values stay good while other keys come and go.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    /// Null when the key is missing.
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const auto& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    /// Throws when the key is missing.
    Value& At(const auto& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const auto& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("the map has no such key");
    }
    /// Adds a default value when the key is missing.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value()).second;
    }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }
    bool Remove(const auto& key) {
        return entries.remove_if([&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::list<Entry> entries;
};

}  // namespace qm
