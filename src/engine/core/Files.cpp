/*
 * Reads, writes, lists and renames files. `WriteSafely` writes a temporary file beside the
 * destination, flushes it to disk and only then renames it into place, so a failure before the
 * rename leaves the old file as it was. `Write` overwrites in place instead and can leave a
 * partial file behind. The steps of a `Draft` go through `Attempt`, where a `WriteFailure` can
 * make one of them fail by way of the shared `failingStep`.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace qm::Files {

namespace fs = std::filesystem;

namespace {

std::optional<WriteStep> failingStep;

/// Makes the call, unless a test wants the step to fail as on a full disk.
template <class Call>
auto Attempt(WriteStep step, const Call& call) -> decltype(call()) {
    // An empty optional differs from every step, so normally the call is made.
    if (failingStep != step) return call();
    errno = ENOSPC;
    return -1;
}

/// A new file beside its destination, which is removed again unless it takes the destination's place.
class Draft {
public:
    // The draft shares the destination's folder because a rename cannot cross file systems.
    // `mkostemp` replaces the six X in `path` with the name it picked.
    explicit Draft(const std::string& destination) : destination(destination), path(destination + ".new-XXXXXX") {
        descriptor = Attempt(WriteStep::Create, [&] { return mkostemp(path.data(), O_CLOEXEC); });
        Check(descriptor);
    }
    ~Draft() {
        if (descriptor >= 0) close(descriptor);
        // After a successful `Commit` the draft's name is gone, and this call fails without
        // effect.
        unlink(path.c_str());
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    void Append(std::string_view bytes) const {
        // One call may take only part of the bytes, so the loop goes on with the rest. An
        // interrupted call is repeated.
        while (!bytes.empty()) {
            const ssize_t written =
                Attempt(WriteStep::Write, [&] { return write(descriptor, bytes.data(), bytes.size()); });
            if (written < 0 && errno == EINTR) continue;
            Check(written);
            bytes.remove_prefix(written);
        }
    }
    void Commit() {
        // The bytes must reach the disk before the rename, or a crash could leave the
        // destination's name on incomplete contents.
        Check(Attempt(WriteStep::Sync, [&] { return fsync(descriptor); }));
        // The descriptor is given up before the result is known, so the destructor cannot close it
        // a second time. If a test fails this step, the exchange never runs and the destructor
        // still closes it.
        Check(Attempt(WriteStep::Close, [&] { return close(std::exchange(descriptor, -1)); }));
        Check(Attempt(WriteStep::Rename, [&] { return rename(path.c_str(), destination.c_str()); }));
    }

private:
    void Check(ssize_t result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + destination);
    }

    std::string destination;
    std::string path;
    int descriptor = -1;
};

/// Makes a rename last. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

bool Exists(const std::string& path) {
    // With an error code to fill, a path that cannot be examined counts as absent instead of
    // throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::system_error(errno, std::generic_category(), "cannot read " + path);
    std::string bytes(fs::file_size(path), '\0');
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read all of " + path);
    return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) MakeFolder(folder);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    // A stream's failure state sticks, so this one check covers opening, writing and the flush on
    // closing.
    if (!file) throw std::system_error(errno, std::generic_category(), "cannot write " + path);
}

void WriteSafely(const std::string& path, std::string_view bytes) {
    // Made absolute because a bare file name has no parent, and `SyncFolder` needs a folder to
    // open.
    const fs::path folder = fs::absolute(path).parent_path();
    MakeFolder(folder);
    Draft draft(path);
    draft.Append(bytes);
    draft.Commit();
    SyncFolder(folder);
}

WriteFailure::WriteFailure(WriteStep step) { failingStep = step; }

// Clears the step rather than restoring an earlier one, so only one of these should exist at a
// time.
WriteFailure::~WriteFailure() { failingStep.reset(); }

std::string SetAside(const std::string& path, std::string_view suffix) {
    const std::string stem = path + std::string(suffix);
    std::string aside = stem;
    // With suffix ".old", "a.txt" becomes "a.txt.old", then "a.txt.old-2" if that is taken.
    for (int number = 2; fs::exists(aside); ++number) aside = stem + '-' + std::to_string(number);
    fs::rename(path, aside);
    return aside;
}

void MakeFolder(const std::string& path) { fs::create_directories(path); }

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code missing;
    // A folder that cannot be opened gives an empty list, not an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder));
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

bool IsContained(std::string_view path) {
    constexpr auto kNowhere = std::string_view::npos;
    // Looks at the text alone. Two dots are refused anywhere, so "a..b" fails too, and a zero byte
    // is refused because system calls would end the path there.
    return !path.empty() && !path.starts_with('/') && path.find("..") == kNowhere && path.find('\0') == kNowhere;
}

}  // namespace qm::Files
