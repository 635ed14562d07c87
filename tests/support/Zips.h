// Zip archives made in a test, hostile ones included: the names and links are stored exactly as given.
#pragma once

#include <string>
#include <vector>

namespace qm::test {

struct ZipItem {
    enum class Kind { File, Folder, Link };

    std::string name;
    /// A file's bytes, or where a link points.
    std::string content;
    Kind kind = Kind::File;
};

/// Throws when the archive cannot be written.
void WriteZip(const std::string& path, const std::vector<ZipItem>& items);

}  // namespace qm::test
