// What a script can ask of the objects of a scene, shown or not and whatever their kind: for scenes of the world
// rather than of panels. NAME is a name or a path, as for `click`, and each command looks at every match.
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/scene/Object.h"

namespace qm::drive {
namespace {

std::vector<Ref<Object>> AtLeastOne(std::string_view name) {
    std::vector<Ref<Object>> found = FindNamed(name);
    if (found.empty()) Fail("there is no '{}'", name);
    return found;
}

/// The first match that fails the test, if any.
Ref<Object> FirstWhereNot(std::string_view name, const std::function<bool(const Object&)>& test) {
    for (const Ref<Object>& object : AtLeastOne(name)) {
        if (!test(*object)) return object;
    }
    return nullptr;
}

const Command kExpectObjects("expect objects", "NAME COUNT", [](Driver&, Arguments& in) {
    const std::string name = in.Word();
    const int count = in.Count();
    const size_t found = FindNamed(name).size();
    if (found != static_cast<size_t>(count)) Fail("there are {}", found);
});

const Command kExpectActive("expect active", "NAME", [](Driver&, Arguments& in) {
    if (const Ref<Object> off = FirstWhereNot(in.Rest(), &Object::IsActive)) Fail("'{}' is inactive", off->Path());
});

const Command kExpectInactive("expect inactive", "NAME", [](Driver&, Arguments& in) {
    const Ref<Object> on = FirstWhereNot(in.Rest(), [](const Object& object) { return !object.IsActive(); });
    if (on) Fail("'{}' is active", on->Path());
});

void ExpectHeight(Arguments& in, bool below) {
    const std::string name = in.Word();
    const float metres = in.Number();
    const Ref<Object> wrong = FirstWhereNot(name, [&](const Object& object) {
        return below ? object.Position().y < metres : object.Position().y > metres;
    });
    if (wrong) Fail("'{}' stands at {:.2f} m", wrong->Path(), wrong->Position().y);
}

const Command kExpectBelow("expect below", "NAME METRES", [](Driver&, Arguments& in) { ExpectHeight(in, true); });
const Command kExpectAbove("expect above", "NAME METRES", [](Driver&, Arguments& in) { ExpectHeight(in, false); });

const Command kUntilGone("until gone", "NAME", [](Driver& driver, Arguments& in) {
    const std::string name = in.Rest();
    driver.PassUntil([&] { return FindNamed(name).empty(); }, [&] { return Format("'{}' is still there", name); });
});

const Command kUntilBelow("until below", "NAME METRES", [](Driver& driver, Arguments& in) {
    const std::string name = in.Word();
    const float metres = in.Number();
    const auto isBelow = [&] {
        const std::vector<Ref<Object>> found = AtLeastOne(name);
        return std::ranges::all_of(found, [&](const Ref<Object>& object) { return object->Position().y < metres; });
    };
    driver.PassUntil(isBelow,
                     [&] { return Format("'{}' stands at {:.2f} m", name, AtLeastOne(name).front()->Position().y); });
});

}  // namespace
}  // namespace qm::drive
