// The numbers that a scene's objects hold: where an object is and how it is turned, or any described field of one of
// its components, so that a script can check what a demo did without a panel that shows it.
#include <charconv>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/core/Data.h"
#include "engine/scene/Object.h"

namespace qm::drive {
namespace {

enum class Comparison { Below, AtMost, Equal, AtLeast, Above, Differs };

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
    return false;
}

Data OwnValue(const Object& object, std::string_view what) {
    return what == "position" ? Data::From(object.Position()) : Data::From(EulerAngles(object.Rotation()));
}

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
    size_t index = step.size() == 1 ? kAxes.find(step[0]) : std::string_view::npos;
    if (index == std::string_view::npos) {
        const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
        if (error != std::errc() || end != step.data() + step.size()) index = std::string_view::npos;
    }
    if (!list.IsList() || index >= list.Items().size()) Fail("'{}' has no '{}'", path, step);
    return list.Items()[index];
}

/// "position" and "rotation" are the object's in the world, the rotation in degrees; anything else is
/// "Component.field". Either may go on into a list or a record: "position.y", "RigidBody.centerOfMass.1",
/// "WheelCollider.sidewaysFriction.stiffness".
float NumberAt(std::string_view name, std::string_view path) {
    const std::vector<Ref<Object>> found = FindNamed(name);
    if (found.empty()) Fail("there is no '{}'", name);
    const std::vector<std::string_view> steps = Split(path, '.');
    const size_t head = steps[0] == "position" || steps[0] == "rotation" ? 1 : 2;
    if (steps.size() < head) Fail("'{}' names no field: give Component.field", path);
    const Data whole = head == 1 ? OwnValue(*found[0], steps[0]) : FieldValue(*found[0], steps[0], steps[1]);
    const Data* node = &whole;
    for (size_t i = head; i < steps.size(); ++i) node = &Element(*node, steps[i], path);
    if (!node->IsScalar()) Fail("'{}' of '{}' is no number", path, name);
    if (node->Text() == "true" || node->Text() == "false") return node->Text() == "true" ? 1 : 0;
    return node->As<float>();
}

const Command kValue("value", "NAME PATH", [](Driver& driver, Arguments& in) {
    const std::string name = in.Word();
    const std::string path = in.Word();
    driver.Print(Format("value {} {}: {}", name, path, NumberAt(name, path)));
});

const Command kExpectValue("expect value", "NAME PATH COMPARISON NUMBER", [](Driver&, Arguments& in) {
    const std::string name = in.Word();
    const std::string path = in.Word();
    const Comparison comparison = ComparisonOf(in.Word());
    const float bound = in.Number();
    const float value = NumberAt(name, path);
    if (!Holds(value, comparison, bound)) Fail("'{}' of '{}' is {}", path, name, value);
});

}  // namespace
}  // namespace qm::drive
