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
/// Renames a file to a free name that begins with its own and `suffix`, and gives that name.
std::string SetAside(const std::string& path, std::string_view suffix);
void MakeFolder(const std::string& path);
/// The files in and below a folder, relative to it and sorted. A missing folder has none.
std::vector<std::string> List(const std::string& folder);
/// Whether a path stays inside the folder that it is appended to.
bool IsContained(std::string_view path);

}  // namespace qm::Files
