/*
 * Turns what content declares, assigns or mentions into typed values and checks the types on the
 * way. Declare fills the table first, because Assign, Set and a text such as "<Health>" find only
 * names that it already holds. Such a text becomes a pointer to the variable while a
 * Variables::Scope lives, and Operand then reads and writes through that pointer instead of its
 * own constant. The type of a declared variable stays fixed: Set, Declare and Operand refuse one
 * that differs.
 */
#include "engine/ai/Variables.h"

namespace qm {
namespace {

// The order must be that of the alternatives of `Value`, since TypeOf looks the name up by index:
// Value(0.f) has index 2, which gives "float".
constexpr std::string_view kTypeNames[] = {"flag", "int", "float", "text", "vector", "object", "component", "objects"};

std::string_view TypeOf(const Value& value) { return kTypeNames[value.index()]; }

Value BlankOfType(const std::string& type, const Data& blame) {
    for (const Value& blank : {Value(false), Value(0), Value(0.f), Value(std::string()), Value(kZero),
                               Value(Ref<Object>()), Value(Ref<Component>()), Value(ObjectList())}) {
        if (TypeOf(blank) == type) return blank;
    }
    blame.Fail("'{}' is no type (known: {})", type, Join({std::begin(kTypeNames), std::end(kTypeNames)}, ", "));
}

void ReadValue(const Data& data, Value& value, const ReadContext& context) {
    // A file is checked on its own too, where there is no object for a path to start from.
    const bool isPath = value.index() >= Value(Ref<Object>()).index();
    // Object, component and objects are the last three alternatives, so the index test catches
    // just these. The value then keeps what it had.
    if (isPath && !context.origin) return;
    // The alternative already held picks the reader, so reading changes the value but not its
    // type.
    std::visit([&](auto& held) { ReadInto(data, held, context); }, value);
}

Value ReadDeclaration(const Data& data, const ReadContext& context) {
    if (!data.IsMap()) return BlankOfType(data.Text(), data);
    // A bare `int` gives a blank 0, and `{int: 5}` gives 5.
    if (data.Entries().size() != 1) data.Fail("a variable is a type, or {{type: value}}");
    const auto& [type, initial] = data.Entries().front();
    Value value = BlankOfType(type, data);
    ReadValue(initial, value, context);
    return value;
}

}  // namespace

bool Variables::Set(std::string_view name, Value value) {
    if (!Has(name)) return false;
    // Called for its check alone, before anything is overwritten. Setting a float variable to the
    // int 5 throws, for nothing is converted.
    Typed(name, value);
    values.At(name) = std::move(value);
    return true;
}

const Value& Variables::Typed(std::string_view name, const Value& like) const {
    const Value* value = values.Find(name);
    if (value && value->index() == like.index()) return *value;
    throw std::logic_error(Format("there is no {} variable '{}'", TypeOf(like), name));
}

void Variables::Declare(const Data& declarations, const ReadContext& context) {
    for (const auto& [name, declaration] : declarations.Entries()) {
        // Read even for a known name, because its type has to be compared. The value is then
        // dropped.
        Value value = ReadDeclaration(declaration, context);
        const Value* known = values.Find(name);
        if (known && known->index() != value.index()) declaration.Fail("'{}' is a {} already", name, TypeOf(*known));
        if (!known) values[name] = std::move(value);
    }
}

void Variables::Assign(const Data& assignments, const ReadContext& context) {
    for (const auto& [name, value] : assignments.Entries()) ReadValue(value, Named(name, value), context);
}

Value& Variables::Named(std::string_view name, const Data& blame) {
    Value* value = values.Find(name);
    if (!value) blame.Fail("there is no variable '{}'", name);
    return *value;
}

Value* Variables::BoundBy(const Data& data) {
    // With no scope alive, "<Health>" is not bound and the caller treats it as a constant.
    if (!inScope || !data.IsScalar()) return nullptr;
    const std::string_view text = data.Text();
    if (!text.starts_with('<') || !text.ends_with('>')) return nullptr;
    // The shortest text that gets here is "<>", so the length cannot go below zero. "<Health>" has
    // 8 characters, and the 6 from index 1 are the name.
    return &inScope->Named(text.substr(1, text.size() - 2), data);
}

void Operand::Read(const Data& data, const ReadContext& context) {
    variable = Variables::BoundBy(data);
    if (!variable) {
        ReadValue(data, constant, context);
    } else if (variable->index() != constant.index()) {
        // Types must match exactly: an int variable cannot feed a float operand.
        data.Fail("{} has the type {}, not {}", data.Text(), TypeOf(*variable), TypeOf(constant));
    }
}

}  // namespace qm
