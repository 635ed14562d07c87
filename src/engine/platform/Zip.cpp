/*
 * Unpacks an archive in three passes: it lists the entries, checks them against each other, and
 * only then writes. A refused archive therefore leaves the folder as it was. Writing starts from
 * one open descriptor of the folder and walks down from it a name at a time, instead of opening
 * joined paths. Failures travel as text, where an empty string means success, and the first one
 * ends the work.
 */
#include "engine/platform/Zip.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "engine/core/Strings.h"

namespace qm {
namespace {

constexpr size_t kBlock = 64 * 1024;         // bytes
constexpr zip_uint64_t kLongestLink = 4096;  // bytes, as the system's own limit on a path

enum class Kind { File, Folder, Link };

// Once ListEntries has passed, `steps` is empty only for a folder entry that means the root
// itself, such as "./". `target` is filled for links alone.
struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    Kind kind = Kind::File;
    /// Below the folder, one name a step, with "." and ".." worked out.
    std::vector<std::string> steps;
    std::string target;
};

// Holds either an open archive or the reason it would not open, so `zip` must be tested before
// use. zip_discard closes it without writing anything back.
class Archive {
public:
    explicit Archive(const std::string& path) {
        int code = 0;
        zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
        if (zip) return;
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        problem = Format("cannot open {}: {}", path, zip_error_strerror(&error));
        zip_error_fini(&error);
    }
    ~Archive() {
        if (zip) zip_discard(zip);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    zip_t* zip = nullptr;
    std::string problem;
};

class EntryFile {
public:
    EntryFile(zip_t* zip, zip_uint64_t index) : file(zip_fopen_index(zip, index, 0)) {}
    ~EntryFile() {
        if (file) zip_fclose(file);
    }
    EntryFile(const EntryFile&) = delete;
    EntryFile& operator=(const EntryFile&) = delete;

    zip_file_t* file;
};

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // The old descriptor goes to `other`, which closes it when it dies. OpenFolder relies on
        // this to let go of each parent once its child is open.
        std::swap(fd, other.fd);
        return *this;
    }

    int fd;
};

/// The names of a path below the folder, or nothing when it would start at the root or climb out.
std::optional<std::vector<std::string>> StepsOf(std::string_view name) {
    if (name.starts_with('/')) return std::nullopt;
    std::vector<std::string> steps;
    // For "a/./b/../c" this gives a and c. For "a/../../b" the first ".." takes a away and the
    // second finds nothing left, so the name is refused.
    for (const std::string_view step : Split(name, '/')) {
        if (step.empty() || step == ".") continue;
        if (step != "..") {
            steps.emplace_back(step);
        } else if (steps.empty()) {
            return std::nullopt;
        } else {
            steps.pop_back();
        }
    }
    return steps;
}

// Compares whole names, so "a..b" passes, while "a/../b" is refused even though it would come back
// to the same folder.
bool LeadsDown(std::string_view target) {
    const std::vector<std::string_view> steps = Split(target, '/');
    return !target.empty() && !target.starts_with('/') && std::ranges::count(steps, "..") == 0;
}

Kind KindOf(zip_t* zip, zip_uint64_t index, std::string_view name) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip, index, 0, &system, &attributes);
    // Unix archives keep the file mode in the upper half: 0xA1FF0000 gives 0xA1FF, a link with
    // mode 0777. Without a Unix mode, only a trailing slash tells a folder from a file.
    const auto mode = static_cast<mode_t>(attributes >> 16);
    if (system == ZIP_OPSYS_UNIX && S_ISLNK(mode)) return Kind::Link;
    if (name.ends_with('/') || (system == ZIP_OPSYS_UNIX && S_ISDIR(mode))) return Kind::Folder;
    return Kind::File;
}

std::string ReadLink(zip_t* zip, const Entry& entry, std::string& problem) {
    zip_stat_t stat;
    if (zip_stat_index(zip, entry.index, 0, &stat) != 0) {
        problem = Format("cannot read the link '{}': {}", entry.name, zip_strerror(zip));
        return {};
    }
    // The size is what the archive claims, so it is limited before memory is set aside for it.
    if (stat.size > kLongestLink) {
        problem = Format("the link '{}' is too long", entry.name);
        return {};
    }
    std::string target(stat.size, '\0');
    const EntryFile in(zip, entry.index);
    if (!in.file || zip_fread(in.file, target.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
        problem = Format("cannot read the link '{}': {}", entry.name, zip_strerror(zip));
    }
    return target;
}

/// Every entry, or why the archive may not be unpacked at all.
std::vector<Entry> ListEntries(zip_t* zip, std::string& problem) {
    std::vector<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count && problem.empty(); ++i) {
        Entry& entry = entries.emplace_back();
        entry.index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(zip, entry.index, ZIP_FL_ENC_GUESS);
        entry.name = name ? name : "";
        entry.kind = KindOf(zip, entry.index, entry.name);
        const std::optional<std::vector<std::string>> steps = StepsOf(entry.name);
        if (!steps) {
            problem = Format("the entry '{}' leaves the folder", entry.name);
        } else if (steps->empty() && entry.kind != Kind::Folder) {
            // A name such as "a/.." ends with no steps. A folder may do that, as it then means the
            // root, but a file or link would have nothing to be called.
            problem = Format("the entry '{}' has no name", entry.name);
        } else {
            entry.steps = *steps;
        }
        if (problem.empty() && entry.kind == Kind::Link) entry.target = ReadLink(zip, entry, problem);
        if (problem.empty() && entry.kind == Kind::Link && !LeadsDown(entry.target)) {
            problem = Format("the link '{}' points out of the folder, to '{}'", entry.name, entry.target);
        }
    }
    return entries;
}

