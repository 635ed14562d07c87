// What a script can check of the world beyond the screen: objects that are not drawn by the UI, and files.
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/core/Bitmap.h"
#include "engine/core/Files.h"
#include "engine/scene/App.h"

namespace qm::drive {
namespace {

// The list returned is never empty, so a caller may take its front without a test.
std::vector<Ref<Object>> Existing(const std::string& name) {
    std::vector<Ref<Object>> found = FindNamed(name);
    if (found.empty()) Fail("there is no object '{}'", name);
    return found;
}

std::string InDataFolder(const std::string& path) {
    // The path is tested as the script wrote it, before the data folder is put in front.
    if (!Files::IsContained(path)) Fail("'{}' leaves the data folder", path);
    return App::Current().dataFolder + "/" + path;
}

IVec2 ParseSize(const std::string& word) {
    const std::vector<std::string_view> sides = Split(word, 'x');
    // Any count of sides but two leaves both numbers empty, so "1280" and "1x2x3" end in the same
    // message as a side that does not parse.
    const std::optional<int> width = sides.size() == 2 ? ParseNumber<int>(sides[0]) : std::nullopt;
    const std::optional<int> height = sides.size() == 2 ? ParseNumber<int>(sides[1]) : std::nullopt;
    if (!width || !height) Fail("'{}' is no size such as 1280x720", word);
    return {*width, *height};
}

const Command kExpectObjects("expect objects", "NAME COUNT", [](Driver&, Arguments& in) {
    // A name that nothing bears is no error here: with a COUNT of 0 the command passes, whether
    // the objects are gone or just inactive.
    const std::vector<Ref<Object>> found = FindNamed(in.Word());
    const int wanted = in.Count();
    const auto active = std::ranges::count_if(found, [](const Ref<Object>& object) { return object->IsActive(); });
    if (active != wanted) Fail("{} are active", active);
});

const Command kExpectNear("expect near", "NAME X Y Z METRES", [](Driver&, Arguments& in) {
    const std::vector<Ref<Object>> found = Existing(in.Word());
    // Braces evaluate their items from left to right, which keeps X, Y and Z in the order of the
    // script; the arguments of a call in parentheses have no such promise.
    const Vec3 point{in.Number(), in.Number(), in.Number()};
    const float metres = in.Number();
    // One active object within reach is enough, and a distance of exactly METRES still counts.
    for (const Ref<Object>& object : found) {
        if (object->IsActive() && glm::distance(object->Position(), point) <= metres) return;
    }
    // The message gives the first object of that name, which may be inactive and need not be the
    // nearest.
    const Vec3 at = found.front()->Position();
    Fail("'{}' stands at ({:.2f}, {:.2f}, {:.2f})", found.front()->Path(), at.x, at.y, at.z);
});

const Command kExpectPng("expect png", "PATH WIDTHxHEIGHT", [](Driver&, Arguments& in) {
    const std::string path = InDataFolder(in.Word());
    const IVec2 size = ParseSize(in.Word());
    if (!Files::Exists(path)) Fail("there is no file {}", path);
    const Bitmap picture = Bitmap::FromPng(Files::Read(path), path);
    if (picture.size != size) Fail("it is {}x{}", picture.size.x, picture.size.y);
});

const Command kExpectFiles("expect files", "FOLDER COUNT", [](Driver&, Arguments& in) {
    const std::string folder = InDataFolder(in.Word());
    const int wanted = in.Count();
    const auto count = static_cast<int>(Files::List(folder).size());
    if (count != wanted) Fail("it holds {}", count);
});

}  // namespace
}  // namespace qm::drive
