#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace qm::Files {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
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
    if (!file) throw std::system_error(errno, std::generic_category(), "cannot write " + path);
}

void MakeFolder(const std::string& path) { fs::create_directories(path); }

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(paths);
    return paths;
}

bool IsContained(std::string_view path) {
    constexpr auto kNowhere = std::string_view::npos;
    return !path.empty() && !path.starts_with('/') && path.find("..") == kNowhere && path.find('\0') == kNowhere;
}

}  // namespace qm::Files
