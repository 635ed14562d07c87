/*
 * Gives bakers access to files while noting what they touch. Read, Exists and List go through Use,
 * which takes a fingerprint of the path, and Write notes the outputs. Bakers register themselves
 * when constructed, and Baker::For picks one by the end of the source's name.
 */
#include "bake/common/Job.h"

#include "engine/core/Files.h"

namespace qm::bake {
namespace {

std::vector<const Baker*>& Bakers() {
    // Created on first use, so bakers that are global objects in other source files can register
    // in any order.
    static std::vector<const Baker*> bakers;
    return bakers;
}

}  // namespace

Job::Job(std::string artFolder, std::string outFolder, std::string source, std::string name)
    : artFolder(std::move(artFolder)),
      outFolder(std::move(outFolder)),
      source(std::move(source)),
      name(std::move(name)) {}

std::string Job::Read(const std::string& path) { return Files::Read(Use(path)); }
bool Job::Exists(const std::string& path) { return Files::Exists(Use(path)); }
std::vector<std::string> Job::List(const std::string& folder) { return Files::List(Use(folder)); }

void Job::Write(const std::string& path, std::string_view bytes) {
    if (!Files::IsContained(path)) throw ContentError(Format("{}: '{}' lies outside the output folder", source, path));
    outputs.push_back(path);
    Files::Write(outFolder + '/' + path, bytes);
}

std::string Job::Use(const std::string& path) {
    std::string full = artFolder + '/' + path;
    // The first fingerprint stays. It is taken before the caller reads, so a later change to the
    // file shows up as a difference in the next run.
    if (!inputs.contains(path)) inputs[path] = Fingerprint(full);
    return full;
}

std::string Fingerprint(const std::string& path) {
    // The prefix tells an empty file from an empty listing. For a folder only the names count, not
    // the contents.
    const std::string state = Files::Exists(path) ? "file " + Files::Read(path) : Join(Files::List(path), "\n");
    return Format("{:016x}", std::hash<std::string>()(state));
}

Baker::Baker(std::string suffix, void (*bake)(Job&)) : suffix(std::move(suffix)), bake(bake) {
    // Stores the address, so a baker must stay in place for as long as For may be called.
    Bakers().push_back(this);
}

const Baker* Baker::For(std::string_view source) {
    const Baker* best = nullptr;
    for (const Baker* baker : Bakers()) {
        // The longest suffix wins: ".model.yaml" would beat ".yaml". Without a match the result is
        // null.
        if (source.ends_with(baker->suffix) && (!best || baker->suffix.size() > best->suffix.size())) best = baker;
    }
    return best;
}

}  // namespace qm::bake
