// Whole-file reading and writing. Paths are UTF-8. Failures throw an error that names the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm::Files {

bool Exists(const std::string& path);
std::string Read(const std::string& path);
/// Makes missing folders on the way.
void Write(const std::string& path, std::string_view bytes);
/// All or nothing, also across a crash or a power cut. Only the user can read the file.
void WriteSafely(const std::string& path, std::string_view bytes);

/// The steps of `WriteSafely`: a new file beside the old one, its bytes, its sync, its close, and its rename over
/// the old one.
enum class WriteStep { Create, Write, Sync, Close, Rename };
/// For tests: while one lives, that step of every `WriteSafely` fails as it would on a full or broken disk.
class WriteFailure {
public:
    explicit WriteFailure(WriteStep step);
    ~WriteFailure();
    WriteFailure(const WriteFailure&) = delete;
    WriteFailure& operator=(const WriteFailure&) = delete;
};
/// Renames a file to a free name that begins with its own and `suffix`, and gives that name.
std::string SetAside(const std::string& path, std::string_view suffix);
void MakeFolder(const std::string& path);
/// The files in and below a folder, relative to it and sorted. A missing folder has none.
std::vector<std::string> List(const std::string& folder);
/// Whether a path stays inside the folder that it is appended to.
bool IsContained(std::string_view path);

}  // namespace qm::Files
