/*
 * Keeps whole numbers by key in one JSON map that each call reads afresh from disk, so nothing is
 * cached between calls. A change reads the map, sets one key and writes it all back.
 */
#include "engine/platform/StoredSettings.h"

#include "engine/core/Codec.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/App.h"

namespace qm {
namespace {

std::string FilePath() { return App::Current().dataFolder + "/stored.json"; }

// A damaged file is read as empty, so that the next change writes a good one.
Data ReadAll() {
    const std::string path = FilePath();
    if (!Files::Exists(path)) return {};
    try {
        Data values = Data::FromJson(Files::Read(path), path);
        // Valid JSON that is no map falls through to the empty result too, though without a
        // warning.
        if (values.IsMap()) return values;
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
    return {};
}

}  // namespace

int StoredSettings::GetInt(std::string_view key, int fallback) {
    const Data values = ReadAll();
    const Data* value = values.Find(key);
    if (!value) return fallback;
    try {
        return value->As<int>();
    } catch (const ContentError&) {
        return fallback;
    }
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Data values = ReadAll();
    values.Set(key, Data::From(value));
    Files::WriteSafely(FilePath(), values.ToJson());
}

}  // namespace qm
