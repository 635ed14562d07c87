#include "game/data/SaveManager.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/data/IOHelper.h"
#include "game/data/SaveData.h"

namespace qm {

QM_COMPONENT(SaveManager);

namespace {

/// A write that fails leaves the file as it was; the player has to hear of it, whether the log is on or not.
void WriteOrReport(const std::string& path, const auto& save) {
    try {
        IOHelper::SetData(path, save());
    } catch (const std::exception& error) {
        Log::Fault("the save was not written, and {} stays as it was: {}", path, error.what());
    }
}

}  // namespace

void SaveManager::Save() {
    WriteOrReport(GameDefines::SAVEDATA_FILENAME(), []() -> const SaveData& { return SaveData::Instance(); });
}

void SaveManager::Awake() {
    Owner().Root().KeepAcrossScenes();
    IOHelper::CreateDirectory(GameDefines::SAVEDATA_DIRECTORY());
    const std::string path = GameDefines::SAVEDATA_FILENAME();
    if (!Files::Exists(path)) WriteOrReport(path, [] { return SaveData::GetDefaultSaveData(); });
}

// Both a pause and a resume write.
void SaveManager::OnAppPause(bool /*paused*/) { Save(); }

void SaveManager::OnAppQuit() { Save(); }

}  // namespace qm
