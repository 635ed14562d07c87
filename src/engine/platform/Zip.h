// Unpacking zip archives into a folder. Nothing that an archive holds may land outside that folder: no entry whose
// name starts at the root or climbs out, no link that points out, and no write through a link.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qm {

struct Unzipped {
    /// Empty when every entry was unpacked.
    std::string error;
    /// The files, folders and links made, relative to the folder, in the archive's order.
    std::vector<std::string> made;

    bool IsSuccess() const { return error.empty(); }
};

/// Blocks, and may run on any thread. Every entry is checked before anything is written, and one that would leave the
/// folder fails the whole archive. A link is kept only if it leads down from where it stands: a relative target with
/// no "..", since links followed one after another can climb further than their text says. Missing folders are
/// made, files already there are replaced, and nothing on the way that is a link is followed. `goOn` is asked
/// between blocks; when it says no, unpacking ends with the error "stopped" and keeps what it has made.
Unzipped Unzip(const std::string& archive, const std::string& folder, const std::function<bool()>& goOn = {});

}  // namespace qm
