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
void MakeFolder(const std::string& path);
/// The files in and below a folder, relative to it and sorted. A missing folder has none.
std::vector<std::string> List(const std::string& folder);
/// Whether a path stays inside the folder that it is appended to.
bool IsContained(std::string_view path);

}  // namespace qm::Files
