// A zip archive unpacked into a folder on a worker thread of its own. An archive with an entry or a link that would
// land outside the folder is refused whole, before anything is written.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace qm {

class ZipManager {
public:
    using Action = std::function<void()>;

    /// Starts at once. The callback runs on the worker thread, and only if every entry was unpacked.
    ZipManager(std::string name, std::string path, Action callback);
    /// Ends the unpacking after the block at hand and waits for it.
    ~ZipManager();
    ZipManager(const ZipManager&) = delete;
    ZipManager& operator=(const ZipManager&) = delete;

    bool IsRunning() const { return running; }
    /// Why it failed; empty while it runs and after a success.
    std::string Error() const;

    /// The archive, and the folder that it goes into.
    const std::string Name;
    const std::string Path;
    const Action CallBack;

private:
    void Work();

    std::atomic<bool> running = true;
    std::atomic<bool> ending = false;
    mutable std::mutex guard;
    std::string error;
    /// Last, so that it starts when all the rest is in place.
    std::thread thread;
};

}  // namespace qm
