// A file fetched over HTTP on a worker thread of its own. A download that was stopped or cut off leaves the bytes
// that came in its file, and a later one that may resume goes on from there, if the server sends that part alone.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace qm {

class Http;

class Download {
public:
    using Action = std::function<void()>;

    /// How long the server may keep the worker waiting, for the connection or for more of the file.
    static constexpr int TIMEOUT = 100000;  // milliseconds

    /// Starts at once. `desDir` is the whole path of the file; its folder must exist. The callback runs on the worker
    /// thread, and only once the file holds exactly as many bytes as the server said that it has.
    Download(std::string url, std::string desDir, bool isSupportResume, Action callback);
    /// Stops the worker and waits for it, about a second at most.
    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    /// The share of the file that is in place, from 0 to 1; 1 only once it is whole. Any thread may ask.
    float Progress() const { return progress; }
    /// Bytes of the whole file, -1 until the server has said.
    int64_t Length() const { return length; }
    /// Bytes of it in place.
    int64_t Received() const { return received; }
    /// The file is whole.
    bool IsDone() const { return isDone; }
    /// The worker has not yet ended.
    bool IsRunning() const { return running; }
    /// Why the worker ended before the file was whole: "stopped" after a stop; empty while it runs or once done.
    std::string Error() const;

    /// With true, the worker ends as soon as it can and keeps what it has.
    void SetIsStop(bool stop) { isstop = stop; }

private:
    class Asking;
    class Writer;

    void Work();
    /// What went wrong, or nothing.
    std::string Fetch(int file);
    void Count(int64_t bytes);

    const std::string url;
    const std::string desDir;
    const bool isSupportResume;
    const Action callback;
    Http& http;

    std::atomic<float> progress = 0;
    std::atomic<int64_t> length = -1;
    std::atomic<int64_t> received = 0;
    std::atomic<bool> isDone = false;
    std::atomic<bool> isstop = false;
    std::atomic<bool> running = true;
    mutable std::mutex guard;
    std::string error;
    /// Last, so that it starts when all the rest is in place.
    std::thread thread;
};

}  // namespace qm