/// Whether the entry would be written through one of the links: a check before anything is written, which the
/// writing itself repeats by never following a link.
std::string FindBehindLink(const std::vector<Entry>& entries) {
    // All links are gathered first, because an entry may come before the link that it lies behind.
    std::set<std::string> links;
    for (const Entry& entry : entries) {
        if (entry.kind == Kind::Link) links.insert(Join(entry.steps, "/"));
    }
    for (const Entry& entry : entries) {
        std::string path;
        // Only the parents are tried, not the entry's own path. For "a/b/c" these are "a" and
        // "a/b"; if either is a link, the entry is refused.
        for (size_t i = 0; i + 1 < entry.steps.size(); ++i) {
            path += (i == 0 ? "" : "/") + entry.steps[i];
            if (links.contains(path)) return Format("the entry '{}' lies behind the link '{}'", entry.name, path);
        }
    }
    return {};
}

/// The folder of the first `count` steps, made as needed; empty when one of them is no folder, or a link.
Descriptor OpenFolder(const Descriptor& root, const std::vector<std::string>& steps, size_t count) {
    // A copy, so that the result can be closed while the root stays open. With a `count` of 0 it
    // is the root folder itself.
    Descriptor folder(dup(root.fd));
    for (size_t i = 0; i < count && folder.fd >= 0; ++i) {
        // EEXIST also comes back for a file or link of that name; the openat below then refuses it
        // through O_DIRECTORY and O_NOFOLLOW.
        if (mkdirat(folder.fd, steps[i].c_str(), 0755) != 0 && errno != EEXIST) return Descriptor();
        folder = Descriptor(openat(folder.fd, steps[i].c_str(), O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return folder;
}

class Unpacker {
public:
    Unpacker(zip_t* zip, Descriptor root, const std::function<bool()>& goOn)
        : zip(zip), root(std::move(root)), goOn(goOn) {}

    std::string Unpack(const Entry& entry) {
        // This is 2 for the file "a/b/c.txt" and also for the folder "a/b/", which is finished
        // once its own steps are made. The subtraction cannot wrap, as ListEntries lets only
        // folders have no steps.
        const size_t parents = entry.kind == Kind::Folder ? entry.steps.size() : entry.steps.size() - 1;
        const Descriptor folder = OpenFolder(root, entry.steps, parents);
        if (folder.fd < 0) return Failed(entry);
        if (entry.kind == Kind::Folder) return {};
        const char* name = entry.steps.back().c_str();
        if (entry.kind == Kind::File) return WriteFile(entry, folder, name);
        // symlinkat does not replace, so what stands there goes first. With flags of 0 this
        // removes a file or link but fails on a folder.
        if (unlinkat(folder.fd, name, 0) != 0 && errno != ENOENT) return Failed(entry);
        return symlinkat(entry.target.c_str(), folder.fd, name) == 0 ? std::string() : Failed(entry);
    }

private:
    // Reads errno, so it must be called before anything else can change it.
    static std::string Failed(const Entry& entry) {
        return Format("cannot unpack '{}': {}", entry.name, std::strerror(errno));
    }

    std::string WriteFile(const Entry& entry, const Descriptor& folder, const char* name) {
        // An existing file is emptied and rewritten, while a link in its place makes the open
        // fail.
        const Descriptor out(openat(folder.fd, name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (out.fd < 0) return Failed(entry);
        const EntryFile in(zip, entry.index);
        if (!in.file) return Format("cannot read '{}': {}", entry.name, zip_strerror(zip));
        for (;;) {
            // Asked before the first block too, so stopping can leave an empty or partly written
            // file, which Unzip does not list in `made`.
            if (goOn && !goOn()) return "stopped";
            const zip_int64_t count = zip_fread(in.file, block.data(), block.size());
            if (count < 0) return Format("cannot read '{}': {}", entry.name, zip_file_strerror(in.file));
            if (count == 0) return {};
            if (!WriteAll(out.fd, block.data(), static_cast<size_t>(count))) return Failed(entry);
        }
    }

    static bool WriteAll(int fd, const char* bytes, size_t count) {
        while (count > 0) {
            // One write may take only part of the bytes, so the loop goes on from where it ended.
            // An interrupting signal is no failure, but a write of 0 bytes is, or the loop might
            // never end.
            const ssize_t wrote = write(fd, bytes, count);
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) return false;
            bytes += wrote;
            count -= static_cast<size_t>(wrote);
        }
        return true;
    }

    zip_t* zip;
    Descriptor root;
    // Only a reference, so the function must outlive the Unpacker.
    const std::function<bool()>& goOn;
    std::vector<char> block = std::vector<char>(kBlock);
};

}  // namespace

Unzipped Unzip(const std::string& archive, const std::string& folder, const std::function<bool()>& goOn) {
    Unzipped result;
    const Archive in(archive);
    if (!in.zip) return {.error = in.problem};
    const std::vector<Entry> entries = ListEntries(in.zip, result.error);
    if (result.error.empty()) result.error = FindBehindLink(entries);
    if (!result.error.empty()) return result;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    Descriptor root(open(folder.c_str(), O_DIRECTORY | O_CLOEXEC));
    if (root.fd < 0) return {.error = Format("cannot open the folder {}: {}", folder, std::strerror(errno))};
    Unpacker unpacker(in.zip, std::move(root), goOn);
    for (const Entry& entry : entries) {
        result.error = unpacker.Unpack(entry);
        if (!result.error.empty()) return result;
        // "./a/b/" is listed as "a/b", and an entry for the root itself is not listed.
        if (!entry.steps.empty()) result.made.push_back(Join(entry.steps, "/"));
    }
    return result;
}

}  // namespace qm
