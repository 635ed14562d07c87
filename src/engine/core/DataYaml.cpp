/*
 * Turns YAML text into a `Data` tree by walking the library's nodes recursively, passing down the
 * location that errors should name. Scalars all become `Text`, so 5 and "5" read alike. Errors
 * from the library are rethrown as `ContentError`, while those raised during the walk already have
 * that type and pass through.
 */
#include <yaml-cpp/yaml.h>

#include "engine/core/Data.h"

namespace qm {
namespace {

// An alias can hold itself.
constexpr int kDeepest = 200;

Location LineOf(const YAML::Node& node, Location file) {
    // The library counts lines from 0, and `Location` from 1, with 0 for an unknown line.
    file.line = node.Mark().line + 1;
    return file;
}

Data Convert(const YAML::Node& node, const Location& where, int depth);

Data ConvertMap(const YAML::Node& node, const Location& where, int depth) {
    Data map(Data::Kind::Map, {}, where);
    for (const auto& entry : node) {
        // A value is blamed on its key's line: an empty one has no place of its own.
        Data value = Convert(entry.second, LineOf(entry.first, where), depth + 1);
        if (!entry.first.IsScalar()) value.Fail("a key must be a single value");
        const std::string& key = entry.first.Scalar();
        // `Entries()` would accept a second entry with the same key, and `Find` would then never
        // reach it.
        if (map.Find(key)) value.Fail("'{}' is given twice", key);
        map.Entries().emplace_back(key, std::move(value));
    }
    return map;
}

Data Convert(const YAML::Node& node, const Location& where, int depth) {
    // The root has depth 0, so depth 200 still passes and 201 fails.
    if (depth > kDeepest) throw ContentError(where.ToString() + ": nested too deeply");
    if (node.IsScalar()) return Data(Data::Kind::Text, node.Scalar(), where);
    if (node.IsMap()) return ConvertMap(node, where, depth);
    Data list(node.IsSequence() ? Data::Kind::List : Data::Kind::Null, {}, where);
    // A null node has no children, so the loop never calls `Items()`, which would turn it into a
    // list.
    for (const YAML::Node& item : node) list.Items().push_back(Convert(item, LineOf(item, where), depth + 1));
    return list;
}

}  // namespace

Data Data::FromYaml(std::string_view text, std::string_view file) {
    try {
        return Convert(YAML::Load(std::string(text)), Location(file, 1), 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(Format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

}  // namespace qm
