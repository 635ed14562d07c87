// What a script can ask of the objects of a scene, shown or not and whatever their kind: for scenes of the world
// rather than of panels. NAME is a name or a path, as for `click`, and each command looks at every match. Besides
// where they stand, a script may read the numbers that they hold: any described field of their components.
#include <charconv>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/core/Data.h"
#include "engine/scene/Object.h"

namespace qm::drive {
namespace {

// Fails on an empty result, so that a check over all matches cannot pass just because the name is
// misspelt.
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
    // Asks FindNamed directly, since AtLeastOne would fail before a script could assert a count of
    // 0. Inactive objects count too.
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

// Serves both "expect below" and "expect above". Every match has to pass, and the comparison is
// strict either way: an object at exactly the given height fails both commands. The failure names
// the first match that is on the wrong side.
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
    // No match is the goal here, so this must not go through AtLeastOne. An inactive object still
    // counts as there, and a name that never matched counts as gone at once.
    driver.PassUntil([&] { return FindNamed(name).empty(); }, [&] { return Format("'{}' is still there", name); });
});

const Command kUntilBelow("until below", "NAME METRES", [](Driver& driver, Arguments& in) {
    const std::string name = in.Word();
    const float metres = in.Number();
    // Looks the name up afresh at each check, so objects that appear during the wait must get
    // below the height too. If the last match disappears, AtLeastOne fails instead of letting
    // all_of succeed on an empty list.
    const auto isBelow = [&] {
        const std::vector<Ref<Object>> found = AtLeastOne(name);
        return std::ranges::all_of(found, [&](const Ref<Object>& object) { return object->Position().y < metres; });
    };
    driver.PassUntil(isBelow,
                     [&] { return Format("'{}' stands at {:.2f} m", name, AtLeastOne(name).front()->Position().y); });
});

enum class Comparison { Below, AtMost, Equal, AtLeast, Above, Differs };

// Compares the whole word, so "<=" is never taken for "<" and the order of the table does not
// matter. A new comparison needs an entry here, a case in Holds and a mention in the failure text.
Comparison ComparisonOf(std::string_view word) {
    static constexpr std::pair<std::string_view, Comparison> kWords[] = {
        {"<", Comparison::Below},    {"<=", Comparison::AtMost}, {"=", Comparison::Equal},
        {">=", Comparison::AtLeast}, {">", Comparison::Above},   {"!=", Comparison::Differs},
    };
    for (const auto& [spelled, comparison] : kWords) {
        if (word == spelled) return comparison;
    }
    Fail("'{}' is no comparison (there are: < <= = >= > !=)", word);
}

// Compares floats exactly, with no tolerance, so "=" suits counts and switches better than
// measured values. A value that is not a number fails every comparison but Differs.
bool Holds(float value, Comparison comparison, float bound) {
    switch (comparison) {
        case Comparison::Below:
            return value < bound;
        case Comparison::AtMost:
            return value <= bound;
        case Comparison::Equal:
            return value == bound;
        case Comparison::AtLeast:
            return value >= bound;
        case Comparison::Above:
            return value > bound;
        case Comparison::Differs:
            return value != bound;
    }
    // Reached only by a value outside the enum; the cases above cover all of its names.
    return false;
}

// Whatever is not "position" is answered with the rotation, so the caller must have checked the
// word first, as NumberAt does.
Data OwnValue(const Object& object, std::string_view what) {
    return what == "position" ? Data::From(object.Position()) : Data::From(EulerAngles(object.Rotation()));
}

// Only the first component of the named type is read; a second one of the same type cannot be
// reached. A missing component and a missing field fail with different messages, which tells a
// wrong object from a wrong field name.
Data FieldValue(const Object& object, std::string_view typeName, std::string_view fieldName) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (component.Type().fields().TypeName() != typeName) continue;
        const Field* field = component.Type().fields().Find(fieldName);
        if (!field) Fail("a {} has no field '{}'", typeName, fieldName);
        return field->Write(component.Record());
    }
    Fail("'{}' has no {}", object.Name(), typeName);
}

