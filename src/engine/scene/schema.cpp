/*
 * Finds the fields and operations described for a class by name, and reads a template's values
 * into an object through them.
 */
#include "engine/scene/schema.hpp"

#include <algorithm>

namespace engine {

const Description::Field& Description::FieldNamed(std::string_view name, const Value& mention) const {
    const auto field = std::ranges::find(fields, name, &Field::name);
    if (field != fields.end()) return *field;

    std::string known;
    for (const Field& other : fields) known += fmt::format("{}{}", known.empty() ? "" : ", ", other.name);
    // Nothing is returned after this, so `Fail` must not come back.
    mention.Fail("{} has no field '{}' (it has: {})", className, name, known.empty() ? "none" : known);
}

const Description::Operation* Description::FindOperation(std::string_view name) const {
    const auto operation = std::ranges::find(operations, name, &Operation::name);
    return operation == operations.end() ? nullptr : &*operation;
}

void Description::CheckRequirements(void* target, const Value& mention) const {
    for (const Requirement& requirement : requirements) {
        if (!requirement.holds(target)) mention.Fail("{}: {}", className, requirement.problem);
    }
}

void Description::ReadRecord(void* target, const Value& value) const {
    // Requirements wait until all entries are read, since one may compare several fields. When an
    // entry fails, those before it have already been written to the target.
    for (const Value& entry : value.Entries()) FieldNamed(entry.Key(), entry).read(target, entry);
    CheckRequirements(target, value);
}

}  // namespace engine
