// Brings an output folder up to date with an art folder, baking only what changed.
#pragma once

#include <string>
#include <vector>

namespace qm::bake {

struct Order {
    std::string artFolder;
    std::string outFolder;
    /// Only sources whose path begins with this.
    std::string prefix;
    /// What another version baked is out of date.
    std::string toolVersion;
    unsigned threads = 1;
};

struct Report {
    int baked = 0;
    std::vector<std::string> errors;
};

/// Also removes what was baked from sources that are gone.
Report Bake(const Order& order);

}  // namespace qm::bake