/// A key of a record, or an index or x, y, z or w of a list.
const Data& Element(const Data& list, std::string_view step, std::string_view path) {
    if (list.IsMap()) {
        if (const Data* found = list.Find(step)) return *found;
        Fail("'{}' has no '{}'", path, step);
    }
    static constexpr std::string_view kAxes = "xyzw";
    // A single letter is tried as an axis first: "y" is found at 1, so "position.y" and
    // "position.1" read the same element. A digit such as "1" is not among the axes and goes on to
    // be parsed below.
    size_t index = step.size() == 1 ? kAxes.find(step[0]) : std::string_view::npos;
    if (index == std::string_view::npos) {
        const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
        // Text like "1a" leaves 1 in index although the parse stopped early, so index has to be
        // put back to npos. As the type is unsigned, from_chars refuses "-1" as well.
        if (error != std::errc() || end != step.data() + step.size()) index = std::string_view::npos;
    }
    // npos is larger than any list, so the one size test catches both a step that is no index and
    // an index past the end. A step into a plain value ends here too, since that is neither map
    // nor list.
    if (!list.IsList() || index >= list.Items().size()) Fail("'{}' has no '{}'", path, step);
    return list.Items()[index];
}

/// "position" and "rotation" are the object's in the world, the rotation in degrees; anything else is
/// "Component.field". Either may go on into a list or a record: "position.y", "RigidBody.centerOfMass.1",
/// "WheelCollider.sidewaysFriction.stiffness".
float NumberAt(const Object& object, std::string_view path) {
    const std::vector<std::string_view> steps = Split(path, '.');
    // Counts the steps that name the whole value; the rest lead into it. "position.y" has a head
    // of 1 and one step left, while "WheelCollider.sidewaysFriction.stiffness" has a head of 2 and
    // goes on with "stiffness".
    const size_t head = steps[0] == "position" || steps[0] == "rotation" ? 1 : 2;
    if (steps.size() < head) Fail("'{}' names no field: give Component.field", path);
    // Held in a local because node, and each reference that Element returns, points into it.
    const Data whole = head == 1 ? OwnValue(object, steps[0]) : FieldValue(object, steps[0], steps[1]);
    const Data* node = &whole;
    // Does nothing when the path ends at the head. A bare "position" therefore stays a list and
    // fails the test for a scalar below.
    for (size_t i = head; i < steps.size(); ++i) node = &Element(*node, steps[i], path);
    if (!node->IsScalar()) Fail("'{}' of '{}' is no number", path, object.Path());
    // Switches read as 1 and 0, so that a script can assert them with "= 1" or "= 0".
    if (node->Text() == "true" || node->Text() == "false") return node->Text() == "true" ? 1 : 0;
    return node->As<float>();
}

const Command kValue("value", "NAME PATH", [](Driver& driver, Arguments& in) {
    const std::string name = in.Word();
    const std::string path = in.Word();
    for (const Ref<Object>& object : AtLeastOne(name))
        driver.Print(Format("value {} {}: {}", object->Path(), path, NumberAt(*object, path)));
});

const Command kExpectValue("expect value", "NAME PATH COMPARISON NUMBER", [](Driver&, Arguments& in) {
    const std::string name = in.Word();
    const std::string path = in.Word();
    const Comparison comparison = ComparisonOf(in.Word());
    const float bound = in.Number();
    const auto holds = [&](const Object& object) { return Holds(NumberAt(object, path), comparison, bound); };
    // The test gives back only the object, so its number is read a second time for the message.
    if (const Ref<Object> wrong = FirstWhereNot(name, holds))
        Fail("'{}' of '{}' is {}", path, wrong->Path(), NumberAt(*wrong, path));
});

}  // namespace
}  // namespace qm::drive
