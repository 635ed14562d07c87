// One source file on its way to becoming game files, and the bakers that do the work.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Data.h"

namespace qm::bake {

/// A baker reads and writes only through its job, which is how the next run knows whether anything changed.
/// Jobs run side by side on several threads.
class Job {
public:
    Job(std::string artFolder, std::string outFolder, std::string source, std::string name);

    /// The source's path in the art folder, such as "Audio/click.sound.yaml".
    const std::string& Source() const { return source; }
    /// That path without the baker's suffix: "Audio/click". It is also the resource path of the result.
    const std::string& Name() const { return name; }

    // Paths are relative to the art folder.
    std::string Read(const std::string& path);
    Data ReadYaml(const std::string& path) { return Data::FromYaml(Read(path), artFolder + '/' + path); }
    bool Exists(const std::string& path);
    /// The files in and below a folder, relative to it and sorted.
    std::vector<std::string> List(const std::string& folder);

    /// `path` is relative to the output folder.
    void Write(const std::string& path, std::string_view bytes);

    /// What was looked at, each with its `Fingerprint` at that moment.
    const std::map<std::string, std::string>& Inputs() const { return inputs; }
    const std::vector<std::string>& Outputs() const { return outputs; }

private:
    /// Notes an input and gives its full path.
    std::string Use(const std::string& path);

    std::string artFolder;
    std::string outFolder;
    std::string source;
    std::string name;
    std::map<std::string, std::string> inputs;
    std::vector<std::string> outputs;
};

/// Changes with a file's bytes or a folder's list of files.
std::string Fingerprint(const std::string& path);

/// Defining one as a constant registers it: `const Baker kSounds(".sound.yaml", BakeSound);`.
/// A file that no baker claims is only there for other sources to read.
struct Baker {
    Baker(std::string suffix, void (*bake)(Job&));

    /// The baker with the longest suffix that fits, or null.
    static const Baker* For(std::string_view source);

    std::string suffix;
    void (*bake)(Job&);
};

}  // namespace qm::bake
