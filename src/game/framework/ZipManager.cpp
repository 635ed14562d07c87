/*
 * The worker runs Work once, and the owner follows it through an atomic flag and an error text
 * behind a mutex.
 */
#include "game/framework/ZipManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Zip.h"

namespace qm {

ZipManager::ZipManager(std::string name, std::string path, Action callback)
    : Name(std::move(name)), Path(std::move(path)), CallBack(std::move(callback)), thread([this] { Work(); }) {}

ZipManager::~ZipManager() {
    ending = true;
    thread.join();
}

std::string ZipManager::Error() const {
    const std::scoped_lock lock(guard);
    return error;
}

void ZipManager::Work() {
    const Unzipped unzipped = Unzip(Name, Path, [this] { return !ending; });
    if (unzipped.IsSuccess()) {
        Log::Info("解压成功");
        // An exception that left the thread's function would end the whole program.
        try {
            if (CallBack) CallBack();
        } catch (const std::exception& exception) {
            Log::Fault("the callback of unpacking {} failed: {}", Name, exception.what());
        }
    } else {
        Log::Error("cannot unpack {}: {}", Name, unzipped.error);
        const std::scoped_lock lock(guard);
        error = unzipped.error;
    }
    // Set last, so that whoever sees IsRunning turn false can already read the error.
    running = false;
}

}  // namespace qm
