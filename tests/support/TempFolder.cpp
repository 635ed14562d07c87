/*
 * Makes a uniquely named folder and deletes it with its object.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Files.h"

namespace qm::test {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "quellmarch-test-XXXXXX") {
    // `mkdtemp` fills in the X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const { Files::Write(*this / name, bytes); }

}  // namespace qm::test
