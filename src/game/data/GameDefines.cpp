/*
 * Supplies the save path and the two keys, worked out at each call instead of held as constants,
 * because the data folder comes from the running app. `SaveKey` takes the setting when it is not
 * empty and otherwise falls back to the key kept on disk, so the setting wins even where a kept
 * key exists.
 */
#include "game/data/GameDefines.h"

#include <algorithm>

#include "engine/core/Cipher.h"
#include "engine/core/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/App.h"

namespace qm {
namespace {

bool IsSaveKey(const std::string& key) {
    // The range runs from '!' to '~', so a space or a control character fails too.
    return key.size() == Cipher::kKeyLength && std::ranges::all_of(key, [](char c) { return c > ' ' && c <= '~'; });
}

bool IsAdAppKey(const std::string& key) {
    return key.size() == 8 && std::ranges::all_of(key, [](char c) { return std::isxdigit(c) != 0; });
}

const Setting<std::string> kSaveKey("save_key", "",
                                    {.check = IsSaveKey, .expects = "32 printable ASCII characters", .secret = true});
const Setting<std::string> kAdAppKey("ad_app_key", "4a2f9e3b",
                                     {.check = IsAdAppKey, .expects = "8 hexadecimal digits", .secret = true});

/// Made on the first run without a key setting, and read on every later one.
std::string KeptSaveKey() {
    const std::string path = App::Current().dataFolder + "/save.key";
    if (!Files::Exists(path)) Files::WriteSafely(path, Cipher::MakeKey());
    std::string key = Files::Read(path);
    // A kept key that was edited or cut short stops here, before it can reach the cipher.
    if (!IsSaveKey(key)) throw ContentError(path + ": the save key must be 32 printable ASCII characters");
    return key;
}

}  // namespace

std::string GameDefines::SAVEDATA_DIRECTORY() { return App::Current().dataFolder + "/Data"; }

std::string GameDefines::SAVEDATA_FILENAME() { return SAVEDATA_DIRECTORY() + "/Save"; }

std::string GameDefines::SaveKey() {
    std::string key = kSaveKey.Get();
    return key.empty() ? KeptSaveKey() : key;
}

std::string GameDefines::AdAppKey() { return kAdAppKey.Get(); }

}  // namespace qm
