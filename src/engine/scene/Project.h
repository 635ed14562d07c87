// What the file Game.project.yaml says about the game as a whole.
#pragma once

#include "engine/core/Fields.h"

namespace qm {

struct Project {
    static void Describe(Fields<Project>& fields);
    /// The running world's.
    static const Project& Current();

    /// In order of build index.
    std::vector<std::string> scenes;
    /// The first is every new object's. At most 32.
    std::vector<std::string> layers{"Default"};
    /// Colours that content can use by name.
    OrderedMap<std::string, Color> colors;
};

}  // namespace qm
