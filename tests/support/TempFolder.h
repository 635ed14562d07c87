// A folder that is removed, with all that is in it, at the end of a test.
#pragma once

#include <string>
#include <string_view>

namespace qm::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const { return path + '/' + std::string(name); }
    void Write(std::string_view name, std::string_view bytes) const;

private:
    std::string path;
};

}  // namespace qm::test
