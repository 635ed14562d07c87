/*
 * Reads, writes and copies whole records by going through a type's list of fields, with the record
 * passed as an untyped pointer. A derived type takes over its base's fields through wrappers that
 * first turn the record pointer into a base pointer. Names are unique within a list, which
 * `Append` enforces and lookup and writing rely on.
 */
#include "engine/core/Fields.h"

#include <algorithm>

namespace qm {
namespace {

class InheritedField final : public Field {
public:
    // Copying the base `Field` brings over its name and flags as they are now. The wrapper keeps a
    // reference to the original, so the base's list must outlive it.
    InheritedField(const Field& base, void* (*toBase)(void*)) : Field(base), base(base), toBase(toBase) {}

    void Read(void* record, const Data& data, const ReadContext& context) const override {
        base.Read(toBase(record), data, context);
    }
    Data Write(const void* record) const override { return base.Write(toBase(const_cast<void*>(record))); }
    void Copy(const void* from, void* to, const Relink& relink) const override {
        base.Copy(toBase(const_cast<void*>(from)), toBase(to), relink);
    }
    bool SetNumbers(void* record, Vec4 numbers) const override { return base.SetNumbers(toBase(record), numbers); }

private:
    const Field& base;
    void* (*toBase)(void*);
};

}  // namespace

const Field* FieldList::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : found->get();
}

const Operation* FieldList::FindOperation(std::string_view name) const {
    // Operations may share a name; the first one registered is found.
    const auto found = std::ranges::find(operations, name, &Operation::name);
    return found == operations.end() ? nullptr : &*found;
}

void FieldList::Read(void* record, const Data& data, const ReadContext& context) const {
    if (!data.IsMap() && !data.IsNull()) data.Fail("expected the fields of {}", typeName);
    // Comes before any field is set, so an unknown key leaves the record untouched. A lenient read
    // skips only this check: required fields are still demanded.
    if (!context.lenient) RefuseUnknownKeys(data);
    // A field without a value keeps what the record already holds. A null node counts as an empty
    // map, so it fails only if something is required.
    for (const auto& field : fields) {
        if (const Data* value = data.Find(field->name)) {
            field->Read(record, *value, context);
        } else if (field->required) {
            data.Fail("{} needs '{}'", typeName, field->name);
        }
    }
}

void FieldList::RefuseUnknownKeys(const Data& data) const {
    for (const auto& [key, value] : data.Entries()) {
        if (Find(key)) continue;
        std::vector<std::string> known;
        for (const auto& field : fields) known.push_back(field->name);
        value.Fail("{} has no field '{}' (it has: {})", typeName, key, Join(known, ", "));
    }
}

Data FieldList::Write(const void* record) const {
    // The kind is given outright so that a type without fields is written as an empty map, not as
    // null.
    Data data(Data::Kind::Map);
    for (const auto& field : fields) data.Entries().emplace_back(field->name, field->Write(record));
    return data;
}

void FieldList::Copy(const void* from, void* to, const Relink& relink) const {
    for (const auto& field : fields) field->Copy(from, to, relink);
}

Field& FieldList::Append(std::string_view name, std::unique_ptr<Field> field) {
    // Also catches a derived type that describes a field it has inherited. This is a mistake in
    // the program, not in content, hence no `ContentError`.
    if (Find(name)) throw std::logic_error(Format("{} describes '{}' twice", typeName, name));
    field->name = name;
    // The reference survives later additions, because the vector moves only the pointers.
    return *fields.emplace_back(std::move(field));
}

void FieldList::Inherit(const FieldList& base, void* (*toBase)(void*)) {
    for (const auto& field : base.fields) Append(field->name, std::make_unique<InheritedField>(*field, toBase));
    for (const Operation& operation : base.operations) {
        operations.push_back(
            {operation.name, [&operation, toBase](void* record, const Data& argument, const ReadContext& context) {
                 operation.call(toBase(record), argument, context);
             }});
    }
}

}  // namespace qm
