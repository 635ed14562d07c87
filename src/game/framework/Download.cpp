/*
 * Fetches one file over HTTP on a worker thread that the constructor starts. Work opens the file
 * and hands it to Fetch, which asks for the length with a HEAD request, compares it with the bytes
 * on disk and requests the rest. Writer puts the body into the file and reports through Count,
 * whose atomics other threads may read. The stop flag is polled by both sinks, so a stop takes
 * effect during either request. An empty problem string means success throughout.
 */
#include "game/framework/Download.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Ports.h"

namespace qm {
namespace {

constexpr float kTimeoutSeconds = Download::TIMEOUT / 1000.f;

/// Exactly 1 only when the file is whole: a float would round the last bytes of a large file up to it.
float ShareOf(int64_t bytes, int64_t length) {
    // Also covers an empty file, where 0 of 0 bytes gives 1 and not a division by zero.
    if (bytes >= length) return 1;
    const float share = static_cast<float>(static_cast<double>(bytes) / static_cast<double>(length));
    // 1073741823 of 1073741824 bytes would round to 1 as a float; the cap gives the largest float
    // below 1 instead.
    return std::min(share, std::nextafter(1.f, 0.f));
}

// Call it straight after the failed call, before anything else can change errno.
std::string Reason(std::string_view what, const std::string& path) {
    return Format("cannot {} {}: {}", what, path, std::strerror(errno));
}

// One write may take only part of the bytes, so the loop goes on with what is left; a call
// interrupted by a signal is repeated.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = write(file, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(wrote));
    }
    return true;
}

}  // namespace

/// The length that the server gives takes no body; the worker may still be stopped while it waits.
class Download::Asking final : public HttpSink {
public:
    explicit Asking(const Download& download) : download(download) {}
    bool Take(std::string_view) override { return true; }
    bool GoOn() override { return !download.isstop; }

private:
    const Download& download;
};

/// Puts the body into the file: after what it held when the server sends just the part that was asked for, and in
/// place of it when the server sends the whole.
class Download::Writer final : public HttpSink {
public:
    Writer(Download& download, int file, int64_t had) : download(download), file(file), written(had) {}

    bool Begin(const HttpHead& head) override {
        // With 400 bytes on disk, a part from byte 400 is appended, since the file offset already
        // stands at the end. A part from byte 300 is refused, and a whole body, or a part from 0,
        // empties the file first.
        if (head.code == 206 && head.partFrom == written) return true;
        if (head.code == 206 && head.partFrom != 0) {
            problem = Format("the server sent the file from byte {}, not {}", head.partFrom, written);
            return false;
        }
        // Truncating does not move the file offset, so without the seek the new body would land
        // behind a gap of zeros.
        if (ftruncate(file, 0) != 0 || lseek(file, 0, SEEK_SET) != 0) {
            problem = Reason("empty", download.desDir);
            return false;
        }
        written = 0;
        download.Count(0);
        return true;
    }

    bool Take(std::string_view bytes) override {
        if (download.isstop) return false;
        // Checked before writing, so the file does not outgrow the announced length: at 900 of
        // 1000 bytes, a block of 200 is refused and the 900 stay.
        if (written + static_cast<int64_t>(bytes.size()) > download.length) {
            problem = Format("the server sent more than the {} bytes that it announced", download.length.load());
            return false;
        }
        if (!WriteAll(file, bytes)) {
            problem = Reason("write", download.desDir);
            return false;
        }
        written += static_cast<int64_t>(bytes.size());
        download.Count(written);
        return true;
    }

    bool GoOn() override { return !download.isstop; }

    int64_t Written() const { return written; }
    /// What this side found wrong, or nothing.
    const std::string& Problem() const { return problem; }

private:
    Download& download;
    int file;
    int64_t written;
    std::string problem;
};

Download::Download(std::string url, std::string desDir, bool isSupportResume, Action callback)
    : url(std::move(url)),
      desDir(std::move(desDir)),
      isSupportResume(isSupportResume),
      callback(std::move(callback)),
      http(*Ports::Current().http),
      thread([this] { Work(); }) {}

// The flag must be set before the join, or the wait would last for the whole download. The
// callback must not destroy its own Download, because it runs on the worker and a thread cannot
// join itself.
Download::~Download() {
    isstop = true;
    thread.join();
}

std::string Download::Error() const {
    const std::scoped_lock lock(guard);
    return error;
}

void Download::Work() {
    const int file = open(desDir.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | (isSupportResume ? 0 : O_TRUNC), 0644);
    std::string problem = file < 0 ? Reason("open", desDir) : Fetch(file);
    // Some file systems report a failed write only on close, so this result counts before the file
    // is called whole.
    if (file >= 0 && close(file) != 0 && problem.empty()) problem = Reason("write", desDir);
    if (problem.empty()) {
        // Set before the callback, so that it already sees a finished download.
        progress = 1;
        isDone = true;
        try {
            if (callback) callback();
        } catch (const std::exception& exception) {
            Log::Fault("the callback of the download of {} failed: {}", url, exception.what());
        }
    } else {
        const std::scoped_lock lock(guard);
        error = std::move(problem);
    }
    // Last, after the callback and the error, so whoever sees the worker ended also finds its
    // final result.
    running = false;
}

void Download::Count(int64_t bytes) {
    received = bytes;
    progress = ShareOf(bytes, length);
}

std::string Download::Fetch(int file) {
    // Seeking to the end gives the size on disk and also places the offset for appending.
    int64_t had = lseek(file, 0, SEEK_END);
    if (had < 0) return Reason("read", desDir);
    Asking asking(*this);
    const HttpAnswer head =
        http.Fetch({.method = HttpRequest::Method::Head, .url = url, .timeoutSeconds = kTimeoutSeconds}, asking);
    if (!head.IsSuccess()) return head.error;
    if (head.length < 0) return "the server does not say how long the file is";
    // Must come before Count and Writer, which both measure against it.
    length = head.length;
    if (had > head.length) {
        // What is there is not this file, so it starts again.
        if (ftruncate(file, 0) != 0 || lseek(file, 0, SEEK_SET) != 0) return Reason("empty", desDir);
        had = 0;
    }
    Count(had);
    if (had == head.length) return {};
    Writer writer(*this, file, had);
    const HttpAnswer body = http.Fetch({.url = url, .fromByte = had, .timeoutSeconds = kTimeoutSeconds}, writer);
    // Comes first, because a refusal by the writer is the cause and the failed request only its
    // result.
    if (!writer.Problem().empty()) return writer.Problem();
    if (!body.IsSuccess()) return body.error;
    if (writer.Written() != head.length) return Format("the server sent {} of {} bytes", writer.Written(), head.length);
    return {};
}

}  // namespace qm
