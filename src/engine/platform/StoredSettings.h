// Small values that the game keeps from one run to the next outside the save, by key, in stored.json in the data
// folder. Each change is written at once.
#pragma once

#include <string_view>

namespace qm::StoredSettings {

/// The fallback while the key is missing, holds no whole number or the file cannot be read.
int GetInt(std::string_view key, int fallback = 0);
/// Throws when the file cannot be written.
void SetInt(std::string_view key, int value);

}  // namespace qm::StoredSettings
