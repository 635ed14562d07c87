#include "game/data/SaveManager.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/data/IOHelper.h"
#include "game/data/SaveData.h"

namespace qm {

QM_COMPONENT(SaveManager);

namespace {

void Write(const std::string& path, const SaveData& save) {
    try {
        IOHelper::SetData(path, save);
    } catch (const std::exception& error) {
        Log::Fault("the save was not written, and {} stays as it was: {}", path, error.what());
    }
}

}  // namespace

void SaveManager::Save() { Write(GameDefines::SAVEDATA_FILENAME(), SaveData::Instance()); }

void SaveManager::Awake() {
    Owner().Root().KeepAcrossScenes();
    IOHelper::CreateDirectory(GameDefines::SAVEDATA_DIRECTORY());
    const std::string path = GameDefines::SAVEDATA_FILENAME();
    if (!Files::Exists(path)) Write(path, SaveData::GetDefaultSaveData());
}

// Both a pause and a resume write.
void SaveManager::OnAppPause(bool /*paused*/) { Save(); }

void SaveManager::OnAppQuit() { Save(); }

}  // namespace qm
