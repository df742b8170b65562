/*
 * Keeps process-wide type descriptions in one catalogue and answers lookups in it. `Declare` makes
 * or finds the entry of a C++ type, which is enough for `GetType`; `Register` then publishes that
 * entry under its name, which `Find` needs. Registrations handed to `AddKeptTypes` are only
 * stored, until `RegisterKeptTypes` runs those of one layer.
 */
#include "engine/data/TypeInfo.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <typeindex>

#include "engine/base/Immortal.h"
#include "engine/base/Names.h"

namespace engine {
namespace {

struct Catalogue {
    // Owns the descriptions. `registered` points into this map, which works because adding entries
    // to a `std::map` never moves the others.
    std::map<std::type_index, TypeInfo> declared;
    std::map<std::string, const TypeInfo*, std::less<>> registered;
    std::multimap<std::string, void (*)(), std::less<>> kept;
};

// From the back, so that a type's own entry hides its base's.
template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
    // If a base put "speed" at index 0 and the type itself put "speed" at index 3, the search
    // meets index 3 first.
    const auto found = std::find_if(list.rbegin(), list.rend(), [name](const Info& info) { return info.name == name; });
    return found == list.rend() ? nullptr : &*found;
}

}  // namespace

const TypeInfo& Described::GetType() const {
    const auto& declared = Immortal<Catalogue>().declared;
    // `typeid` gives the dynamic type here, so a subclass that was never declared throws instead
    // of passing for its base.
    const auto found = declared.find(typeid(*this));
    if (found == declared.end()) throw std::logic_error("The type " + NameOf(typeid(*this)) + " is not registered");
    return found->second;
}

bool Described::TryCall(std::string_view operation) {
    const OperationInfo* info = GetType().FindOperation(operation);
    if (!info || info->argument) return false;
    info->invoke(*this, {});
    return true;
}

FieldInfo& FieldInfo::Min(float bound) {
    min = bound;
    return *this;
}

FieldInfo& FieldInfo::Max(float bound) {
    max = bound;
    return *this;
}

FieldInfo& FieldInfo::Required() {
    isRequired = true;
    return *this;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    return FindNamed(operations, operationName);
}

const TypeInfo* TypeInfo::Find(std::string_view typeName) {
    const auto& registered = Immortal<Catalogue>().registered;
    const auto found = registered.find(typeName);
    return found == registered.end() ? nullptr : found->second;
}

TypeInfo& TypeInfo::Declare(const std::type_info& type) {
    // A second call for the same type gets the same entry back, with the fields and operations it
    // already holds.
    TypeInfo& info = Immortal<Catalogue>().declared[type];
    info.name = NameOf(type);
    return info;
}

void TypeInfo::Register(const TypeInfo& type) {
    // `emplace` leaves an existing entry alone. Registering one description twice therefore
    // passes, while a different one under the same name is noticed by its address.
    const auto entry = Immortal<Catalogue>().registered.emplace(type.name, &type).first;
    if (entry->second != &type) throw std::logic_error("Two types are registered as " + type.name);
}

bool TypeInfo::AddKeptTypes(std::string_view layer, void (*registerTypes)()) {
    Immortal<Catalogue>().kept.emplace(layer, registerTypes);
    return true;
}

void TypeInfo::RegisterKeptTypes(std::string_view layer) {
    // Equal keys keep the order in which they were added, and a layer without entries gives an
    // empty range. The entries stay, so another call runs them again.
    const auto [first, last] = Immortal<Catalogue>().kept.equal_range(layer);
    for (auto kept = first; kept != last; ++kept) kept->second();
}

}  // namespace engine
